/*
 * Builds a row from a course chip and two text labels, and forwards the chip's press as the row's
 * own signal. The owner fills it with show_course() and set_lines(), and reads course_name() from
 * the row that the signal carries. A press is dropped until listening_ is set, which showEvent()
 * arranges.
 */
#include "ui/academics/class_items.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

#include "ui/academics/course_item.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

ClassItems::ClassItems(QWidget* parent) : QFrame(parent) {
  setObjectName("class_items");
  setProperty("panel", "soft");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(16, 10, 20, 10);
  layout->setSpacing(16);
  item_ = new CourseItem(this);
  item_->setFixedSize(270, 64);
  attrs_ = new QLabel(this);
  attrs_->setObjectName("attr_line");
  attrs_->setFont(theme::font(24));
  attrs_->setTextFormat(Qt::PlainText);
  rating_ = new QLabel(this);
  rating_->setObjectName("rating");
  rating_->setTextFormat(Qt::PlainText);
  rating_->setFont(theme::font(24, true));
  rating_->setStyleSheet(QStringLiteral("color: %1;").arg(theme::CORAL_DARK.name()));
  rating_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  layout->addWidget(item_);
  // Both lines share what the chip leaves, so large text shrinks to fit
  // rather than pushing over the chip.
  attrs_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  rating_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // The width left beside the chip is split three to two between the labels, whatever their text.
  layout->addWidget(attrs_, 3);
  layout->addWidget(rating_, 2);
  connect(item_, &CourseItem::course_selected, this, [this] {
    if (listening_) Q_EMIT course_selected(this);
  });
}

void ClassItems::show_course(const std::string& coursename) {
  course_name_ = coursename;
  item_->show_course(coursename);
}

void ClassItems::set_lines(const std::string& attr_line, const std::string& rating) {
  attrs_->setText(qs(attr_line));
  rating_->setText(qs(rating));
}

void ClassItems::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  // The zero timer fires once control is back in the event loop, after the event that showed the
  // row. The flag is not cleared on hiding, so a row shown again listens at once.
  if (!listening_) QTimer::singleShot(0, this, [this] { listening_ = true; });
}

}  // namespace veltrano::ui
