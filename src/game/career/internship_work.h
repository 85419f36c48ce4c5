#pragma once
// The internship work a campus action does, as the internship service
// provides it.
#include "engine/value.h"

namespace veltrano {

class InternshipWork {
 public:
  virtual ~InternshipWork() = default;
  // One day at the current job: {text, result, changes}, or an empty
  // dictionary when no work was done.
  virtual Value do_internship() = 0;
};

}  // namespace veltrano
