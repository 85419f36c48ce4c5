/*
 * Holds a card and, if asked for, a round badge half above it, both children of one widget so that
 * they move together.
 */
#include "ui/widgets/popup_panel.h"

#include <QLabel>

namespace veltrano::ui {

PopupPanel::PopupPanel(QWidget* parent, std::optional<theme::Glyph> badge) : QWidget(parent) {
  card_ = new QFrame(this);
  card_->setProperty("panel", "card");
  if (!badge) return;
  auto* label = new QLabel(this);
  // Clicks on the badge go through to what lies beneath.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setAlignment(Qt::AlignCenter);
  label->setPixmap(theme::icon(*badge, Qt::white, 44).pixmap(44, 44));
  label->setStyleSheet(QStringLiteral("background: %1; border: 5px solid white; border-radius: %2px;")
                           .arg(theme::GOLD.name())
                           .arg(BADGE / 2));
  badge_ = label;
}

void PopupPanel::place_card(const QRect& rect) {
  // The panel grows upwards by half the badge while the card stays exactly at `rect`: for y 100
  // and height 400 the panel starts at 62 with height 438, and the card sits 38 down inside it.
  const int over = badge_ ? BADGE / 2 : 0;
  setGeometry(rect.x(), rect.y() - over, rect.width(), rect.height() + over);
  card_->setGeometry(0, over, rect.width(), rect.height());
  if (badge_) {
    badge_->setGeometry((rect.width() - BADGE) / 2, 0, BADGE, BADGE);
    badge_->raise();
  }
}

}  // namespace veltrano::ui
