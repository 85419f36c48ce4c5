#include "engine/json_text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>

namespace veltrano::engine {

namespace {

std::string library_text(const Value& value) { return value.dump(-1, ' ', false, Value::error_handler_t::replace); }

void append_text(std::string& out, std::string_view text) {
  out += '"';
  append_escaped(out, text);
  out += '"';
}

// What the library's writer gives for a real, without building one: the
// shortest digits that read back as the same number, and null for what
// JSON cannot hold.
void append_real(std::string& out, double d) {
  if (!std::isfinite(d)) {
    out += "null";
    return;
  }
  char digits[64];
  const char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, d);
  out.append(digits, static_cast<std::size_t>(end - digits));
}

// "key":value; returns the value's nesting.
int append_member_text(std::string& out, std::string_view key, const Value& value) {
  append_text(out, key);
  out += ':';
  return append_json(out, value);
}

// How deeply containers nest in a value, as append_json counts it.
int nesting_of(const Value& value) {
  if (!value.is_structured()) return 0;
  int inner = 0;
  for (const Value& child : value)
    if (child.is_structured()) inner = std::max(inner, nesting_of(child));
  return inner + 1;
}

template <typename Number>
void append_number(std::string& out, Number n) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

// The ASCII bytes that go into JSON as they are: printable, and neither a
// quote nor a backslash. Looked up, since every key and text of a save
// passes through here a byte at a time.
constexpr std::array<bool, 0x80> PLAIN_ASCII = [] {
  std::array<bool, 0x80> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

}  // namespace

bool is_plain_json_text(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (!PLAIN_ASCII[c]) return false;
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

void append_escaped(std::string& out, std::string_view text) {
  if (is_plain_json_text(text)) {
    out += text;
    return;
  }
  const std::string quoted = library_text(Value(std::string(text)));
  out.append(quoted, 1, quoted.size() - 2);
}

int append_json(std::string& out, const Value& value) {
  int inner = 0;  // the deepest nesting inside a container
  switch (value.type()) {
    case Value::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.get_ref<const Value::object_t&>()) {
        if (!first) out += ',';
        first = false;
        inner = std::max(inner, append_member_text(out, key, member));
      }
      out += '}';
      return inner + 1;
    }
    case Value::value_t::array: {
      out += '[';
      bool first = true;
      for (const Value& element : value.get_ref<const Value::array_t&>()) {
        if (!first) out += ',';
        first = false;
        inner = std::max(inner, append_json(out, element));
      }
      out += ']';
      return inner + 1;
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
    case Value::value_t::number_float:
      append_real(out, value.get<double>());
      break;
    default:  // kinds a record never holds
      out += library_text(value);
      break;
  }
  return 0;
}

std::uint64_t new_text_revision() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

const std::string& QuotedText::of(const std::string& text) {
  if (json_.empty() || text_ != text) {
    text_ = text;
    json_.clear();
    append_text(json_, text);
  }
  return json_;
}

MemberTexts::Slot MemberTexts::slot(Value& object, std::string_view key) {
  auto& members = object.get_ref<Value::object_t&>();
  // The fields are put in the same order at every write, so the member after
  // the one put last is looked at first.
  auto found = members.begin() + static_cast<std::ptrdiff_t>(std::min(next_, members.size()));
  if (found == members.end() || found->first != key)
    found = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == key; });
  const bool appended = found == members.end();
  if (appended) {
    append_member(object, std::string(key), Value());
    found = members.end() - 1;
  }
  const auto index = static_cast<std::size_t>(found - members.begin());
  if (members_.size() <= index) members_.resize(index + 1);
  // What is kept at that place belongs to another member, or to one that
  // left the place this member was appended at.
  Member& kept = members_[index];
  if (appended || !kept.kept || kept.key != key) kept = Member{true, std::string(key), "", 0};
  next_ = index + 1;
  return Slot{found->second, kept};
}

void MemberTexts::put(Value& object, std::string_view key, const Value& value) {
  auto [slot, kept] = this->slot(object, key);
  if (assign_changes(slot, value)) kept.text.clear();
  kept.revision = 0;
}

void MemberTexts::put(Value& object, std::string_view key, const Value& value, std::uint64_t revision) {
  auto [slot, kept] = this->slot(object, key);
  if (kept.revision == revision) return;
  if (assign_changes(slot, value)) kept.text.clear();
  kept.revision = revision;
}

void MemberTexts::put(Value& object, std::string_view key, std::string_view text, std::string_view json,
                      std::uint64_t revision) {
  auto [slot, kept] = this->slot(object, key);
  if (holds_revision(kept, revision) && slot.is_string()) return;
  // Written over in place: a long text grows by a little between writes,
  // and its buffers are kept rather than made again.
  if (slot.is_string())
    slot.get_ref<std::string&>().assign(text);
  else
    slot = std::string(text);
  keep_json(kept, key, json, 0, revision);
}

void MemberTexts::put_with_json(Value& object, std::string_view key, const Value& value, std::string_view json,
                                std::uint64_t revision) {
  auto [slot, kept] = this->slot(object, key);
  if (holds_revision(kept, revision)) return;
  assign_changes(slot, value);
  keep_json(kept, key, json, nesting_of(value), revision);
}

void MemberTexts::keep_json(Member& kept, std::string_view key, std::string_view json, int nesting,
                            std::uint64_t revision) {
  kept.text.clear();
  append_text(kept.text, key);
  kept.text += ':';
  kept.text += json;
  kept.nesting = nesting;
  kept.revision = revision;
}

int MemberTexts::append(std::string& out, const Value& object) {
  if (!object.is_object()) return append_json(out, object);
  const auto& members = object.get_ref<const Value::object_t&>();
  int inner = 0;
  out += '{';
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (i > 0) out += ',';
    const auto& [key, value] = *(members.begin() + static_cast<std::ptrdiff_t>(i));
    Member* kept = i < members_.size() && members_[i].kept && members_[i].key == key ? &members_[i] : nullptr;
    if (!kept) {
      inner = std::max(inner, append_member_text(out, key, value));
      continue;
    }
    if (kept->text.empty()) kept->nesting = append_member_text(kept->text, key, value);
    out += kept->text;
    inner = std::max(inner, kept->nesting);
  }
  out += '}';
  return inner + 1;
}

}  // namespace veltrano::engine
