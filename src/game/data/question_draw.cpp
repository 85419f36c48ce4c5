/*
 * Narrows a table to its usable rows, or to the stand-by set when none remain, then shuffles, cuts
 * and copies them.
 */
#include "game/data/question_draw.h"

#include <fmt/printf.h>

#include "engine/rng.h"

namespace veltrano {

std::vector<Value> standby_questions() {
  std::vector<Value> out;
  for (int i = 1; i <= 10; ++i)
    out.push_back(Value{{"question", fmt::sprintf("测试题目 %d", i)},
                        {"options", Value{"选项A", "选项B", "选项C", "选项D"}},
                        {"answer", 0}});
  return out;
}

bool is_usable_question(const Value& question) {
  if (!question.is_object()) return false;
  const auto options = question.find("options");
  return options != question.end() && options->is_array() && !options->empty();
}

std::vector<Value> draw_questions(const Value& table, std::size_t count, engine::Rng& rng) {
  // The rows are shuffled by their places, so only the rows drawn are copied.
  static const std::vector<Value> standby = standby_questions();
  // These point into the table or the stand-by list, so the rows are copied out before returning.
  std::vector<const Value*> pool;
  if (table.is_array())
    for (const Value& q : table)
      if (is_usable_question(q)) pool.push_back(&q);
  if (pool.empty())
    for (const Value& q : standby) pool.push_back(&q);
  rng.shuffle(pool);
  // The cut follows the shuffle so that every row has a chance: 12 usable rows with a count of 5
  // keep the first 5 shuffled, while 3 rows give just 3.
  if (pool.size() > count) pool.resize(count);
  std::vector<Value> drawn;
  for (const Value* q : pool) drawn.push_back(*q);
  return drawn;
}

}  // namespace veltrano
