#pragma once
// The ending gallery, opened from the main menu: every ending of the table
// as a card, lit once reached in any run, with the progress count; a card
// opens the ending's details, whose conditions show once it was reached (or
// an ad revealed them).
#include <memory>
#include <string>
#include <vector>

#include "engine/ui_model.h"
#include "engine/value.h"

namespace veltrano {

class Game;

namespace endings {
// The condition lines of an ending as the gallery shows them; the single
// line "无特殊要求" when it has none it shows.
std::vector<std::string> condition_lines(const Value& ending);
}  // namespace endings

class EndingGalleryPopup : public engine::PopupModel {
 public:
  static constexpr const char* ICON = "UI/ending_icon_1.png";
  static constexpr const char* NO_ENDINGS = "暂无结局数据";
  static constexpr const char* TITLE = "结局图鉴";

  struct Card {
    std::string name;
    bool reached = false;
    Value ending;
  };

  // Reads the endings and their state as they are now.
  explicit EndingGalleryPopup(Game& game);

  static constexpr const char* NAME = "ending_gallery_popup";
  std::string name() const override { return NAME; }
  std::vector<std::string> controls() const override;
  // "card:<index>" opens the details of that card; "close".
  bool press(const std::string& control) override;
  Value describe() const override;
  // The title, the progress line, then a card a line: "已达成 name" or "未达成 name".
  std::string text() const override;
  std::vector<engine::ShownControl> shown_controls() const override;

  const std::vector<Card>& cards() const { return cards_; }
  int reached_count() const;
  // "已解锁: %d / %d", or NO_ENDINGS with no endings at all.
  std::string progress_text() const;
  void open_card(std::size_t index);

 private:
  Game& game_;
  std::vector<Card> cards_;
};

class EndingDetailPopup : public engine::PopupModel {
 public:
  static constexpr const char* AD_TYPE = "ending_unlock";
  static constexpr const char* AD_REWARD = "解锁条件";
  static constexpr const char* AD_FAILED = "观看未完成，未解锁条件说明";
  static constexpr const char* CONDITIONS_CAPTION = "达成条件";
  static constexpr const char* HIDDEN_TEXT = "达成该结局后即可查看条件";
  static constexpr const char* AD_CAPTION = "观看广告查看条件";

  EndingDetailPopup(Game& game, Value ending);

  static constexpr const char* NAME = "ending_detail_popup";
  std::string name() const override { return NAME; }
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;  // "ad", "close"
  Value describe() const override;
  // The name, the caption, then the condition lines or the hidden text.
  std::string text() const override;
  std::vector<engine::ShownControl> shown_controls() const override;

  const std::string& ending_name() const { return name_; }
  bool reached() const { return reached_; }
  bool conditions_visible() const { return reached_ || revealed_; }
  const std::vector<std::string>& conditions() const { return conditions_; }
  // The reveal needs the rewarded-ad service; without it the button stays
  // hidden, since watching could never succeed.
  bool ad_button_visible() const;
  // A watched ad reveals the conditions for good (saved at once); any
  // failure says so and leaves the popup as it was.
  void on_ad_pressed();

 private:
  void refresh();

  Game& game_;
  Value ending_;
  std::string name_;
  bool reached_ = false;
  bool revealed_ = false;
  std::vector<std::string> conditions_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace veltrano
