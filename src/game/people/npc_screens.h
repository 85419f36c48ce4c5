#pragma once
// The relationship screens: the list of the students the player knows, and
// one student's detail, from which the player dates, gives a gift,
// confesses, breaks up or invites the student to the event being hosted.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui_model.h"
#include "engine/value.h"
#include "game/people/npc_data.h"
#include "game/people/relationship_actions.h"
#include "game/people/resource_strip.h"

namespace veltrano {

class Game;

// What a tile or the detail screen shows of a student.
struct NpcCard {
  std::string id;
  std::string name;
  std::string gender;
  long long affection = 0;
  std::string affection_colour;
  NPCData::Face face_parts{};
  bool female() const { return gender == "female"; }
  // The six indices, as a portrait reads them.
  Value face() const;
  static NpcCard of(const NPCData& npc);
  Value describe() const;
};

// Refreshes `screen` on every redraw the game asks for, until it closes.
void follow_redraws(Game& game, engine::PopupModel& screen, const std::shared_ptr<int>& alive,
                    std::function<void()> refresh);

// The back button of a relationship screen: what its opener asked for, or
// `fallback` when nobody did.
class BackAction {
 public:
  void set(std::function<void()> action) { action_ = std::move(action); }
  void run(const std::function<void()>& fallback) const { action_ ? action_() : fallback(); }

 private:
  std::function<void()> action_;
};

class NpcRelationship : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "npc_relationship";
  static constexpr const char* STUDENT_PREFIX = "npc:";  // a tile's control: "npc:" + the student's id
  static constexpr const char* EMPTY_TEXT = "你还没有认识任何同学，去校园里走走吧。";

  explicit NpcRelationship(Game& game);

  std::string name() const override { return NAME; }
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  BackAction back_action;
  // The strip and the grid are read again when next asked for: a redraw
  // comes with every action on a student, the list is looked at far less.
  void refresh();
  // A tile's press: opens the student's detail on top of the list.
  void open_student(const std::string& npc_id);
  void on_back_pressed();

  const ResourceStrip& strip() const;
  const std::vector<NpcCard>& students() const;
  bool empty_visible() const { return students().empty(); }

 private:
  void read_if_stale() const;

  Game& game_;
  mutable bool stale_ = true;
  mutable ResourceStrip strip_;
  mutable std::vector<NpcCard> students_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class NpcDetail : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "npc_detail";
  static constexpr const char* CONFESS_LABEL = "表达心意";
  static constexpr const char* BREAK_UP_LABEL = "解除关系";

  explicit NpcDetail(Game& game);

  std::string name() const override { return NAME; }
  // The strip's "+", invite, date, gift, confess and back; a student that is
  // not in the roster leaves only back.
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  BackAction back_action;
  // The student is read again when next asked for: an action on the student
  // redraws the game and refreshes the detail too.
  void refresh();
  void on_invite_pressed();
  void on_date_pressed();
  void on_gift_pressed();
  void on_confess_pressed();
  void on_back_pressed();

  // Asked of the roster: a press needs nothing else the detail shows.
  bool has_student() const;
  const NpcCard& student() const;
  const std::string& specialty_text() const;
  // "%s现在是你的灵魂伴侣", or "" when the student is not the soul mate.
  const std::string& soul_mate_text() const;
  const char* confess_label() const;
  const ResourceStrip& strip() const;
  bool confession_in_progress() const { return confession_in_progress_; }

 private:
  void read_if_stale() const;

  Game& game_;
  RelationshipActions actions_;
  std::string npc_id_;
  mutable bool stale_ = true;
  mutable NpcCard card_;
  mutable std::string specialty_text_;
  mutable std::string soul_mate_text_;
  mutable bool soul_mate_ = false;
  mutable ResourceStrip strip_;
  bool confession_in_progress_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace veltrano
