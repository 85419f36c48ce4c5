/*
 * Builds a table of universities and score thresholds by category and draws an admission from it.
 * from_catalogue picks between the catalogue's rows and the built-in ones and logs which it took.
 * assign_university first finds the category by score, then looks for names from that category
 * downwards, so the category it returns can be lower than the one the score earned.
 */
#include "game/start/university_table.h"

#include <fmt/printf.h>

#include <iterator>

#include "engine/log.h"
#include "engine/rng.h"
#include "game/data/data_manager.h"

namespace veltrano {

namespace {

struct BuiltInCategory {
  const char* category;
  long long threshold;
  std::vector<std::string> names;
};

// The order must match CATEGORIES, because assign_university uses an index into CATEGORIES to pick
// a row here.
const std::vector<BuiltInCategory>& built_in_rows() {
  static const std::vector<BuiltInCategory> rows = {
      {"双一流", 600, {"清华大学", "复旦大学", "北京大学"}},
      {"普通一本", 500, {"深圳大学", "上海外国语大学", "江苏大学"}},
      {"二本", 400, {"湖北师范大学", "成都理工大学", "大连大学"}},
      {"三本", 300, {"珠海科技学院", "云南工商学院", "广州南方学院"}},
      {"专科", 0, {"深圳职业技术学院", "四川电力职业技术学院", "天津职业大学"}},
  };
  return rows;
}

}  // namespace

UniversityTable UniversityTable::built_in() {
  UniversityTable table;
  for (const BuiltInCategory& row : built_in_rows()) {
    table.universities_[row.category] = row.names;
    table.score_thresholds_[row.category] = row.threshold;
  }
  return table;
}

UniversityTable UniversityTable::from_rows(const Value& rows) {
  UniversityTable table;
  if (!rows.is_array()) return table;
  for (const Value& row : rows) {
    if (!row.is_object()) continue;
    const auto category = row.find("category");
    const auto name = row.find("name");
    const auto min_score = row.find("min_score");
    if (category == row.end() || name == row.end() || min_score == row.end()) continue;
    if (!category->is_string() || !name->is_string() || !min_score->is_number_integer()) continue;
    table.universities_[category->get<std::string>()].push_back(name->get<std::string>());
    const long long score = min_score->get<long long>();
    // emplace leaves an existing threshold alone, and fresh tells whether this row is the
    // category's first. Rows with 620 and 600 end at 600, whichever comes first.
    auto [it, fresh] = table.score_thresholds_.emplace(category->get<std::string>(), score);
    if (!fresh && score < it->second) it->second = score;
  }
  return table;
}

UniversityTable UniversityTable::from_catalogue(const DataManager* data, engine::Log& log) {
  if (!data || !data->universities_data->is_array() || data->universities_data->empty()) {
    log.info("使用默认大学配置");
    return built_in();
  }
  UniversityTable table = from_rows(data->universities_data);
  std::size_t names = 0;
  for (const auto& [category, list] : table.universities_) names += list.size();
  log.info(fmt::sprintf("大学配置已加载: %d 个类别, %d 所大学", table.universities_.size(), names));
  return table;
}

// A score equal to a threshold passes. With the built-in thresholds, 450 fails 600 and 500 but
// reaches 400 and gets 二本; 299 fails all four tests and gets the last category.
std::string UniversityTable::category_for(long long player_score) const {
  // The bottom category's threshold is never tested.
  for (std::size_t i = 0; i + 1 < std::size(CATEGORIES); ++i) {
    auto it = score_thresholds_.find(CATEGORIES[i]);
    if (it != score_thresholds_.end() && player_score >= it->second) return CATEGORIES[i];
  }
  return CATEGORIES[std::size(CATEGORIES) - 1];
}

Admission UniversityTable::assign_university(long long player_score, engine::Rng& rng) const {
  const std::string category = category_for(player_score);
  // category_for returns an entry of CATEGORIES, so this search always ends inside the array.
  std::size_t from = 0;
  while (CATEGORIES[from] != category) ++from;
  for (std::size_t i = from; i < std::size(CATEGORIES); ++i) {
    auto it = universities_.find(CATEGORIES[i]);
    if (it == universities_.end() || it->second.empty()) continue;
    return {it->second[rng.randi() % it->second.size()], CATEGORIES[i]};
  }
  // Reached when neither the category nor a lower one has names; the category earned by score is
  // then kept.
  const std::vector<std::string>& names = built_in_rows()[from].names;
  return {names[rng.randi() % names.size()], category};
}

}  // namespace veltrano
