#pragma once
// The pieces at the top of a popup card: its heading across the card and the
// round close button in the top right corner; and the round text button of
// the page arrows.
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace veltrano::ui {

// The heading, `top` pixels below the card's top edge.
QLabel* card_title(const QString& text, QWidget* card, int card_width, int top = 52);
// Named "close"; the caller connects it.
QPushButton* card_close_button(QWidget* card, int card_width);
// A round button with a short text ("<", ">"), by name.
QPushButton* round_text_button(const QString& text, const char* name, QWidget* parent);

}  // namespace veltrano::ui
