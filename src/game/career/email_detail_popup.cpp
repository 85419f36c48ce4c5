/*
 * Shows a copy of one mail and, for an offer, takes the job. Construction marks the stored mail
 * and the copy read; accepting hands the job data to the market, removes the mail from the
 * mailbox, signals email_handled and closes. The stored mail is looked up by equality, so the copy
 * has to match it at both steps.
 */
#include "game/career/email_detail_popup.h"

#include <fmt/printf.h>

#include "game/career/internship_manager.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"

namespace veltrano {

EmailDetailPopup::EmailDetailPopup(Game& game, Value email) : game_(game), email_(std::move(email)) { mark_read(); }

// The mail in the mailbox is found by its contents: the popup holds a copy.
void EmailDetailPopup::mark_read() {
  Global* global = game_.global();
  if (!global) return;
  Value& mails = global->internship_data["pending_emails"];
  if (!mails.is_array()) return;
  for (Value& mail : mails) {
    if (mail != email_) continue;
    mail["is_read"] = true;
    break;
  }
  // The copy is marked after the search, since marking it first would keep an unread mail from
  // matching. With both marked, accept can find the mail by the same comparison.
  email_["is_read"] = true;
}

bool EmailDetailPopup::is_offer() const { return get_str(email_, "type") == "offer"; }

std::string EmailDetailPopup::title() const { return (is_offer() ? "【录用】" : "【遗憾】") + get_str(email_, "company"); }

std::string EmailDetailPopup::sender() const { return fmt::sprintf("发件人: %s 人事部", get_str(email_, "company")); }

std::string EmailDetailPopup::body() const { return is_offer() ? OFFER_BODY : REJECT_BODY; }

void EmailDetailPopup::on_accept_pressed() {
  if (!is_offer() || is_closed()) return;
  InternshipManager* market = game_.internship_manager();
  if (!market) return;
  TipsManager* tips = game_.tips_manager();
  // The question is asked when a current job would be lost and a tips manager can show it;
  // otherwise the offer is taken at once.
  if (!market->has_job() || !tips) {
    accept();
    return;
  }
  tips->show_confirm(SWITCH_QUESTION, [weak = weak_from_this(), &game = game_] {
    auto self = weak.lock();
    // If the popup is gone when the answer comes, the offer is not accepted.
    if (!self) return;
    self->accept();
    float_tip(game, SWITCHED_TIP);
  });
}

void EmailDetailPopup::accept() {
  InternshipManager* market = game_.internship_manager();
  Global* global = game_.global();
  if (!market || !global) return;
  market->accept_offer(get(email_, "job_data"));
  float_tip(game_, fmt::sprintf("已入职 %s", get_str(email_, "company")));
  Value& mails = global->internship_data["pending_emails"];
  if (mails.is_array()) {
    for (auto it = mails.begin(); it != mails.end(); ++it) {
      if (*it != email_) continue;
      // Erasing invalidates the iterator, so the loop must end here.
      mails.erase(it);
      break;
    }
  }
  // Emitted after the removal, so that a list rebuilt in response no longer shows the mail.
  email_handled.emit();
  close();
}

std::vector<std::string> EmailDetailPopup::controls() const {
  if (is_offer()) return {"accept", "close"};
  return {"close"};
}

bool EmailDetailPopup::press(const std::string& control) {
  if (is_closed()) return false;
  if (control == "accept" && is_offer()) on_accept_pressed();
  else if (control == "close") close();
  else return false;
  return true;
}

Value EmailDetailPopup::describe() const {
  return Value{{"kind", name()}, {"title", title()}, {"sender", sender()}, {"text", body()}, {"accept", is_offer()}};
}

}  // namespace veltrano
