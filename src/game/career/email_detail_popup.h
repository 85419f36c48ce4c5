#pragma once
// One mail opened from the mailbox, `email_detail_popup`: an offer can be
// accepted from here; any mail can be closed and stays in the mailbox.
// Opening a mail marks it read, so the weekly unread-mail tip goes away.
#include "engine/signal.h"
#include "engine/ui_model.h"

#include <memory>
#include <string>

namespace veltrano {

class Game;

class EmailDetailPopup : public engine::PopupModel, public std::enable_shared_from_this<EmailDetailPopup> {
 public:
  static constexpr const char* ACCEPT_TEXT = "接受岗位";
  static constexpr const char* SWITCH_QUESTION = "你当前已有实习工作，如果接受将会失去你现在的工作。\n是否确认跳槽？";
  static constexpr const char* SWITCHED_TIP = "已辞去旧工作，入职新公司";
  static constexpr const char* OFFER_BODY =
      "同学你好，你的简历已通过我司审核，现正式邀请你加入我们进行实习。\n请在邮件内点击 “接受岗位” "
      "确认入职，确认后可前往办公楼进行实习工作。\n\n重要实习要求：入职后每周必须完成 1 "
      "次实习工作，未达标将被直接辞退。期待你的表现！";
  static constexpr const char* REJECT_BODY =
      "同学你好，感谢你投递我司实习岗位。\n很抱歉，由于你的个人条件与岗位要求暂不匹配，本次未能录用。\n"
      "建议你提升自身属性、丰富经历后再次尝试，祝你求职顺利！";

  // init(email): the mail as it stands in the mailbox.
  EmailDetailPopup(Game& game, Value email);

  static constexpr const char* NAME = "email_detail_popup";
  std::string name() const override { return NAME; }
  std::string text() const override { return body(); }
  // "accept" for an offer, and "close".
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  bool is_offer() const;
  std::string title() const;
  std::string sender() const;
  std::string body() const;

  void on_accept_pressed();

  // The offer was accepted and the mail left the mailbox.
  Signal<> email_handled;

 private:
  void accept();
  void mark_read();

  Game& game_;
  Value email_;
};

}  // namespace veltrano
