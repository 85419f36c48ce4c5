/*
 * Runs a quiz popup through three panels: start, questions and result. Starting draws the
 * questions and clears the score; each option press then scores one question and moves on, and the
 * last press pays the rewards and writes the result text. The current panel decides what the text,
 * the controls and the description show and which presses are accepted. The rewards go into
 * Global, partly through SchoolActivityManager, which also marks the term's activity as entered.
 */
#include "game/organisations/one_stop.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "game/career/desk_controls.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/data/question_draw.h"
#include "game/organisations/school_activity_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

// The rows run from ten right answers down to seven or fewer, and reward_for picks them by index,
// so their order matters. After the headline come the money, the lowest and highest zhishang, and
// the mood.
constexpr std::array<OneStop::Reward, 4> REWARDS{{
    {"恭喜你！本次答题全部正确，获得一站到底特等奖！", 2000, 8, 10, 20},
    {"恭喜你！一共答对 9 题，获得一等奖！", 1000, 6, 8, 15},
    {"恭喜你！一共答对 8 题，获得二等奖！", 500, 4, 6, 10},
    {"感谢参与本次一站到底活动！你获得参与奖！", 100, 2, 4, 5},
}};
constexpr const char* OPTION_PREFIX = "option:";

}  // namespace

const OneStop::Reward& OneStop::reward_for(int correct) {
  if (correct >= 10) return REWARDS[0];
  if (correct == 9) return REWARDS[1];
  if (correct == 8) return REWARDS[2];
  return REWARDS[3];
}

// Each right answer adds 17 to a base of 30: nine right give 30 + 153 = 183, and ten give exactly
// the upper bound of 200.
long long OneStop::quiz_reputation_reward(int correct) {
  return std::clamp(static_cast<long long>(std::round(30 + 17.0 * correct)), 30LL, 200LL);
}

void OneStop::start_game() {
  static const Value no_questions = Value::array();
  const DataManager* data = game_.data_manager();
  questions_ = draw_questions(data ? data->questions_data : no_questions, QUESTIONS, game_.rng());
  current_ = 0;
  correct_ = 0;
  panel_ = Panel::Quiz;
  changed.emit();
}

std::string OneStop::question_text() const {
  return current_ < questions_.size() ? get_str(questions_[current_], "question") : "";
}

std::vector<std::string> OneStop::option_labels() const {
  std::vector<std::string> labels;
  if (current_ >= questions_.size()) return labels;
  const Value& options = get(questions_[current_], "options");
  if (!options.is_array()) return labels;
  for (const Value& option : options) labels.push_back(DataManager::format_question_option_display(option));
  return labels;
}

// The total always reads 10, however many questions were drawn.
std::string OneStop::progress_text() const {
  return fmt::sprintf("进度: %d / %d", current_ + 1, QUESTIONS);
}

void OneStop::on_option_pressed(std::size_t index) {
  if (panel_ != Panel::Quiz || current_ >= questions_.size()) return;
  // The stored answer counts options from zero; a question without one reads as 0, its first
  // option.
  if (static_cast<long long>(index) == get_int(questions_[current_], "answer", 0)) ++correct_;
  ++current_;
  // finish_game emits the change itself, so the last answer must not fall through to the signal
  // below.
  if (current_ >= questions_.size()) return finish_game();
  changed.emit();
}

void OneStop::finish_game() {
  Global* global = game_.global();
  // The panel changes before the check, so the quiz ends even without a Global; nothing is paid
  // then and no result text is written.
  panel_ = Panel::Result;
  if (!global) return changed.emit();
  const Reward& reward = reward_for(correct_);
  global->set_other_attr("money", global->other_int("money") + reward.money);
  const long long zhishang = game_.rng().randi_range(reward.zhishang_min, reward.zhishang_max);
  global->attrs["zhishang"] = get_int(global->attrs, "zhishang", 0) + zhishang;
  // The mood cap of the family holds; the quiz never lowers mood.
  global->set_other_attr("feeling", global->other_int("feeling") + reward.mood);
  // Reputation is paid before the text is built, because the text reports the gain this call
  // returns, which can differ from the computed reward.
  const long long reputation = SchoolActivityManager::apply_reputation_reward(game_, quiz_reputation_reward(correct_));
  result_text_ = fmt::sprintf("%s\n获得奖金: %d\n智商+%d\n心情+%d\n声望+%d", reward.headline, reward.money, zhishang,
                              reward.mood, reputation);
  SchoolActivityManager::finish_participation(game_);
  changed.emit();
}

std::string OneStop::text() const {
  switch (panel_) {
    case Panel::Quiz: return question_text();
    case Panel::Result: return result_text_;
    case Panel::Start: break;
  }
  return "";
}

std::vector<std::string> OneStop::controls() const {
  std::vector<std::string> names;
  if (panel_ == Panel::Start) names.emplace_back("start");
  if (panel_ == Panel::Quiz)
    for (std::size_t i = 0; i < option_labels().size(); ++i) names.push_back(indexed_control_name(OPTION_PREFIX, i));
  names.emplace_back("close");
  return names;
}

bool OneStop::press(const std::string& control) {
  if (is_closed()) return false;
  if (control == "close") {
    close();
    return true;
  }
  if (control == "start" && panel_ == Panel::Start) {
    start_game();
    return true;
  }
  const auto index = indexed_control(control, OPTION_PREFIX);
  // on_option_pressed does not compare the index with the number of options, so that check belongs
  // here: with four options, index 4 is refused.
  if (!index || panel_ != Panel::Quiz || *index >= option_labels().size()) return false;
  on_option_pressed(*index);
  return true;
}

Value OneStop::describe() const {
  // The order must follow the Panel enum, whose value is the index.
  static constexpr const char* PANELS[] = {"start", "quiz", "result"};
  Value out{{"kind", NAME}, {"panel", PANELS[static_cast<int>(panel_)]}};
  if (panel_ == Panel::Quiz) {
    out["question"] = question_text();
    out["options"] = option_labels();
    out["progress"] = progress_text();
  }
  if (panel_ == Panel::Result) out["text"] = result_text_;
  return out;
}

}  // namespace veltrano
