#pragma once
// The life-philosophy screens of the character panel: the four groups with
// the attribute sum that opens each (`LifePhilosophyView`), and one option's
// details with the button that chooses it (`LifePhilosophyDetailPopup`).
#include <memory>
#include <string>
#include <vector>

#include "engine/ui_model.h"

namespace veltrano {

class Game;
struct PhilosophyOption;

class LifePhilosophyView : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "LifePhilosophyView";
  static constexpr const char* OPTION_PREFIX = "option:";

  // How an option's item is drawn.
  enum class Look { Normal, Closed, NotChosen };
  struct Item {
    std::string id;
    std::string name;
    std::string icon;  // "" when the option has no picture
    Look look = Look::Normal;
  };
  struct Row {
    std::string header;  // "达到属性值 %d"
    std::vector<Item> items;
  };

  explicit LifePhilosophyView(Game& game);

  std::string name() const override { return NAME; }
  std::vector<std::string> controls() const override;
  // "option:<id>" opens its details; "close".
  bool press(const std::string& control) override;
  Value describe() const override;

  std::string total_text() const;
  // Read afresh from the run each time.
  std::vector<Row> rows() const;
  void open_option(const std::string& option_id);

 private:
  Game& game_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class LifePhilosophyDetailPopup : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "LifePhilosophyDetailPopup";
  static constexpr const char* ACTIVATE = "activate";

  LifePhilosophyDetailPopup(Game& game, const PhilosophyOption& option, int group_index);

  std::string name() const override { return NAME; }
  std::string text() const override;
  std::vector<std::string> controls() const override;
  // "activate" while it can be chosen; "close".
  bool press(const std::string& control) override;
  Value describe() const override;

  const std::string& title() const;
  std::string effect_text() const;
  // "未解锁", "激活", "已激活" or "不可激活".
  std::string button_text() const;
  bool button_enabled() const;
  void on_activate_pressed();

 private:
  Game& game_;
  const PhilosophyOption& option_;
  std::string title_;
  int group_;
};

}  // namespace veltrano
