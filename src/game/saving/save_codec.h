#pragma once
// The text form of a save record: one JSON object with the record's five
// fields and, last, a checksum of everything before it, so that a file that
// was cut short or had bytes changed is told apart from a good one. JSON
// keeps whole numbers and reals apart, so every value comes back with its
// kind. Reading treats the text as untrusted: its size is bounded before it
// is parsed, its nesting while it is parsed, and numbers are held within a
// safe range.
#include "engine/input_limits.h"
#include "game/state/game_save.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace veltrano {

struct EncodedSave {
  std::string text;
  int nesting = 0;  // how deeply containers nest in the text, the record itself counted
};

struct DecodedSave {
  std::optional<GameSave> save;
  std::string problem;  // why the text is not a save record; empty when it is
};

class SaveCodec {
 public:
  static constexpr std::size_t MAX_BYTES = engine::input_limits::MAX_SAVE_BYTES;
  static constexpr int MAX_NESTING = engine::input_limits::MAX_NESTING;
  // Whole numbers and reals read from a save are held within ±NUMBER_LIMIT,
  // far beyond anything a run reaches and far from overflowing arithmetic.
  static constexpr long long NUMBER_LIMIT = 1'000'000'000'000'000LL;

  static EncodedSave encode(const GameSave& save);
  // Why decode would refuse an encoded record of this many bytes and this
  // nesting, which a run can reach with content holding huge or deeply
  // nested values; empty when it reads back. A writer never writes such a
  // text.
  static std::string refusal(std::size_t bytes, int nesting);
  // A text without a checksum (written by hand or by a tool) is accepted as
  // long as it has no "checksum" member at all.
  static DecodedSave decode(std::string_view text);
};

}  // namespace veltrano
