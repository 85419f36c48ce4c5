#pragma once
// The three screens of a hosted campus event: `hosting_event_empty` (no event
// under way: the way to plan one), `hosting_event_setup` (type, scale,
// budget and headcount; confirming pays the budget) and
// `hosting_event_status` (the stages, the invited students, the list of
// the students the player knows with a button to invite each, and the hint
// that a finished event is held at the activity centre).
#include "engine/ui_model.h"

#include <string>
#include <vector>

namespace veltrano {

class Game;

class HostingEventEmpty : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "hosting_event_empty";
  static constexpr const char* TEXT = "当前没有正在筹备的活动";
  static constexpr const char* HOST_TEXT = "举办活动";

  explicit HostingEventEmpty(Game& game) : game_(game) {}
  std::string name() const override { return NAME; }
  std::string text() const override { return TEXT; }
  std::vector<std::string> controls() const override { return {"host", "close"}; }
  bool press(const std::string& control) override;
  Value describe() const override { return Value{{"kind", NAME}, {"text", TEXT}}; }

  // Opens the setup in this screen's place.
  void on_host_pressed();

 private:
  Game& game_;
};

class HostingEventSetup : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "hosting_event_setup";

  explicit HostingEventSetup(Game& game);
  std::string name() const override { return NAME; }
  // The type and scale names, "budget-", "budget+", "headcount-",
  // "headcount+", "confirm" and "close".
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  const std::string& type() const { return type_; }
  const std::string& scale() const { return scale_; }
  int budget() const { return budget_; }
  int headcount() const { return headcount_; }

  void select_type(const std::string& type);
  void select_scale(const std::string& scale);
  void change_budget(int steps);
  void change_headcount(int steps);
  void on_confirm_pressed();

 private:
  Game& game_;
  std::string type_, scale_;
  int budget_, headcount_;
};

class HostingEventStatus : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "hosting_event_status";
  static constexpr const char* HOLD_TEXT = "正式举办";
  static constexpr const char* PREPARING_TEXT = "筹备中";
  static constexpr const char* HOLD_HINT = "请前往活动中心正式举办";
  static constexpr const char* INVITE_PREFIX = "invite:";  // a student's invite button: "invite:" + the id

  enum class RowState { Done, Current, Later };
  struct Row {
    std::string stage, status;
    RowState state;
  };
  enum class InviteState { Open, Invited, Refused };
  struct Candidate {
    std::string id, name;
    long long affection = 0;
    InviteState state = InviteState::Open;
    // The invite button's caption.
    const char* label() const;
  };

  explicit HostingEventStatus(Game& game) : game_(game) {}
  std::string name() const override { return NAME; }
  std::string text() const override { return info_text(); }
  // "close" and one invite button per student the player knows.
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  std::string info_text() const;
  std::vector<Row> rows() const;
  // The names of the students who accepted, as the roster knows them.
  std::string invitee_text() const;
  // The students the player knows, highest affection first.
  std::vector<Candidate> candidates() const;
  // Asks a student, with the rules and messages of the detail screen's invitation.
  void invite(const std::string& npc_id);
  bool finished() const;
  // The holding button never works here: its label and hint tell where to go.
  std::string hold_text() const { return finished() ? HOLD_TEXT : PREPARING_TEXT; }

 private:
  Game& game_;
};

}  // namespace veltrano
