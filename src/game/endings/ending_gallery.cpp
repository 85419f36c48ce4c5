/*
 * Builds the gallery and the details popup of a single ending from the endings table and the
 * player's lasting records. The gallery copies the sorted endings into cards once, when
 * constructed, and names its controls by card index, so a press leads back to the same card.
 * Opening a card hands a copy of its record to a details popup, which asks the EndingManager
 * whether the ending was reached or its ad watched and builds the condition lines only then.
 */
#include "game/endings/ending_gallery.h"

#include <fmt/printf.h>

#include <array>

#include "game/ads/ad_manager.h"
#include "game/core/game.h"
#include "game/endings/ending_manager.h"
#include "game/endings/ending_record.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr const char* CARD_PREFIX = "card:";
constexpr std::array<const char*, 5> UNION_POSITIONS{"成员", "副部长", "部长", "副主席", "主席"};

}  // namespace

namespace endings {

std::vector<std::string> condition_lines(const Value& ending) {
  std::vector<std::string> lines;
  for (int slot = 1; slot <= 4; ++slot) {
    const std::string attribute = get_str(ending, "attribute_" + std::to_string(slot), "");
    const long long minimum = get_int(ending, "min_attr_" + std::to_string(slot), 0);
    // A slot needs both a name and a minimum above 0. Each slot is tested on its own, so a gap
    // between filled slots does no harm.
    if (!attribute.empty() && minimum > 0) lines.push_back(fmt::sprintf("%s ≥ %d", attribute, minimum));
  }
  if (const long long reputation = get_int(ending, "min_reputation", 0); reputation > 0)
    lines.push_back(fmt::sprintf("声望 ≥ %d", reputation));
  if (const long long position = get_int(ending, "min_position", 0); position > 0) {
    // Positions count from 1 and the array from 0: position 3 reads entry 2, 部长, while 6 lies past
    // the five names and shows 未知职位.
    const bool known = position <= static_cast<long long>(UNION_POSITIONS.size());
    lines.push_back(fmt::sprintf("学生会职位: %s及以上", known ? UNION_POSITIONS[position - 1] : "未知职位"));
  }
  if (const std::string category = get_str(ending, "required_category", ""); !category.empty())
    lines.push_back(fmt::sprintf("毕业院校: %s", category));
  if (endings::requires_graduation(ending)) lines.push_back(fmt::sprintf("累计修满%d学分", Global::GRADUATION_CREDITS));
  if (get_bool(ending, "require_partner", false)) lines.push_back("拥有亲密伴侣");
  if (lines.empty()) lines.push_back("无特殊要求");
  return lines;
}

}  // namespace endings

// --- the gallery --------------------------------------------------------------------

EndingGalleryPopup::EndingGalleryPopup(Game& game) : game_(game) {
  // Without an EndingManager the cards stay empty, and progress_text then gives NO_ENDINGS.
  const EndingManager* endings = game_.ending_manager();
  if (!endings) return;
  for (const Value& ending : endings->get_all_endings_sorted()) {
    const std::string name = get_str(ending, "name", "");
    // The unlocked state is asked with the name from the record; the placeholder is only for
    // display.
    cards_.push_back({name.empty() ? "未知" : name, endings->is_ending_unlocked(name), ending});
  }
}

// Counts the states read at construction, so an ending unlocked afterwards shows only in a newly
// built gallery.
int EndingGalleryPopup::reached_count() const {
  int reached = 0;
  for (const Card& card : cards_) reached += card.reached ? 1 : 0;
  return reached;
}

std::string EndingGalleryPopup::progress_text() const {
  if (cards_.empty()) return NO_ENDINGS;
  return fmt::sprintf("已解锁: %d / %d", reached_count(), static_cast<int>(cards_.size()));
}

std::vector<std::string> EndingGalleryPopup::controls() const {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < cards_.size(); ++i) out.push_back(CARD_PREFIX + std::to_string(i));
  out.push_back("close");
  return out;
}

bool EndingGalleryPopup::press(const std::string& control) {
  if (control == "close") {
    close();
    return true;
  }
  // rfind with position 0 can match only at the very start, which makes this a prefix test;
  // "card:12" leaves "12" as the index.
  if (control.rfind(CARD_PREFIX, 0) != 0) return false;
  const std::string index = control.substr(std::string(CARD_PREFIX).size());
  if (index.empty() || index.find_first_not_of("0123456789") != std::string::npos) return false;
  const std::size_t i = std::stoul(index);
  if (i >= cards_.size()) return false;
  open_card(i);
  return true;
}

void EndingGalleryPopup::open_card(std::size_t index) {
  // Checked again because this method is public and can be called without going through press.
  if (index >= cards_.size()) return;
  if (TipsManager* tips = game_.tips_manager())
    tips->open(std::make_shared<EndingDetailPopup>(game_, cards_[index].ending));
}

Value EndingGalleryPopup::describe() const {
  Value cards = Value::array();
  for (const Card& card : cards_) cards.push_back(Value{{"name", card.name}, {"reached", card.reached}});
  return Value{{"progress", progress_text()}, {"cards", std::move(cards)}};
}

std::string EndingGalleryPopup::text() const {
  std::string out = std::string(TITLE) + "\n" + progress_text();
  for (const Card& card : cards_) out += std::string("\n") + (card.reached ? "已达成 " : "未达成 ") + card.name;
  return out;
}

std::vector<engine::ShownControl> EndingGalleryPopup::shown_controls() const {
  std::vector<engine::ShownControl> out;
  for (std::size_t i = 0; i < cards_.size(); ++i) out.push_back({CARD_PREFIX + std::to_string(i), cards_[i].name});
  out.push_back({"close", engine::CLOSE_LABEL});
  return out;
}

// --- the details of one ending ----------------------------------------------------------

EndingDetailPopup::EndingDetailPopup(Game& game, Value ending) : game_(game), ending_(std::move(ending)) {
  // name_ may hold the placeholder, so refresh takes the name from ending_ again when it asks the
  // manager.
  const std::string name = get_str(ending_, "name", "");
  name_ = name.empty() ? "未知" : name;
  refresh();
}

// Order matters here: conditions_visible reads reached_ and revealed_, so both are set before the
// conditions are built, and changed is emitted last so that listeners find the new state.
void EndingDetailPopup::refresh() {
  const EndingManager* endings = game_.ending_manager();
  const std::string name = get_str(ending_, "name", "");
  reached_ = endings && endings->is_ending_unlocked(name);
  revealed_ = endings && endings->is_ending_ad_watched(name);
  conditions_ = conditions_visible() ? endings::condition_lines(ending_) : std::vector<std::string>{};
  changed.emit();
}

bool EndingDetailPopup::ad_button_visible() const { return !conditions_visible() && game_.ad_manager(); }

std::vector<std::string> EndingDetailPopup::controls() const {
  if (ad_button_visible()) return {"ad", "close"};
  return {"close"};
}

bool EndingDetailPopup::press(const std::string& control) {
  if (control == "close") {
    close();
    return true;
  }
  // Visibility is tested here too, so an "ad" press sent while the button is hidden is refused
  // with false.
  if (control == "ad" && ad_button_visible()) {
    on_ad_pressed();
    return true;
  }
  return false;
}

void EndingDetailPopup::on_ad_pressed() {
  AdManager* ads = game_.ad_manager();
  if (!ads) return;
  // A watched ad reveals the ending even when the popup was closed meanwhile.
  Game& game = game_;
  const std::string name = get_str(ending_, "name", "");
  // The popup holds alive_, so this weak pointer expires when the popup is destroyed, which may
  // happen before the ad flow ends.
  std::weak_ptr<int> alive = alive_;
  // The success callback records the ending through game and its own copy of the name, which don't
  // depend on the popup, and uses this only while alive still locks. The record must come before
  // refresh, since refresh reads it back to set revealed_. Game itself has to outlive the flow.
  ads->start_rewarded_flow(
      AD_TYPE, AD_REWARD,
      [&game, name, alive, this] {
        if (EndingManager* endings = game.ending_manager()) endings->watch_ending_ad(name);
        if (alive.lock()) refresh();
      },
      [&game](const std::string&) {
        if (TipsManager* tips = game.tips_manager()) tips->show_float(AD_FAILED);
      });
}

std::string EndingDetailPopup::text() const {
  std::string out = name_ + "\n" + CONDITIONS_CAPTION;
  if (!conditions_visible()) return out + "\n" + HIDDEN_TEXT;
  for (const std::string& line : conditions_) out += "\n" + line;
  return out;
}

// Uses the same condition and order as controls, so each caption belongs to a control that press
// accepts.
std::vector<engine::ShownControl> EndingDetailPopup::shown_controls() const {
  std::vector<engine::ShownControl> out;
  if (ad_button_visible()) out.push_back({"ad", AD_CAPTION});
  out.push_back({"close", engine::CLOSE_LABEL});
  return out;
}

// Visible conditions hold at least one line, because condition_lines never returns an empty list.
// So reached false with a filled list means that an ad revealed them.
Value EndingDetailPopup::describe() const {
  return Value{{"name", name_},
               {"reached", reached_},
               {"conditions", conditions_visible() ? Value(conditions_) : Value::array()},
               {"ad_button", ad_button_visible()}};
}

}  // namespace veltrano
