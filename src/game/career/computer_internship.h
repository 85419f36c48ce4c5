#pragma once
// The job list `computer_internship`: one tile per offer of the market with
// its position, daily wage, school and attribute requirements, and a button
// that applies, or says the job was applied for or is the current job. The
// list opens from the first week of the third year on.
#include "engine/ui_model.h"
#include "engine/value.h"

#include <string>
#include <vector>

namespace veltrano {

class Game;

class ComputerInternship : public engine::PopupModel {
 public:
  static constexpr const char* LOCKED_TIP = "实习功能在大三解锁";
  static constexpr const char* APPLIED_TIP = "投递成功，请留意下周邮件";
  static constexpr const char* APPLY_TEXT = "投递";
  static constexpr const char* APPLIED_TEXT = "已投递";
  static constexpr const char* EMPLOYED_TEXT = "在职中";

  // One `internship_job_item`.
  struct JobTile {
    Value job;
    std::string position;
    std::string wage;                       // "日薪: %d"
    std::vector<std::string> requirements;  // "学历: %s", then "%s ≥ %d" per attribute
    std::string button;
    bool can_apply = false;
  };

  // Before the third year it floats the lock tip and is closed at once.
  explicit ComputerInternship(Game& game);

  static constexpr const char* NAME = "computer_internship";
  std::string name() const override { return NAME; }
  // "apply:<index>" per tile that can apply, and "close" (also the dimmed area).
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  const std::vector<JobTile>& tiles() const { return tiles_; }
  void rebuild();
  void on_apply_pressed(std::size_t index);

  // The name a job tile shows for an attribute key; the key itself when the
  // table has none.
  static std::string attribute_label(const std::string& key);

 private:
  JobTile make_tile(const Value& job) const;
  // The tile's button: applied, employed or open to an application.
  void mark_status(JobTile& tile) const;

  Game& game_;
  std::vector<JobTile> tiles_;
};

}  // namespace veltrano
