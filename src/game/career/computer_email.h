#pragma once
// The mailbox `computer_email`: the answers to the student's applications,
// oldest first, each opening its own popup, and a button that empties the
// mailbox after a confirmation.
#include "engine/ui_model.h"

#include <memory>
#include <string>
#include <vector>

namespace veltrano {

class Game;
class Global;

// Whether the mailbox holds a mail the student has not opened; a mail
// without the mark was never opened.
bool has_unread_mail(const Global& global);

class ComputerEmail : public engine::PopupModel, public std::enable_shared_from_this<ComputerEmail> {
 public:
  static constexpr const char* EMPTY_TEXT = "暂无新邮件";
  static constexpr const char* NOTHING_TO_CLEAR_TIP = "没有需要清空的邮件";
  static constexpr const char* CLEAR_QUESTION = "确定要清空所有邮件吗？此操作不可撤销";
  static constexpr const char* CLEARED_TIP = "所有邮件已清空";

  // One tile of the list.
  struct Item {
    std::string title;   // "【录用通知】" or "【面试结果】" and the company
    std::string sender;  // "发件人: %s 人事部"
    bool offer = false;  // offers are tinted green, other mails red
    std::string icon;    // "✅" or "❌"
    bool is_read = false;
  };

  explicit ComputerEmail(Game& game);

  static constexpr const char* NAME = "computer_email";
  std::string name() const override { return NAME; }
  // "mail:<index>" per mail, "clear_all", "close" (also the dimmed area).
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  const std::vector<Item>& items() const { return items_; }
  // Re-reads the mailbox of the run.
  void rebuild();
  void on_clear_all_pressed();
  // Opens the mail's popup; an accepted offer rebuilds the list.
  void on_email_selected(std::size_t index);

 private:
  Game& game_;
  std::vector<Item> items_;
};

}  // namespace veltrano
