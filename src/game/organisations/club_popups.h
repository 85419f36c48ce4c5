#pragma once
// The two popups of the club building: `MyClubPopup` (join one of the three
// clubs for its fee; a member practises the club's skill up to three times a
// week) and `club_activity_popup` (the week's paid competition).
#include "engine/ui_model.h"

#include <string>
#include <vector>

namespace veltrano {

class Game;
struct Club;

class MyClubPopup : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "MyClubPopup";
  static constexpr const char* TITLE = "我的社团";
  static constexpr const char* WELCOME =
      "欢迎加入社团，社团将会为你提供持续性增益，并且可以通过社团进行特定技能的练习。";

  explicit MyClubPopup(Game& game) : game_(game) {}

  std::string name() const override { return NAME; }
  std::string text() const override { return welcome_text(); }
  // The club names while the student has none; "practice" for a member.
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  // The student's club, or null.
  const Club* club() const;
  std::string welcome_text() const;
  std::string info_text() const;
  std::string practice_label() const;
  std::string practice_hint() const;

  void on_club_button_pressed(const std::string& club_name);
  void on_practice_pressed();

 private:
  void perform_practice(const Club& club);

  Game& game_;
};

class ClubActivityPopup : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "club_activity_popup";
  static constexpr const char* PARTICIPATED_TEXT = "本周你已经参加过社团活动了，下周再来挑战吧！";

  explicit ClubActivityPopup(Game& game) : game_(game) {}

  std::string name() const override { return NAME; }
  std::string text() const override;
  std::vector<std::string> controls() const override;  // "participate" (unless taken part), "close"
  bool press(const std::string& control) override;
  Value describe() const override;

  bool participated() const;
  std::string competition_name() const;
  std::string competition_description() const;
  std::string strength_text() const;

  void on_participate_pressed();

 private:
  void run_competition();
  int week() const;

  Game& game_;
};

}  // namespace veltrano
