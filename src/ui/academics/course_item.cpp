/*
 * Draws the course chip and reports its press with the chip itself as argument, so one handler can
 * serve many chips and read course_name() from the sender. The look is a style sheet rebuilt
 * whenever the disabled state is set.
 */
#include "ui/academics/course_item.h"

#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {

// QColor::darker takes the divisor in percent: 100 / 82 of it leaves 82 %.
constexpr int DARKER_FACTOR = 100 * 100 / CourseItem::DIM_PERCENT;

// The disabled rule repeats the normal face, so a disabled chip looks different only through the
// dimmed tones. DARKER_FACTOR comes to 121, as the division drops the fraction.
QString chip_style(bool dim) {
  auto tone = [dim](const QColor& c) { return (dim ? c.darker(DARKER_FACTOR) : c).name(); };
  const QString face = QStringLiteral("background: %1; color: %2; border: 3px solid %3; border-radius: 20px;"
                                      " padding: 4px 10px;")
                           .arg(tone(theme::PAPER), tone(theme::INK), tone(theme::PAPER_EDGE));
  return QStringLiteral("QPushButton { %1 } QPushButton:disabled { %1 } QPushButton:pressed { background: %2; }")
      .arg(face, tone(theme::PAPER_EDGE));
}

void dress(QPushButton* chip, bool dim) {
  chip->setStyleSheet(chip_style(dim));
  theme::set_font(chip, 24, true);
}

}  // namespace

CourseItem::CourseItem(QWidget* parent) : QPushButton(parent) {
  setObjectName("course_item");
  setMinimumHeight(theme::MIN_TOUCH);
  dress(this, false);
  connect(this, &QPushButton::clicked, this, [this] { Q_EMIT course_selected(this); });
}

void CourseItem::show_course(const std::string& coursename) {
  course_name_ = coursename;
  setText(qs(coursename));
}

void CourseItem::set_disabled_style(bool is_disabled) {
  dimmed_ = is_disabled;
  // A disabled button emits no clicked signal, so a dimmed chip sends no course_selected either.
  setEnabled(!is_disabled);
  dress(this, is_disabled);
}

}  // namespace veltrano::ui
