#pragma once
// The mailbox and one opened mail.
#include <QPushButton>

#include <vector>

#include "ui/career/desk_popup_view.h"
#include "ui/framework/view_registry.h"

class QLabel;
class QVBoxLayout;

namespace veltrano {
class ComputerEmail;
class EmailDetailPopup;
}  // namespace veltrano

namespace veltrano::ui {

// The round mark of a mail: a green tick for an offer, a red cross for
// anything else (drawn, so no emoji font is needed).
class MailMark : public QWidget {
  Q_OBJECT
 public:
  MailMark(bool offer, QWidget* parent);
  bool offer() const { return offer_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool offer_;
};

// `email_item`: the mark, the tinted title and the sender; a press selects it.
class EmailItem : public QPushButton {
  Q_OBJECT
 public:
  EmailItem(const QString& title, const QString& sender, bool offer, bool read, QWidget* parent);
  QLabel* title() const { return title_; }
  QLabel* sender() const { return sender_; }

 private:
  QLabel* title_;
  QLabel* sender_;
};

class ComputerEmailView : public DeskPopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 640, HEIGHT = 1000;
  ComputerEmailView(ViewContext& ctx, ComputerEmail& model, QWidget* parent);
  const std::vector<EmailItem*>& items() const { return items_; }
  QLabel* empty_text() const { return empty_; }
  QPushButton* clear_button() const { return clear_; }

 private:
  void refresh();

  ComputerEmail& model_;
  QVBoxLayout* list_;
  QLabel* empty_;
  QPushButton* clear_;
  std::vector<EmailItem*> items_;
};

class EmailDetailView : public DeskPopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 620, HEIGHT = 860;
  EmailDetailView(ViewContext& ctx, EmailDetailPopup& model, QWidget* parent);
  QPushButton* accept_button() const { return accept_; }
  QLabel* body() const { return body_; }

 private:
  EmailDetailPopup& model_;
  QPushButton* accept_;
  QLabel* body_;
};

}  // namespace veltrano::ui
