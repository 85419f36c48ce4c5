/*
 * Lists the mails stored under pending_emails in the run's internship data, and clears them or
 * opens one. items_ is a copy made by rebuild in mailbox order, so an index names the same mail in
 * both as long as a change to the mailbox is followed by a rebuild. The clear action and the
 * opened mail's popup both reach back through weak pointers, since this list may be gone by then.
 */
#include "game/career/computer_email.h"

#include <fmt/printf.h>

#include <algorithm>

#include "game/career/desk_controls.h"
#include "game/career/email_detail_popup.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr std::string_view MAIL = "mail:";

const Value& mailbox(const Game& game) {
  const Global* global = game.global();
  // The function hands out a reference, so the empty fallback is static to outlive the call.
  static const Value none = Value::array();
  if (!global) return none;
  const Value& mails = get(global->internship_data, "pending_emails");
  return mails.is_array() ? mails : none;
}

}  // namespace

bool has_unread_mail(const Global& global) {
  const Value& mails = get(global.internship_data, "pending_emails");
  if (!mails.is_array()) return false;
  return std::any_of(mails.begin(), mails.end(), [](const Value& mail) { return !get_bool(mail, "is_read", false); });
}

ComputerEmail::ComputerEmail(Game& game) : game_(game) { rebuild(); }

void ComputerEmail::rebuild() {
  items_.clear();
  for (const Value& mail : mailbox(game_)) {
    const bool offer = get_str(mail, "type") == "offer";
    const std::string company = get_str(mail, "company");
    items_.push_back({(offer ? "【录用通知】" : "【面试结果】") + company, fmt::sprintf("发件人: %s 人事部", company),
                      offer, offer ? "✅" : "❌", get_bool(mail, "is_read")});
  }
  changed.emit();
}

void ComputerEmail::on_clear_all_pressed() {
  if (items_.empty()) {
    float_tip(game_, NOTHING_TO_CLEAR_TIP);
    return;
  }
  // Holds the game by reference and this popup weakly: a confirmation that comes after the popup
  // is gone still empties the mailbox and skips just the rebuild.
  auto clear = [weak = weak_from_this(), &game = game_] {
    auto self = weak.lock();
    Global* global = game.global();
    if (!global) return;
    global->internship_data["pending_emails"] = Value::array();
    if (self) self->rebuild();
    float_tip(game, CLEARED_TIP);
  };
  if (TipsManager* tips = game_.tips_manager()) tips->show_confirm(CLEAR_QUESTION, clear);
  else clear();
}

void ComputerEmail::on_email_selected(std::size_t index) {
  const Value& mails = mailbox(game_);
  // Tested against the stored mailbox, not items_, because the mail is taken from there.
  if (index >= mails.size()) return;
  auto popup = std::make_shared<EmailDetailPopup>(game_, mails[index]);
  // Connected before the popup opens, so that an acceptance reaches the list.
  popup->email_handled.connect([weak = weak_from_this()] {
    if (auto self = weak.lock()) self->rebuild();
  });
  open_popup(game_, popup);
  // Opening marked the mail read.
  rebuild();
}

std::vector<std::string> ComputerEmail::controls() const {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < items_.size(); ++i) out.push_back(indexed_control_name(MAIL, i));
  out.push_back("clear_all");
  out.push_back("close");
  return out;
}

// An index past the list is refused: with two mails, "mail:1" opens the second and "mail:2"
// returns false.
bool ComputerEmail::press(const std::string& control) {
  if (is_closed()) return false;
  if (control == "close") close();
  else if (control == "clear_all") on_clear_all_pressed();
  else if (const auto i = indexed_control(control, MAIL); i && *i < items_.size()) on_email_selected(*i);
  else return false;
  return true;
}

Value ComputerEmail::describe() const {
  Value mails = Value::array();
  for (const Item& item : items_)
    mails.push_back(Value{{"title", item.title}, {"sender", item.sender}, {"offer", item.offer}, {"read", item.is_read}});
  Value out{{"kind", name()}, {"mails", mails}};
  if (items_.empty()) out["text"] = EMPTY_TEXT;
  return out;
}

}  // namespace veltrano
