#pragma once
// `OneStop`, the quiz of the school-wide activity: up to ten questions drawn
// from the question catalogue (ten stand-by questions when it has none),
// answered one after another without feedback, then money, intelligence,
// mood and reputation by the number answered right.
#include "engine/ui_model.h"

#include <string>
#include <vector>

namespace veltrano {

class Game;

class OneStop : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "OneStop";
  static constexpr std::size_t QUESTIONS = 10;
  enum class Panel { Start, Quiz, Result };

  struct Reward {
    const char* headline;
    long long money;
    int zhishang_min, zhishang_max;
    long long mood;
  };
  // The reward row for a number of right answers.
  static const Reward& reward_for(int correct);
  // 30 for none right up to 200 for ten.
  static long long quiz_reputation_reward(int correct);

  explicit OneStop(Game& game) : game_(game) {}

  std::string name() const override { return NAME; }
  std::string text() const override;
  // "start" | "option:N" | nothing more, and always "close".
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  Panel panel() const { return panel_; }
  std::string question_text() const;
  std::vector<std::string> option_labels() const;
  std::string progress_text() const;
  const std::string& result_text() const { return result_text_; }
  int correct() const { return correct_; }

  void start_game();
  void on_option_pressed(std::size_t index);

 private:
  void finish_game();

  Game& game_;
  Panel panel_ = Panel::Start;
  std::vector<Value> questions_;
  std::size_t current_ = 0;
  int correct_ = 0;
  std::string result_text_;
};

}  // namespace veltrano
