#pragma once
// The resume `computer_resume`: name, school, the rating the market gives
// the resume, and up to five experiences, each of which can be removed.
// Changes are saved at once.
#include "engine/ui_model.h"

#include <memory>
#include <string>
#include <vector>

namespace veltrano {

class Game;

class ComputerResume : public engine::PopupModel, public std::enable_shared_from_this<ComputerResume> {
 public:
  static constexpr std::size_t MAX_ACTIVITIES = 5;
  static constexpr const char* EMPTY_TEXT = "暂无经历";
  static constexpr const char* FULL_TIP = "最多只能添加5条经历";
  static constexpr const char* REMOVED_TIP = "已移除该条经历";

  explicit ComputerResume(Game& game);

  static constexpr const char* NAME = "computer_resume";
  std::string name() const override { return NAME; }
  // "add" while there is room, "delete:<index>" per experience, "close"
  // (also the dimmed area).
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  std::string name_line() const;
  std::string school_line() const;
  std::string rating_line() const;
  const std::vector<std::string>& activities() const { return activities_; }
  bool add_visible() const { return activities_.size() < MAX_ACTIVITIES; }

  void rebuild();
  // Opens the experience popup; what it reports is added.
  void on_add_pressed();
  void add_experience(const std::string& text, long long score);
  void on_delete_pressed(std::size_t index);

 private:
  Game& game_;
  std::vector<std::string> activities_;
};

}  // namespace veltrano
