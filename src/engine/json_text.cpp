#include "engine/json_text.h"

#include <charconv>

namespace veltrano::engine {

namespace {

std::string library_text(const Value& value) { return value.dump(-1, ' ', false, Value::error_handler_t::replace); }

void append_text(std::string& out, const std::string& text) {
  if (is_plain_json_text(text)) {
    out += '"';
    out += text;
    out += '"';
  } else {
    out += library_text(Value(text));
  }
}

template <typename Number>
void append_number(std::string& out, Number n) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

}  // namespace

bool is_plain_json_text(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c < 0x20 || c == '"' || c == '\\') return false;
      ++i;
      continue;
    }
    // The well-formed sequences of UTF-8: the lead byte tells how many
    // continuation bytes follow and the range of the first of them (no
    // overlong forms, no surrogates, nothing past U+10FFFF).
    std::size_t more = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      more = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (text.size() - i <= more) return false;
    for (std::size_t k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
    }
    i += more + 1;
  }
  return true;
}

void append_json(std::string& out, const Value& value) {
  switch (value.type()) {
    case Value::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.get_ref<const Value::object_t&>()) {
        if (!first) out += ',';
        first = false;
        append_text(out, key);
        out += ':';
        append_json(out, member);
      }
      out += '}';
      break;
    }
    case Value::value_t::array: {
      out += '[';
      bool first = true;
      for (const Value& element : value.get_ref<const Value::array_t&>()) {
        if (!first) out += ',';
        first = false;
        append_json(out, element);
      }
      out += ']';
      break;
    }
    case Value::value_t::string:
      append_text(out, value.get_ref<const std::string&>());
      break;
    case Value::value_t::number_integer:
      append_number(out, value.get<std::int64_t>());
      break;
    case Value::value_t::number_unsigned:
      append_number(out, value.get<std::uint64_t>());
      break;
    case Value::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      break;
    case Value::value_t::null:
      out += "null";
      break;
    default:  // reals, and kinds a record never holds
      out += library_text(value);
      break;
  }
}

}  // namespace veltrano::engine
