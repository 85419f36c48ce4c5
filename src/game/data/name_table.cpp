/*
 * Turns the catalogue's name records into weighted pools from which surnames and given names are
 * drawn. The constructor fills the surname pool at once but keeps given names as a flat list;
 * their pools are built per gender on first request and then reused.
 */
#include "game/data/name_table.h"

#include <algorithm>

namespace veltrano {

namespace {

// Name weights: 50 when missing; bounded so that adding up a long list can
// never overflow.
long long name_weight(const Value& record) {
  constexpr long long BOUND = 1'000'000'000'000LL;
  return std::clamp(get_int(record, "frequency", 50), -BOUND, BOUND);
}

std::size_t utf8_length(std::string_view s) {
  std::size_t n = 0;
  // Counts the bytes that do not continue a character (10xxxxxx), so a three-byte Chinese
  // character counts as one.
  for (const unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// A record's text, "" (or the default) when it is not text.
std::string text_of(const Value& record, std::string_view key, std::string_view dflt = "") {
  const Value& v = get(record, key);
  return v.is_string() ? v.get<std::string>() : std::string(dflt);
}

const Value& list_of(const Value& names, std::string_view key) {
  const Value& list = get(names, key);
  return list.is_array() ? list : empty_array();
}

}  // namespace

void NamePool::add(std::string text, long long weight) {
  texts.push_back(std::move(text));
  weights.push_back(weight);
  // draw() relies on total being the exact sum of the weights.
  total += weight;
}

long long NamePool::draw(engine::Rng& rng) const {
  if (total <= 0) return -1;
  // With weights 50, 30, 20 the total is 100; r = 85 passes the running sums 50 and 80 and stops
  // at 100, index 2.
  const long long r = static_cast<long long>(rng.randi()) % total;
  long long running = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (r < running) return static_cast<long long>(i);
  }
  return static_cast<long long>(weights.size()) - 1;
}

NameTable::NameTable(const Value& names) {
  for (const Value& record : list_of(names, "surnames")) surnames_.add(get_str(record, "surname"), name_weight(record));
  for (const Value& record : list_of(names, "given_names"))
    given_.push_back({get_str(record, "character"), text_of(record, "gender", "both"), name_weight(record),
                      utf8_length(text_of(record, "character")) >= 2});
}

const GivenNamePools& NameTable::given_names(const std::string& gender) {
  if (const auto it = by_gender_.find(gender); it != by_gender_.end()) return it->second;
  GivenNamePools pools;
  for (const GivenName& name : given_) {
    if (name.gender != gender && name.gender != "both") continue;
    // Each matching name enters "all" and exactly one of the other two pools, so their totals add
    // up to that of "all".
    pools.all.add(name.text, name.weight);
    (name.complete ? pools.complete : pools.single).add(name.text, name.weight);
  }
  return by_gender_.emplace(gender, std::move(pools)).first->second;
}

}  // namespace veltrano
