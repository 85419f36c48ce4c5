/*
 * Writes a GameSave as JSON text that ends in a checksum member, and reads such text back.
 * Decoding runs from cheap checks to costly ones: size, checksum, bracket depth, then parsing, and
 * only then are the numbers bounded and the sections moved into the result. The first check that
 * fails ends it with a message and no save. Text without a checksum member is read too, just not
 * verified.
 */
#include "game/state/save_codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace veltrano {

namespace {

constexpr std::string_view CHECKSUM_KEY = "checksum";
// decode() compares this byte for byte, so encode() has to write it without spaces.
constexpr std::string_view CHECKSUM_OPENING = ",\"checksum\":\"";
constexpr std::size_t CHECKSUM_DIGITS = 16;
// 13 characters of opening, 16 digits and 2 closing characters make 31.
constexpr std::size_t CHECKSUM_TRAILER = CHECKSUM_OPENING.size() + CHECKSUM_DIGITS + 2;  // the digits, then "}

// FNV-1a: a change of any single byte always changes the sum.
std::uint64_t fnv1a(std::string_view a, std::string_view b = {}) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  // The parts are hashed as one run of bytes, so a body and a separate closing brace give the same
  // sum as the joined text, with no need to build it.
  for (std::string_view part : {a, b})
    for (unsigned char c : part) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

// Bytes that are not valid UTF-8 are written as the replacement character; the default handler
// would throw.
std::string dump(const Value& v) { return v.dump(-1, ' ', false, Value::error_handler_t::replace); }

// Deepest nesting of brackets outside strings, stopping once past `limit`.
int nesting(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool in_string = false, escaped = false;
  for (char c : text) {
    if (in_string) {
      // A backslash hides just the next character, so an escaped quote does not end the string and
      // brackets after it stay uncounted.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') in_string = false;
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

// Holds every number within the limit and stores whole numbers signed, as
// the live state holds them. Numbers already in range are left untouched.
void bound_numbers(Value& v) {
  constexpr long long limit = SaveCodec::NUMBER_LIMIT;
  switch (v.type()) {
    case Value::value_t::object:
    case Value::value_t::array:
      for (Value& child : v) bound_numbers(child);
      break;
    case Value::value_t::number_unsigned:
      // The minimum is taken while the value is unsigned; cast first, a number above the signed
      // range could turn negative and pass as small.
      v = static_cast<long long>(std::min<std::uint64_t>(v.get<std::uint64_t>(), limit));
      break;
    case Value::value_t::number_integer:
      if (const long long n = v.get<long long>(); n > limit || n < -limit) v = std::clamp(n, -limit, limit);
      break;
    case Value::value_t::number_float:
      if (const double d = v.get<double>(); std::fabs(d) > static_cast<double>(limit))
        v = std::clamp(d, -static_cast<double>(limit), static_cast<double>(limit));
      break;
    default:
      break;
  }
}

bool is_hex(std::string_view digits) {
  return std::all_of(digits.begin(), digits.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

DecodedSave failure(std::string problem) { return DecodedSave{std::nullopt, std::move(problem)}; }

}  // namespace

std::string SaveCodec::encode(const GameSave& save) {
  std::string body;
  body.reserve(64 * 1024);
  // The members are joined by hand in a fixed order, because decode() looks for the checksum only
  // at the very end of the text.
  body += "{\"player_basic_attrs\":";
  body += dump(save.player_basic_attrs);
  body += ",\"game_attrs\":";
  body += dump(save.game_attrs);
  body += ",\"npc_attrs\":";
  body += dump(save.npc_attrs);
  body += ",\"save_version\":";
  body += dump(Value(save.save_version));
  body += ",\"save_timestamp\":";
  body += dump(Value(save.save_timestamp));
  // The sum covers the body up to here plus its closing brace, exactly the
  // text a reader rebuilds by cutting the checksum member off.
  body += fmt::format("{}{:016x}\"}}", CHECKSUM_OPENING, fnv1a(body, "}"));
  return body;
}

DecodedSave SaveCodec::decode(std::string_view text) {
  // The trailer is found by its distance from the end, so a newline added after the closing brace
  // would hide it.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  if (text.empty()) return failure("文件为空");
  if (text.size() > MAX_BYTES) return failure("文件过大");

  // A checksum member at the very end covers everything before it.
  std::string body;
  bool verified = false;
  if (text.size() > CHECKSUM_TRAILER && text.substr(text.size() - 2) == "\"}") {
    const std::string_view trailer = text.substr(text.size() - CHECKSUM_TRAILER);
    const std::string_view digits = trailer.substr(CHECKSUM_OPENING.size(), CHECKSUM_DIGITS);
    if (trailer.substr(0, CHECKSUM_OPENING.size()) == CHECKSUM_OPENING && is_hex(digits)) {
      const std::string_view head = text.substr(0, text.size() - CHECKSUM_TRAILER);
      // The head lacks the brace that encode() counted into the sum, so it is hashed along with it
      // here and appended to the body below.
      if (fmt::format("{:016x}", fnv1a(head, "}")) != digits) return failure("校验和不符");
      body.reserve(head.size() + 1);
      body.append(head).push_back('}');
      verified = true;
    }
  }
  const std::string_view json = verified ? std::string_view(body) : text;

  // Comes before parsing, so deeply nested text reaches neither the parser nor bound_numbers(),
  // which calls itself once for each level.
  if (nesting(json, MAX_NESTING) > MAX_NESTING) return failure("嵌套层数过多");
  Value doc = Value::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return failure("不是有效的JSON");
  if (!doc.is_object()) return failure("不是存档记录");
  // A checksum member not confirmed above, say one followed by another member or written with
  // capital digits, counts as a mismatch.
  if (!verified && doc.contains(CHECKSUM_KEY)) return failure("校验和不符");
  if (!get(doc, "player_basic_attrs").is_object()) return failure("缺少玩家数据");
  // One pass over the whole document, before its sections are moved out, bounds the numbers of
  // each of them.
  bound_numbers(doc);

  GameSave save;
  save.player_basic_attrs = std::move(doc["player_basic_attrs"]);
  // Indexing adds a null for a missing key, so an absent section fails the test like one of a
  // wrong kind and save keeps its default.
  if (doc["game_attrs"].is_object()) save.game_attrs = std::move(doc["game_attrs"]);
  if (doc["npc_attrs"].is_object()) save.npc_attrs = std::move(doc["npc_attrs"]);
  save.save_version = get_str(doc, "save_version", GameSave::VERSION);
  save.save_timestamp = get_real(doc, "save_timestamp", 0.0);
  return DecodedSave{std::move(save), ""};
}

}  // namespace veltrano
