#pragma once
// The popup "大学日志": the run's diary, newest first, under the week each
// entry happened in.
#include <optional>
#include <string>
#include <vector>

#include "engine/ui_model.h"
#include "game/state/run_diary.h"

namespace veltrano {

class Game;

class RunDiaryPopup : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "run_diary";
  static constexpr const char* TITLE = "大学日志";
  static constexpr const char* EMPTY_TEXT = "还没有什么可记的，去校园里走走吧。";

  struct Week {
    std::string heading;  // "大一上 第3周"
    std::vector<DiaryEntry> entries;  // newest first
  };

  // The diary is read when the popup is first shown (its view, its text or
  // its description ask for it), as it is then: a popup opened and closed
  // unseen, as by the simulated players, reads nothing.
  explicit RunDiaryPopup(Game& game) : game_(game) {}

  std::string name() const override { return NAME; }
  // The title, then each week's heading and its entries, a line each.
  std::string text() const override;
  std::vector<std::string> controls() const override { return {"close"}; }
  bool press(const std::string& control) override;
  Value describe() const override;

  // Newest week first.
  const std::vector<Week>& weeks() const;

 private:
  const Game& game_;
  mutable std::optional<std::vector<Week>> weeks_;
};

// One entry as a line of text: "行动 · 运动（好） 体力-3，心情+2".
std::string diary_line(const DiaryEntry& entry);

}  // namespace veltrano
