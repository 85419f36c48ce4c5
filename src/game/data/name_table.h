#pragma once
// The lists of names.json laid out for drawing: each record's text and
// weight are read once when the lists are set, and the given names of a sex
// are sorted into complete names and single characters the first time that
// sex is asked for. A name is drawn for every student of every run, so the
// draws must not walk the records again.
#include "engine/rng.h"
#include "engine/value.h"

#include <map>
#include <string>
#include <vector>

namespace veltrano {

// Records drawn by weight, in their order in the file.
struct NamePool {
  std::vector<std::string> texts;
  std::vector<long long> weights;
  long long total = 0;

  bool empty() const { return texts.empty(); }
  void add(std::string text, long long weight);
  // r = a random whole number modulo the total, then the first record whose
  // running sum exceeds r. -1 when the weights add up to 0 or less (the
  // caller decides what to take then); draws nothing then.
  long long draw(engine::Rng& rng) const;
};

// The given names a sex may take: all of them, and the same split by length.
struct GivenNamePools {
  NamePool all;
  NamePool complete;  // two characters or more
  NamePool single;
};

class NameTable {
 public:
  NameTable() = default;
  explicit NameTable(const Value& names);

  const NamePool& surnames() const { return surnames_; }
  // Records of the sex ("male", "female") and those for both.
  const GivenNamePools& given_names(const std::string& gender);

 private:
  struct GivenName {
    std::string text;
    std::string gender;
    long long weight;
    bool complete;
  };

  NamePool surnames_;
  std::vector<GivenName> given_;
  std::map<std::string, GivenNamePools, std::less<>> by_gender_;
};

}  // namespace veltrano
