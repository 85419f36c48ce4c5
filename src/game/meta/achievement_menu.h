#pragma once
// The collection of achievements (`achievement_menu`), opened from the main
// menu and from the character panel: every achievement of the table as an
// item, unlocked ones first, with the progress and a claim-all button. An
// item that can be claimed is claimed by a tap; any other tap shows its
// details (`achievement_popup`).
#include <string>
#include <vector>

#include "engine/ui_model.h"

namespace veltrano {

class Game;

class AchievementMenu : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "achievement_menu";
  static constexpr const char* ITEM_PREFIX = "item:";
  static constexpr const char* CLAIM_ALL = "claim_all";
  static constexpr const char* ICON = "UI/achivement_icon.png";

  struct Item {
    std::string id;
    std::string name;
    bool unlocked = false;
    bool claimed = false;
  };

  explicit AchievementMenu(Game& game);

  std::string name() const override { return NAME; }
  std::vector<std::string> controls() const override;
  // "item:<id>", "claim_all", "close".
  bool press(const std::string& control) override;
  Value describe() const override;

  const std::vector<Item>& items() const { return items_; }
  int unlocked_count() const;
  std::string progress_text() const;
  std::string claim_all_text() const;

  void tap_item(const std::string& id);
  void on_claim_all_pressed();

 private:
  void rebuild();

  Game& game_;
  std::vector<Item> items_;
};

// One achievement's details: its description once unlocked.
class AchievementPopup : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "achievement_popup";

  // `just_claimed`: opened by the tap that claimed it.
  AchievementPopup(Game& game, const std::string& achievement_id, bool just_claimed);

  std::string name() const override { return NAME; }
  std::string text() const override { return text_; }
  std::vector<std::string> controls() const override { return {"close"}; }
  bool press(const std::string& control) override;
  Value describe() const override;

  const std::string& title() const { return title_; }
  const std::string& status() const { return status_; }
  bool unlocked() const { return unlocked_; }

 private:
  std::string title_, text_, status_;
  bool unlocked_ = false;
};

}  // namespace veltrano
