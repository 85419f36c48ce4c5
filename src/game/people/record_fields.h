#pragma once
// The records of a student in a save: objects of whole numbers under fixed
// keys (the face, the basic and the skill attributes), as records and as
// the compact text the save is written in.
#include "engine/value.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano::record_fields {

// True when `record` is an object holding exactly `keys`, in their order.
bool holds_exactly(const Value& record, std::span<const std::string_view> keys);
// `keys` with `values`, one for one.
Value numbers(std::span<const std::string_view> keys, std::span<const long long> values);

// The same records as text, exactly as engine::append_json writes them.
// What opens each member of a record of `keys`: `{"key":` for the first,
// `,"key":` for the others. Made once for each kind of record.
std::vector<std::string> member_openings(std::span<const std::string_view> keys);
// Where the digits of a number stand in a text.
struct DigitsAt {
  std::size_t at = 0;
  std::size_t size = 0;
};
// The record `numbers` makes, given the openings of its keys; `placed` gets
// where the digits of each value went in `out`.
void append_numbers(std::string& out, std::span<const std::string> openings, std::span<const long long> values,
                    std::span<DigitsAt> placed);
// Appends `number`; `placed` gets where its digits went.
void append_number(std::string& out, long long number, DigitsAt& placed);
// Writes `number` in place of the digits at `placed[0]` in `text`. The
// digits of the numbers after it, `placed[1]` on, move with the text when
// the new number is longer or shorter.
void rewrite_number(std::string& text, std::span<DigitsAt> placed, long long number);

// The text of a real, made again only when the real changes.
class RealText {
 public:
  const std::string& of(double real);

 private:
  double real_ = 0.0;
  std::string json_;  // empty until made
};

}  // namespace veltrano::record_fields
