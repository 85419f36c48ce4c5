/*
 * Makes the shared building blocks of the organisations' popups. The makers parent each new widget
 * to the one passed in, so Qt deletes it with that parent and callers only borrow the pointer.
 */
#include "ui/organisations/organisation_widgets.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace veltrano::ui {

namespace {
constexpr int EMBLEM = 150;
}

QWidget* panel_area(QWidget* card, const char* name, int width, int height) {
  auto* area = new QWidget(card);
  area->setObjectName(name);
  area->setGeometry(0, 0, width, height);
  // A new child is stacked above its siblings; lowering it stops this card-sized layer from
  // covering the close button and taking its clicks.
  area->lower();
  return area;
}

QFrame* soft_frame(QWidget* parent, const QRect& geometry) {
  auto* frame = new QFrame(parent);
  frame->setProperty("panel", "soft");
  frame->setGeometry(geometry);
  return frame;
}

QWidget* emblem_badge(QWidget* parent, theme::Glyph glyph) {
  auto* badge = new QLabel(parent);
  badge->setFixedSize(EMBLEM, EMBLEM);
  badge->setAlignment(Qt::AlignCenter);
  badge->setStyleSheet(QStringLiteral("background: %1; border: 6px solid %2; border-radius: %3px;")
                           .arg(theme::GOLD.name(), theme::PAPER_EDGE.name())
                           .arg(EMBLEM / 2));
  badge->setPixmap(theme::icon(glyph, theme::CORAL_DARK, 96).pixmap(88, 88));
  return badge;
}

void set_brightened(QPushButton* button, bool on) {
  if (!on) {
    // Clearing the button's own sheet lets inherited styling show again.
    button->setStyleSheet(QString());
    return;
  }
  const QColor face = theme::SEA.lighter(120);
  button->setStyleSheet(QStringLiteral("QPushButton { background: %1; border-bottom: 5px solid %2; }")
                            .arg(face.name(), theme::SEA.name()));
}

}  // namespace veltrano::ui
