#pragma once
// `CampusStar`, the skill contest of the school-wide activity: the student
// picks one of eight skills and is ranked against every student of the
// roster in it. The top three win money and skill points; every place earns
// reputation, more the higher it is.
#include "engine/ui_model.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

class Game;

class CampusStar : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "CampusStar";

  struct ContestSkill {
    std::string_view key, skill, contest_name;
  };
  static constexpr std::array<ContestSkill, 8> SKILL_MAP{{
      {"design", "sheji", "设计之星"},
      {"manage", "guanli", "管理比拼"},
      {"sing", "yinyue", "歌手大赛"},
      {"computer", "jisuanji", "计算机比拼"},
      {"sport", "yundong", "运动之星"},
      {"diplomacy", "waiyu", "未来外交官"},
      {"write", "xiezuo", "写作比赛"},
      {"act", "biaoyan", "演技比拼"},
  }};

  struct Contestant {
    std::string name;
    long long score = 0;
    bool is_player = false;
  };

  // Highest score first; the player goes before students of an equal score.
  static std::vector<Contestant> rank_contestants(std::vector<Contestant> contestants);
  // 200 for a contest of one; else from 200 for the first down to 30 for the last.
  static long long calc_reputation_reward(std::size_t participants, std::size_t rank);

  explicit CampusStar(Game& game) : game_(game) {}

  std::string name() const override { return NAME; }
  std::string text() const override { return result_text_; }
  // The skill keys and "close"; after the result only "close".
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  bool showing_result() const { return !result_text_.empty(); }
  const std::string& result_text() const { return result_text_; }
  const std::vector<std::string>& top_three() const { return top_three_; }

  void start_competition(const std::string& skill_key);

 private:
  std::vector<Contestant> contestants(std::string_view skill) const;
  void show_results(const ContestSkill& contest, const std::vector<Contestant>& ranking);

  Game& game_;
  std::string result_text_;
  std::vector<std::string> top_three_;
};

}  // namespace veltrano
