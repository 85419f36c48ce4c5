#pragma once
// Small pieces the organisations' popups share: a layer of the card that
// holds one panel of a popup, a soft frame, a round emblem, and the brighter
// face of a button that can do more than usual.
#include <QRect>

#include "ui/theme/theme.h"

class QFrame;
class QPushButton;
class QWidget;

namespace veltrano::ui {

// A transparent layer over the whole card, beneath its heading and close button.
QWidget* panel_area(QWidget* card, const char* name, int width, int height);
QFrame* soft_frame(QWidget* parent, const QRect& geometry);
// A gold disc with a glyph, 150 px across.
QWidget* emblem_badge(QWidget* parent, theme::Glyph glyph);
// Lightens the button's face by a fifth while `on`.
void set_brightened(QPushButton* button, bool on);

}  // namespace veltrano::ui
