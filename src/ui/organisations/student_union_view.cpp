/*
 * Draws the union office as three card-sized layers, built once in the constructor and then shown
 * or hidden to match the model's panel. Buttons send control names to the model, and `refresh()`
 * turns the model's state back into text, colours and visibility. The builders must run before
 * `enter()`, since the redraw uses the widgets they create. Values of a panel are read only while
 * that panel is the current one.
 */
#include "ui/organisations/student_union_view.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "game/organisations/student_union_manager.h"
#include "game/organisations/student_union_office.h"
#include "ui/framework/qt_text.h"
#include "ui/organisations/organisation_widgets.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {

constexpr int PAD = DeskPopupView::PAD;
// The usable width between the left and right padding, shared by the builders.
constexpr int INNER = StudentUnionView::WIDTH - 2 * PAD;
const QColor MET_GREEN{0x2f, 0x9e, 0x5b};
const QColor UNMET_RED{0xd0, 0x45, 0x3a};

// Puts a line break between entries but none after the last, and gives an empty string for an
// empty list.
QString joined_lines(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) out << qs(line);
  return out.join('\n');
}

// The ladder of positions, lowest first.
QString ladder() {
  QStringList names;
  // Follows the order of the `POSITIONS` table, so the table must run from lowest to highest for
  // the arrows to read correctly.
  for (const auto& position : StudentUnionManager::POSITIONS) names << qs(position.name);
  return names.join(QStringLiteral(" → "));
}

}  // namespace

StudentUnionView::StudentUnionView(ViewContext&, StudentUnionOffice& model, QWidget* parent)
    : DeskPopupView(parent, model, QSize(WIDTH, HEIGHT), QStringLiteral("学生会"), Backdrop::Closes), model_(model) {
  build_joining();
  build_member();
  build_expelled();
  enter([this] { refresh(); });
}

void StudentUnionView::build_joining() {
  // The layer starts at the card's origin and has its size, so coordinates inside it are the same
  // as card coordinates.
  joining_ = panel_area(card(), "joining_panel", WIDTH, HEIGHT);
  auto* emblem = emblem_badge(joining_, theme::Glyph::Star);
  emblem->move((WIDTH - emblem->width()) / 2, 170);
  auto* steps = theme::plain_label(ladder(), 24, false, joining_, true,
                                   QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  steps->setAlignment(Qt::AlignCenter);
  steps->setGeometry(PAD, 370, INNER, 80);
  // Left empty because both its text and its colour depend on the model; `refresh()` sets them
  // while joining is shown.
  condition_ = theme::plain_label(QString(), 34, true, joining_);
  condition_->setObjectName("condition");
  condition_->setAlignment(Qt::AlignCenter);
  condition_->setGeometry(PAD, 500, INNER, 60);
  join_ = new QPushButton(QStringLiteral("申请加入"), joining_);
  join_->setObjectName("join");
  theme::set_role(join_, "primary");
  join_->setGeometry((WIDTH - 320) / 2, HEIGHT - 200, 320, 92);
  connect(join_, &QPushButton::clicked, this, [this] { model_.press("join"); });
}

void StudentUnionView::build_member() {
  member_ = panel_area(card(), "member_panel", WIDTH, HEIGHT);
  work_count_ = theme::plain_label(QString(), 28, true, member_);
  work_count_->setObjectName("work_count");
  work_count_->setAlignment(Qt::AlignCenter);
  work_count_->setGeometry(PAD, 130, INNER, 48);

  bar_ = new QProgressBar(member_);
  bar_->setObjectName("experience_bar");
  bar_->setProperty("bar", "mood");
  bar_->setTextVisible(false);
  // Stops 170 pixels short of the padded right edge; the label takes 160 of those, which leaves a
  // gap of 10. Both are centred on the same height: 206 + 12 and 194 + 24 are each 218.
  bar_->setGeometry(PAD, 206, INNER - 170, 24);
  bar_label_ = theme::plain_label(QString(), 26, true, member_);
  bar_label_->setObjectName("experience_label");
  bar_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  bar_label_->setGeometry(WIDTH - PAD - 160, 194, 160, 48);

  auto* bonus_frame = soft_frame(member_, QRect(PAD, 270, INNER, 200));
  bonus_ = theme::plain_label(QString(), 28, false, bonus_frame, true);
  bonus_->setObjectName("bonus");
  // Coordinates are relative to the frame, not the card: 18 above, 164 of text and 18 below make
  // up its 200 pixels.
  bonus_->setGeometry(28, 18, INNER - 56, 164);
  bonus_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  auto* promotion_frame = soft_frame(member_, QRect(PAD, 496, INNER, 200));
  promotion_ = theme::plain_label(QString(), 28, false, promotion_frame, true);
  promotion_->setObjectName("promotion");
  promotion_->setGeometry(28, 18, INNER - 56, 164);
  promotion_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  work_ = new QPushButton(QStringLiteral("完成工作"), member_);
  work_->setObjectName("work");
  theme::set_role(work_, "primary");
  work_->setGeometry(PAD, HEIGHT - 170, 260, 92);
  connect(work_, &QPushButton::clicked, this, [this] { model_.press("work"); });
  promote_ = new QPushButton(QStringLiteral("晋升职位"), member_);
  promote_->setObjectName("promote");
  theme::set_role(promote_, "secondary");
  promote_->setGeometry(WIDTH - PAD - 260, HEIGHT - 170, 260, 92);
  connect(promote_, &QPushButton::clicked, this, [this] { model_.press("promote"); });
}

void StudentUnionView::build_expelled() {
  expelled_ = panel_area(card(), "expelled_panel", WIDTH, HEIGHT);
  auto* emblem = emblem_badge(expelled_, theme::Glyph::Close);
  emblem->move((WIDTH - emblem->width()) / 2, 200);
  auto* notice = soft_frame(expelled_, QRect(PAD, 420, INNER, 200));
  // The notice is constant, so `refresh()` only shows or hides this panel.
  auto* text = theme::plain_label(qs(StudentUnionOffice::EXPELLED_TEXT), 30, true, notice, true);
  text->setObjectName("expelled_text");
  text->setAlignment(Qt::AlignCenter);
  text->setGeometry(28, 20, INNER - 56, 160);
}

void StudentUnionView::refresh() {
  const StudentUnionOffice::Panel panel = model_.panel();
  // Each layer is compared with the same value, so at most one of them is visible.
  joining_->setVisible(panel == StudentUnionOffice::Panel::Joining);
  member_->setVisible(panel == StudentUnionOffice::Panel::Member);
  expelled_->setVisible(panel == StudentUnionOffice::Panel::Expelled);
  if (panel == StudentUnionOffice::Panel::Joining) {
    condition_->setText(qs(model_.condition_text()));
    condition_->setStyleSheet(
        QStringLiteral("color: %1;").arg((model_.condition_met() ? MET_GREEN : UNMET_RED).name()));
  }
  // The remaining lines concern members only. Leaving here means the hidden member widgets keep
  // their old contents until that panel is shown again.
  if (panel != StudentUnionOffice::Panel::Member) return;
  work_count_->setText(qs(model_.work_count_text()));
  // The range is set before the value because `QProgressBar` ignores a value outside its current
  // range.
  bar_->setRange(0, static_cast<int>(model_.experience_max()));
  // Experience can exceed the maximum, and an unclamped value would be ignored by the bar. For
  // example, 130 of 100 is drawn as a full bar.
  bar_->setValue(static_cast<int>(std::min(model_.experience_value(), model_.experience_max())));
  bar_label_->setText(qs(model_.experience_label()));
  bonus_->setText(joined_lines(model_.bonus_lines()));
  promotion_->setText(qs(model_.promotion_text()));
  // The position of the work button below is decided by the model's answer, not by
  // `promote_->isVisible()`, which is also false while a parent is hidden. Alone, the 260 wide
  // button lands at (640 - 260) / 2 = 190.
  promote_->setVisible(model_.promote_visible());
  // Alone at the top position, the work button sits in the middle.
  work_->move(model_.promote_visible() ? PAD : (WIDTH - work_->width()) / 2, work_->y());
  // Called on each member refresh with the current state, so the highlight is also taken off
  // again.
  set_brightened(promote_, model_.promote_highlighted());
}

}  // namespace veltrano::ui
