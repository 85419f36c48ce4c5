/*
 * Builds the mailbox popup and the popup for a single mail. The mailbox rebuilds its rows from the
 * model on each refresh and reports a pressed row by index, while the single mail is read from its
 * model once, during construction. Both leave every decision to the model: the widgets only
 * forward presses and show or hide themselves by what the model says. Offer or rejection is told
 * by colour and mark alike.
 */
#include "ui/career/mail_views.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "game/career/computer_email.h"
#include "game/career/email_detail_popup.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {

constexpr int PAD = DeskPopupView::PAD;
const QColor OFFER_GREEN{0x2f, 0x9e, 0x5b};
const QColor REJECT_RED{0xd0, 0x45, 0x3a};
constexpr int MARK = 56, ITEM_HEIGHT = 112;

// Makes a label that lets the mouse through, so a press on the text reaches the widget below it,
// such as the EmailItem button. Plain text keeps markup in a mail from being interpreted.
QLabel* passive_label(const QString& text, QWidget* parent, int size, bool bold) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(theme::font(size, bold));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace

// --- mark and item ------------------------------------------------------------------

MailMark::MailMark(bool offer, QWidget* parent) : QWidget(parent), offer_(offer) {
  setFixedSize(MARK, MARK);
  // Without this the mark would swallow presses meant for the mail button it sits on.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MailMark::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(offer_ ? OFFER_GREEN : REJECT_RED);
  p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 14, 14);
  // The symbol is drawn with a pen set only after the background, which is filled without an
  // outline.
  QPen pen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  const qreal s = width();
  if (offer_) {
    // The points are fractions of the width, so the tick scales with the mark. At 56 pixels it
    // runs from about (15, 29) down to (25, 39) and up to (43, 18).
    p.drawPolyline(QPolygonF{QPointF(s * 0.26, s * 0.52), QPointF(s * 0.44, s * 0.70), QPointF(s * 0.76, s * 0.32)});
  } else {
    p.drawLine(QPointF(s * 0.31, s * 0.31), QPointF(s * 0.69, s * 0.69));
    p.drawLine(QPointF(s * 0.69, s * 0.31), QPointF(s * 0.31, s * 0.69));
  }
}

EmailItem::EmailItem(const QString& title, const QString& sender, bool offer, bool read, QWidget* parent)
    : QPushButton(parent) {
  setObjectName("email_item");
  // The style sheet below reaches the same 112 as 106 of content plus a 3 pixel border above and
  // below.
  setFixedHeight(ITEM_HEIGHT);
  // A read mail sits on a paler card.
  // The style sheet's height wins over a fixed height, so the item's own
  // sheet states it (the border is part of it).
  setStyleSheet(QStringLiteral("QPushButton#email_item { background: %1; border: 3px solid %2; border-radius: 22px;"
                               " padding: 0px; min-height: %3px; max-height: %3px; }"
                               "QPushButton#email_item:pressed { background: %2; }")
                    .arg(read ? QStringLiteral("#f7f3ee") : QStringLiteral("white"), theme::PAPER_EDGE.name())
                    .arg(ITEM_HEIGHT - 6));
  auto* mark = new MailMark(offer, this);
  // The mark is centred at y 28 and covers x 22 to 78, which leaves a gap of 18 before the texts
  // at 96.
  mark->move(22, (ITEM_HEIGHT - MARK) / 2);
  title_ = passive_label(title, this, 27, true);
  title_->setObjectName("email_title");
  title_->setStyleSheet(QStringLiteral("color: %1;").arg((offer ? OFFER_GREEN : REJECT_RED).name()));
  title_->setGeometry(96, 16, 440, 42);
  sender_ = passive_label(sender, this, 22, false);
  sender_->setObjectName("email_sender");
  sender_->setStyleSheet(QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  sender_->setGeometry(96, 60, 440, 34);
}

// --- mailbox ------------------------------------------------------------------------

ComputerEmailView::ComputerEmailView(ViewContext&, ComputerEmail& model, QWidget* parent)
    : DeskPopupView(parent, model, QSize(WIDTH, HEIGHT), QStringLiteral("邮件"), Backdrop::Closes), model_(model) {
  // The area ends at y 850 and the clear button starts at 882, so the list never runs under the
  // button.
  const QRect area(PAD - 8, HEADING_BOTTOM, WIDTH - 2 * PAD + 16, HEIGHT - HEADING_BOTTOM - 150);
  list_ = scroll_list(area, "mails");
  // The note takes the same rectangle as the list; refresh shows it only when there are no mails.
  empty_ = empty_note(area, qs(ComputerEmail::EMPTY_TEXT));
  clear_ = new QPushButton(QStringLiteral("清空邮件"), card());
  clear_->setObjectName("clear_all");
  theme::set_role(clear_, "ghost");
  clear_->setGeometry((WIDTH - 280) / 2, HEIGHT - 118, 280, 78);
  connect(clear_, &QPushButton::clicked, this, [this] { model_.on_clear_all_pressed(); });
  enter([this] { refresh(); });
}

void ComputerEmailView::refresh() {
  clear(list_);
  items_.clear();
  const auto& mails = model_.items();
  for (std::size_t i = 0; i < mails.size(); ++i) {
    auto* item = new EmailItem(qs(mails[i].title), qs(mails[i].sender), mails[i].offer, mails[i].is_read, nullptr);
    // The index is only right while the rows match the model's items, which is why refresh
    // rebuilds the whole list instead of patching single rows.
    connect(item, &QPushButton::clicked, this, [this, i] { model_.on_email_selected(i); });
    list_->addWidget(item);
    items_.push_back(item);
  }
  empty_->setVisible(mails.empty());
}

// --- one mail -----------------------------------------------------------------------

EmailDetailView::EmailDetailView(ViewContext&, EmailDetailPopup& model, QWidget* parent)
    : DeskPopupView(parent, model, QSize(WIDTH, HEIGHT), qs(model.title()), Backdrop::Ignored), model_(model) {
  QFrame* c = card();
  auto* sender = passive_label(qs(model.sender()), c, 24, false);
  sender->setObjectName("sender");
  sender->setStyleSheet(QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  sender->setAlignment(Qt::AlignCenter);
  sender->setGeometry(PAD, 96, WIDTH - 2 * PAD, 36);

  auto* paper = new QFrame(c);
  paper->setProperty("panel", "soft");
  paper->setGeometry(PAD, 150, WIDTH - 2 * PAD, HEIGHT - 150 - 150);
  body_ = passive_label(qs(model.body()), paper, 26, false);
  body_->setObjectName("body");
  body_->setWordWrap(true);
  body_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // setGeometry takes effect at once, so the paper's size can be used here: 540 by 560 leaves 492
  // by 516 for the body. There is no scroll area, so the wrapped text has to fit that space.
  body_->setGeometry(24, 22, paper->width() - 48, paper->height() - 44);

  accept_ = new QPushButton(qs(EmailDetailPopup::ACCEPT_TEXT), c);
  accept_->setObjectName("accept");
  theme::set_role(accept_, "primary");
  accept_->setGeometry((WIDTH - 300) / 2, HEIGHT - 118, 300, 82);
  // Decided once, since nothing here changes the visibility after construction.
  accept_->setVisible(model.is_offer());
  connect(accept_, &QPushButton::clicked, this, [this] { model_.on_accept_pressed(); });
  // The empty callback means a change of the model redraws nothing; the popup still needs enter
  // for its entrance.
  enter([] {});
}

}  // namespace veltrano::ui
