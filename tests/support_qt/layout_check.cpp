/*
 * Paints the window once, then walks every widget below the stage and gathers one line per broken
 * layout rule. The rules are independent, so one button can be reported up to three times.
 */
#include "support_qt/layout_check.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>

#include "ui/framework/text_fitter.h"
#include "ui/theme/theme.h"

namespace veltrano::test {

namespace {

std::string describe(const QWidget* w, const char* fault) {
  // Widgets without text of their own leave this empty. A line reads like QLabel title 'Week 3'
  // 120x30 font 18: text clipped, with the text cut to 24 characters.
  QString text;
  if (auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
  return QStringLiteral("%1 %2 '%3' %4x%5 font %6: %7")
      .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(24))
      .arg(w->width())
      .arg(w->height())
      .arg(w->font().pixelSize())
      .arg(QString::fromUtf8(fault))
      .toStdString();
}

bool inside_scroll_area(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<const QScrollArea*>(p)) return true;
  return false;
}

}  // namespace

std::vector<std::string> layout_faults(TestWindow& window) {
  window.window().grab();  // paints every widget, as the player's screen would
  std::vector<std::string> out;
  QWidget* stage = window.stage();
  for (QWidget* w : stage->findChildren<QWidget*>()) {
    // Also skips children of a hidden parent, such as pages not on show.
    if (!w->isVisible()) continue;
    const bool text_widget = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w);
    if (text_widget && !ui::TextFitter::fits(w)) out.push_back(describe(w, "text clipped"));
    // Disabled buttons are exempt, as they take no press. Both sides must reach the minimum, so a
    // wide but low button still fails.
    if (qobject_cast<QAbstractButton*>(w) && w->isEnabled() &&
        (w->height() < ui::theme::MIN_TOUCH || w->width() < ui::theme::MIN_TOUCH))
      out.push_back(describe(w, "smaller than a finger"));
    // A list scrolls its rows into view; anything else must lie on the stage.
    const QRect on_stage(w->mapTo(stage, QPoint(0, 0)), w->size());
    // The whole rectangle must lie inside: on a stage 360 wide, a label at x 320 that is 50 wide
    // ends at 370 and is reported.
    if (text_widget && !inside_scroll_area(w) && !stage->rect().contains(on_stage))
      out.push_back(describe(w, "off the stage"));
  }
  return out;
}

}  // namespace veltrano::test
