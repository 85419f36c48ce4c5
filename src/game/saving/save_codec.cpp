#include "game/saving/save_codec.h"

#include "engine/json_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace veltrano {

namespace {

constexpr const char* TOO_LARGE = "文件过大";
constexpr const char* TOO_DEEP = "嵌套层数过多";
constexpr std::string_view CHECKSUM_KEY = "checksum";
constexpr std::string_view CHECKSUM_OPENING = ",\"checksum\":\"";
constexpr std::size_t CHECKSUM_DIGITS = 16;
constexpr std::size_t CHECKSUM_TRAILER = CHECKSUM_OPENING.size() + CHECKSUM_DIGITS + 2;  // the digits, then "}

// FNV-1a: a change of any single byte always changes the sum.
std::uint64_t fnv1a(std::string_view a, std::string_view b = {}) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (std::string_view part : {a, b})
    for (unsigned char c : part) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

// Builds the record from the parser's events. Compared with the parser's
// own builder it fills each dictionary in one go (reserved, never
// reallocated) and it stops as soon as the nesting passes the limit.
class RecordBuilder : public nlohmann::json_sax<Value> {
 public:
  bool null() override { return add(Value()); }
  bool boolean(bool b) override { return add(Value(b)); }
  bool number_integer(number_integer_t n) override { return add(Value(n)); }
  bool number_unsigned(number_unsigned_t n) override { return add(Value(n)); }
  bool number_float(number_float_t d, const string_t&) override { return add(Value(d)); }
  bool string(string_t& s) override { return add(Value(std::move(s))); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(); }
  bool key(string_t& k) override {
    frames_.back().keys.push_back(std::move(k));
    return true;
  }
  bool end_object() override {
    Frame frame = close();
    Value object(Value::value_t::object);
    auto& members = object.get_ref<Value::object_t&>();
    members.reserve(frame.values.size());
    for (std::size_t i = 0; i < frame.values.size(); ++i)
      members.emplace(std::move(frame.keys[i]), std::move(frame.values[i]));  // a repeated key keeps its first value
    return add(std::move(object));
  }
  bool start_array(std::size_t) override { return open(); }
  bool end_array() override {
    Value array(Value::value_t::array);
    array.get_ref<Value::array_t&>() = close().values;
    return add(std::move(array));
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

  Value result;
  bool too_deep = false;

 private:
  struct Frame {
    std::vector<std::string> keys;
    std::vector<Value> values;
  };
  bool open() {
    if (static_cast<int>(frames_.size()) >= SaveCodec::MAX_NESTING) {
      too_deep = true;
      return false;
    }
    frames_.emplace_back();
    return true;
  }
  Frame close() {
    Frame frame = std::move(frames_.back());
    frames_.pop_back();
    return frame;
  }
  bool add(Value v) {
    if (frames_.empty())
      result = std::move(v);
    else
      frames_.back().values.push_back(std::move(v));
    return true;
  }
  std::vector<Frame> frames_;
};

// Holds every number within the limit and stores whole numbers signed, as
// the live state holds them. Numbers already in range are left untouched.
void bound_numbers(Value& v) {
  constexpr long long LIMIT = SaveCodec::NUMBER_LIMIT;
  switch (v.type()) {
    case Value::value_t::object:
    case Value::value_t::array:
      for (Value& child : v) bound_numbers(child);
      break;
    case Value::value_t::number_unsigned:
      v = static_cast<long long>(std::min<std::uint64_t>(v.get<std::uint64_t>(), LIMIT));
      break;
    case Value::value_t::number_integer:
      if (const long long n = v.get<long long>(); n > LIMIT || n < -LIMIT) v = std::clamp(n, -LIMIT, LIMIT);
      break;
    case Value::value_t::number_float:
      if (const double d = v.get<double>(); std::fabs(d) > static_cast<double>(LIMIT))
        v = std::clamp(d, -static_cast<double>(LIMIT), static_cast<double>(LIMIT));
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

EncodedSave SaveCodec::encode(const GameSave& save) {
  EncodedSave encoded;
  std::string& body = encoded.text;
  body.reserve(64 * 1024);
  body += "{\"player_basic_attrs\":";
  int inner = save.append_player_text(body);
  body += ",\"game_attrs\":";
  inner = std::max(inner, save.append_progress_text(body));
  body += ",\"npc_attrs\":";
  inner = std::max(inner, save.append_npc_text(body));
  body += ",\"save_version\":";
  engine::append_json(body, Value(save.save_version));
  body += ",\"save_timestamp\":";
  engine::append_json(body, Value(save.save_timestamp));
  encoded.nesting = inner + 1;
  // The sum covers the body up to here plus its closing brace, exactly the
  // text a reader rebuilds by cutting the checksum member off.
  body += fmt::format("{}{:016x}\"}}", CHECKSUM_OPENING, fnv1a(body, "}"));
  return encoded;
}

std::string SaveCodec::refusal(const EncodedSave& encoded) {
  if (encoded.text.size() > MAX_BYTES) return TOO_LARGE;
  if (encoded.nesting > MAX_NESTING) return TOO_DEEP;
  return "";
}

DecodedSave SaveCodec::decode(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  if (text.empty()) return failure("文件为空");
  if (text.size() > MAX_BYTES) return failure(TOO_LARGE);

  // A checksum member at the very end covers everything before it.
  std::string body;
  bool verified = false;
  if (text.size() > CHECKSUM_TRAILER && text.substr(text.size() - 2) == "\"}") {
    const std::string_view trailer = text.substr(text.size() - CHECKSUM_TRAILER);
    const std::string_view digits = trailer.substr(CHECKSUM_OPENING.size(), CHECKSUM_DIGITS);
    if (trailer.substr(0, CHECKSUM_OPENING.size()) == CHECKSUM_OPENING && is_hex(digits)) {
      const std::string_view head = text.substr(0, text.size() - CHECKSUM_TRAILER);
      if (fmt::format("{:016x}", fnv1a(head, "}")) != digits) return failure("校验和不符");
      body.reserve(head.size() + 1);
      body.append(head).push_back('}');
      verified = true;
    }
  }
  const std::string_view json = verified ? std::string_view(body) : text;

  RecordBuilder builder;
  const bool parsed = Value::sax_parse(json.begin(), json.end(), &builder);
  if (builder.too_deep) return failure(TOO_DEEP);
  if (!parsed) return failure("不是有效的JSON");
  Value doc = std::move(builder.result);
  if (!doc.is_object()) return failure("不是存档记录");
  if (!verified && doc.contains(CHECKSUM_KEY)) return failure("校验和不符");
  if (!get(doc, "player_basic_attrs").is_object()) return failure("缺少玩家数据");
  bound_numbers(doc);

  GameSave save;
  save.player_basic_attrs = std::move(doc["player_basic_attrs"]);
  if (doc["game_attrs"].is_object()) save.game_attrs = std::move(doc["game_attrs"]);
  if (doc["npc_attrs"].is_object()) save.set_npc_attrs(std::move(doc["npc_attrs"]));
  save.save_version = get_str(doc, "save_version", GameSave::VERSION);
  save.save_timestamp = get_real(doc, "save_timestamp", 0.0);
  return DecodedSave{std::move(save), ""};
}

}  // namespace veltrano
