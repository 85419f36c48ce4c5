#pragma once
// Drawing the questions of an exam or a quiz: a shuffled copy of the table
// (the catalogue keeps its order), at most `count` of it. A row without any
// option could never be answered and is left out; with nothing usable the
// ten stand-by questions serve, so a test always has questions.
#include <cstddef>
#include <vector>

#include "engine/value.h"

namespace veltrano {

namespace engine {
class Rng;
}

// "测试题目 1" ... "测试题目 10", options "选项A" ... "选项D", answer 0.
std::vector<Value> standby_questions();
bool is_usable_question(const Value& question);
std::vector<Value> draw_questions(const Value& table, std::size_t count, engine::Rng& rng);

}  // namespace veltrano
