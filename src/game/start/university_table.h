#pragma once
// Which university admits a score: the universities of each category in file
// order, and each category's threshold (the lowest min_score of its rows).
// A category is chosen by its threshold from the best down; without a table
// the built-in one serves.
#include <map>
#include <string>
#include <vector>

#include "engine/value.h"

namespace veltrano {

class DataManager;
namespace engine {
class Log;
class Rng;
}  // namespace engine

struct Admission {
  std::string university;
  std::string category;
};

class UniversityTable {
 public:
  // Best to worst; the last is what a score below every threshold gets.
  static constexpr const char* CATEGORIES[] = {"双一流", "普通一本", "二本", "三本", "专科"};

  // The catalogue's table, or the built-in one when it holds no rows.
  static UniversityTable from_catalogue(const DataManager* data, engine::Log& log);
  static UniversityTable built_in();
  // Rows lacking a category, a name or a whole min_score are skipped.
  static UniversityTable from_rows(const Value& rows);

  // The category of a score and one of its universities at random. A
  // category without a threshold is never chosen by score; one without
  // universities hands over to the next lower one that has some, and at the
  // bottom the built-in names of the category serve.
  Admission assign_university(long long player_score, engine::Rng& rng) const;
  std::string category_for(long long player_score) const;

  const std::map<std::string, std::vector<std::string>>& universities() const { return universities_; }
  const std::map<std::string, long long>& score_thresholds() const { return score_thresholds_; }

 private:
  std::map<std::string, std::vector<std::string>> universities_;
  std::map<std::string, long long> score_thresholds_;
};

}  // namespace veltrano
