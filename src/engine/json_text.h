#pragma once
// The compact text of a value, exactly as Value::dump(-1, ' ', false,
// error_handler_t::replace) gives it (no spaces, UTF-8 kept as it is, bytes
// that are no UTF-8 replaced), written straight into the caller's string.
// The save writes tens of kilobytes of it every week of a run; texts that
// need nothing escaped, the most of them, are copied in one piece, and
// everything else goes through the library's own writer.
#include <string>
#include <string_view>

#include "engine/value.h"

namespace veltrano::engine {

void append_json(std::string& out, const Value& value);

// Whether a text goes into JSON as it is: well-formed UTF-8 holding no
// quote, backslash or control character.
bool is_plain_json_text(std::string_view text);

}  // namespace veltrano::engine
