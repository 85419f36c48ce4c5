#include "game/saving/save_codec.h"

#include "engine/json_text.h"

#include <fmt/format.h>
// On x86 the library picks the widest vector unit the machine has (AVX2
// sums a save in a third of the time of the baseline SSE2); the sum is the
// same either way.
#if defined(__x86_64__) || defined(__i386__)
#include <xxh_x86dispatch.h>
#else
#include <xxhash.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

namespace veltrano {

namespace {

constexpr const char* TOO_LARGE = "文件过大";
constexpr const char* TOO_DEEP = "嵌套层数过多";
constexpr const char* WRONG_SUM = "校验和不符";
constexpr std::size_t SUM_DIGITS = 16;

std::uint64_t xxh3(std::string_view text) { return XXH3_64bits(text.data(), text.size()); }

// FNV-1a: a change of any single byte always changes the sum.
std::uint64_t fnv1a(std::string_view text) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

// The last member of a save, ,"<key>":"<16 hex digits>"}, sums the text
// before it with its closing brace: exactly the text a reader rebuilds by
// cutting the member off. Saves are summed with XXH3, which reads a save in
// a few microseconds where FNV-1a took most of a millisecond; saves written
// before carry an FNV-1a sum under "checksum" and still verify. A reader of
// those days does not know the new key, so it reads a new save unverified,
// as it reads a record written by hand.
struct Checksum {
  std::string_view key;
  std::uint64_t (*sum)(std::string_view);
};
constexpr Checksum WRITTEN_SUM{"checksum_xxh3", xxh3};
constexpr Checksum KNOWN_SUMS[] = {WRITTEN_SUM, {"checksum", fnv1a}};

bool is_hex(std::string_view digits) {
  return std::all_of(digits.begin(), digits.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A text that ends in a checksum member, cut in two.
struct SummedText {
  std::string_view head;    // everything before the member
  std::string_view digits;  // the sum written in it
};

std::optional<SummedText> split_off(std::string_view text, const Checksum& checksum) {
  const std::string opening = fmt::format(",\"{}\":\"", checksum.key);
  const std::size_t trailer = opening.size() + SUM_DIGITS + 2;  // the digits, then "}
  if (text.size() <= trailer || !text.ends_with("\"}")) return std::nullopt;
  const std::string_view head = text.substr(0, text.size() - trailer);
  const std::string_view digits = text.substr(head.size() + opening.size(), SUM_DIGITS);
  if (text.substr(head.size(), opening.size()) != opening || !is_hex(digits)) return std::nullopt;
  return SummedText{head, digits};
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

DecodedSave failure(std::string problem) { return DecodedSave{std::nullopt, std::move(problem)}; }

}  // namespace

EncodedSave SaveCodec::encode(const GameSave& save) {
  EncodedSave encoded;
  std::string& body = encoded.text;
  // Room for a late run's save (about 66 KB) without growing on the way.
  body.reserve(96 * 1024);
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
  body += '}';
  const std::uint64_t sum = WRITTEN_SUM.sum(body);
  body.pop_back();
  fmt::format_to(std::back_inserter(body), ",\"{}\":\"{:0{}x}\"}}", WRITTEN_SUM.key, sum, SUM_DIGITS);
  return encoded;
}

std::string SaveCodec::refusal(std::size_t bytes, int nesting) {
  if (bytes > MAX_BYTES) return TOO_LARGE;
  if (nesting > MAX_NESTING) return TOO_DEEP;
  return "";
}

DecodedSave SaveCodec::decode(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  if (text.empty()) return failure("文件为空");
  if (text.size() > MAX_BYTES) return failure(TOO_LARGE);

  std::string body;  // the text before the checksum member, closed
  bool verified = false;
  for (const Checksum& checksum : KNOWN_SUMS) {
    const std::optional<SummedText> summed = split_off(text, checksum);
    if (!summed) continue;
    body.reserve(summed->head.size() + 1);
    body.append(summed->head).push_back('}');
    if (fmt::format("{:0{}x}", checksum.sum(body), SUM_DIGITS) != summed->digits) return failure(WRONG_SUM);
    verified = true;
    break;
  }
  const std::string_view json = verified ? std::string_view(body) : text;

  RecordBuilder builder;
  const bool parsed = Value::sax_parse(json.begin(), json.end(), &builder);
  if (builder.too_deep) return failure(TOO_DEEP);
  if (!parsed) return failure("不是有效的JSON");
  Value doc = std::move(builder.result);
  if (!doc.is_object()) return failure("不是存档记录");
  // A checksum member anywhere but at the end is damage.
  if (!verified && std::any_of(std::begin(KNOWN_SUMS), std::end(KNOWN_SUMS),
                               [&](const Checksum& checksum) { return doc.contains(checksum.key); }))
    return failure(WRONG_SUM);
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
