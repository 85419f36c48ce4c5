/*
 * Builds the heading and buttons of popup cards as children of the widget passed in, which owns
 * them; positions are fixed once from the given card width.
 */
#include "ui/widgets/card_header.h"

#include <QLabel>
#include <QPushButton>

#include "ui/theme/theme.h"

namespace veltrano::ui {

QLabel* card_title(const QString& text, QWidget* card, int card_width, int top) {
  auto* title = new QLabel(text, card);
  title->setTextFormat(Qt::PlainText);
  title->setFont(theme::font(36, true));
  title->setAlignment(Qt::AlignCenter);
  title->setGeometry(0, top, card_width, 56);
  return title;
}

QPushButton* card_close_button(QWidget* card, int card_width) {
  auto* close = new QPushButton(card);
  close->setObjectName("close");
  theme::set_role(close, "icon");
  close->setIcon(theme::icon(theme::Glyph::Close, theme::INK_SOFT, 48));
  close->setIconSize(QSize(26, 26));
  // 84 is the button's 60 plus a margin of 24, the same as above it: on a card 500 wide it spans
  // 416 to 476.
  close->setGeometry(card_width - 84, 24, 60, 60);
  return close;
}

QPushButton* round_text_button(const QString& text, const char* name, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  theme::set_role(b, "round");
  return b;
}

}  // namespace veltrano::ui
