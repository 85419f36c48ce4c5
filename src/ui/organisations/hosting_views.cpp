/*
 * Builds the popups for having no event, planning one and watching its preparation. The widgets
 * hold no game state: a press sends a control name to the model through `press()`, and `refresh()`
 * reads the model back into the labels and buttons. The control strings passed to `press()` must
 * therefore match what the model expects. Each constructor makes its widgets first and calls
 * `enter()` last, passing the redraw callback. The status view also keeps a list of student rows,
 * which it rebuilds only when the students themselves change.
 */
#include "ui/organisations/hosting_views.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "game/events/hosting_tables.h"
#include "game/organisations/hosting_screens.h"
#include "game/people/npc_screens.h"
#include "game/people/relationship_actions.h"
#include "ui/framework/qt_text.h"
#include "ui/organisations/organisation_widgets.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {

// The helper functions in this namespace are not members of a view, so they need their own name
// for the inherited padding.
constexpr int PAD = DeskPopupView::PAD;
const QColor CURRENT_ORANGE{0xf0, 0x8a, 0x24};
const QColor LATER_GREY{0xa8, 0xa0, 0xa6};
const QColor DONE_GREEN{0x2f, 0x9e, 0x5b};

// `name()` gives the colour as #rrggbb, so `CURRENT_ORANGE` becomes "color: #f08a24;".
QString colour(const QColor& c) { return QStringLiteral("color: %1;").arg(c.name()); }

QLabel* caption(const QString& text, QWidget* parent, int top) {
  auto* label = theme::plain_label(text, 26, true, parent, false, colour(theme::INK_SOFT));
  label->setGeometry(PAD, top, 400, 40);
  return label;
}

// Radio buttons read as chips: white, coral when chosen.
const QString RADIO_STYLE = QStringLiteral(
    "QPushButton { background: white; color: %1; border: 3px solid %2; padding: 0px; }"
    "QPushButton:checked { background: %3; color: white; border-color: %4; }");

}  // namespace

// --- hosting_event_empty ------------------------------------------------------------

HostingEmptyView::HostingEmptyView(ViewContext&, HostingEventEmpty& model, QWidget* parent)
    : DeskPopupView(parent, model, QSize(WIDTH, HEIGHT), QStringLiteral("校园活动"), Backdrop::Closes),
      model_(model) {
  QFrame* c = card();
  auto* emblem = emblem_badge(c, theme::Glyph::Bell);
  emblem->move((WIDTH - emblem->width()) / 2, 140);
  auto* text = theme::plain_label(qs(HostingEventEmpty::TEXT), 30, true, c, true);
  text->setObjectName("empty_text");
  text->setAlignment(Qt::AlignCenter);
  text->setGeometry(PAD, 330, WIDTH - 2 * PAD, 100);
  auto* host = new QPushButton(qs(HostingEventEmpty::HOST_TEXT), c);
  host->setObjectName("host");
  theme::set_role(host, "primary");
  host->setGeometry((WIDTH - 300) / 2, HEIGHT - 180, 300, 92);
  connect(host, &QPushButton::clicked, this, [this] { model_.press("host"); });
  // The text of this popup is fixed, so there is nothing to redraw.
  enter([] {});
}

// Presses the same control as the host button, so both routes end in one place in the model.
bool HostingEmptyView::confirm() {
  model_.press("host");
  return true;
}

// --- hosting_event_setup ------------------------------------------------------------

HostingSetupView::HostingSetupView(ViewContext&, HostingEventSetup& model, QWidget* parent)
    : DeskPopupView(parent, model, QSize(WIDTH, HEIGHT), QStringLiteral("活动策划"), Backdrop::Ignored),
      model_(model) {
  // These names serve three purposes in `radio_row()`: button text, object name and the control
  // sent to the model. Renaming an entry in the tables changes all three.
  std::vector<std::string> type_names, scale_names;
  for (const HostingType& type : HOSTING_TYPES) type_names.emplace_back(type.name);
  for (const HostingScale& scale : HOSTING_SCALES) scale_names.emplace_back(scale.name);

  caption(QStringLiteral("活动类型"), card(), 120);
  // With four columns, two rows of types end at 170 + 80 + 16 + 80 = 346, just above the next
  // caption at 370. A ninth type would start a third row at 362 and run into it.
  types_ = radio_row(type_names, 170, 4);
  caption(QStringLiteral("活动规模"), card(), 370);
  // One row of scales ends at 500, before the budget caption at 540. A fourth scale would open a
  // second row at 516 and overlap that caption.
  scales_ = radio_row(scale_names, 420, 3);
  budget_ = stepper(QStringLiteral("活动预算"), "budget", 540, "budget-", "budget+");
  headcount_ = stepper(QStringLiteral("邀请人数"), "headcount", 700, "headcount-", "headcount+");

  confirm_ = new QPushButton(QStringLiteral("确认举办"), card());
  confirm_->setObjectName("confirm");
  theme::set_role(confirm_, "primary");
  confirm_->setGeometry((WIDTH - 320) / 2, HEIGHT - 170, 320, 96);
  connect(confirm_, &QPushButton::clicked, this, [this] { model_.press("confirm"); });
  // Comes after all the widgets are made, because the callback dereferences pointers that have no
  // initial value before this constructor sets them.
  enter([this] { refresh(); });
}

std::vector<QPushButton*> HostingSetupView::radio_row(const std::vector<std::string>& names, int top, int columns) {
  const int gap = 16, inner = WIDTH - 2 * PAD, height = 80;
  // The gaps between the columns are taken off first and the rest is divided evenly. Integer
  // division may leave a few pixels unused at the right.
  const int width = (inner - (columns - 1) * gap) / columns;
  // The arguments fill the style's placeholders in order: text, border, chosen background, chosen
  // border.
  const QString style = RADIO_STYLE.arg(theme::INK.name(), theme::PAPER_EDGE.name(), theme::CORAL.name(),
                                        theme::CORAL_DARK.name());
  std::vector<QPushButton*> buttons;
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto* button = new QPushButton(qs(names[i]), card());
    button->setObjectName(qs(names[i]));
    // Qt flips a checkable button by itself on a click, before the handler runs. Since the buttons
    // are not in an exclusive group, `refresh()` has to set the checks again from the model.
    // Without it, pressing the chosen button a second time would leave it looking unchosen.
    button->setCheckable(true);
    button->setStyleSheet(style);
    theme::set_font(button, 23, true);
    // Fills left to right, then down: with four columns, index 5 gets column 1, row 1, and so sits
    // 96 pixels below `top`.
    const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    button->setGeometry(PAD + column * (width + gap), top + row * (height + gap), width, height);
    // The model decides what is chosen; a press only asks.
    connect(button, &QPushButton::clicked, this, [this, name = names[i]] {
      model_.press(name);
      refresh();
    });
    // Keeps the order of `names`, though `refresh()` finds the chosen button by its text and not
    // by its position.
    buttons.push_back(button);
  }
  return buttons;
}

QLabel* HostingSetupView::stepper(const QString& text, const char* name, int top, const char* down, const char* up) {
  caption(text, card(), top);
  // The row starts 50 pixels below the caption's top and is 96 high. A stepper at 540 thus ends at
  // 686, which leaves room for the next one at 700.
  auto* row = soft_frame(card(), QRect(PAD, top + 50, WIDTH - 2 * PAD, 96));
  // Capturing everything by reference is fine for `make` because it runs only inside this call.
  // The click handler outlives the call, so it captures `this` and its own string copy of the
  // control name.
  auto make = [&](theme::Glyph glyph, const char* control, int x) {
    auto* button = new QPushButton(row);
    button->setObjectName(control);
    theme::set_role(button, "icon");
    button->setIcon(theme::icon(glyph, theme::CORAL_DARK, 48));
    button->setIconSize(QSize(28, 28));
    button->setGeometry(x, 18, 60, 60);
    // Unlike the radio buttons, this does not call `refresh()` itself. The new figure reaches the
    // label through the callback given to `enter()`.
    connect(button, &QPushButton::clicked, this, [this, control = std::string(control)] { model_.press(control); });
  };
  make(theme::Glyph::Minus, down, 24);
  // The button is 60 wide, so 84 leaves the same 24 pixel margin at the right as the minus button
  // has at the left.
  make(theme::Glyph::Plus, up, row->width() - 84);
  auto* value = theme::plain_label(QString(), 36, true, row);
  value->setObjectName(name);
  value->setAlignment(Qt::AlignCenter);
  // Starts at 100 and stops 100 short of the right edge, which keeps the label clear of the
  // buttons, whose inner edges are 84 pixels in.
  value->setGeometry(100, 10, row->width() - 200, 76);
  return value;
}

bool HostingSetupView::confirm() {
  model_.press("confirm");
  return true;
}

// Compares by displayed text, so names must be unique within a row or two buttons would show as
// chosen. A model value that matches no name leaves the row with none chosen.
void HostingSetupView::refresh() {
  for (QPushButton* button : types_) button->setChecked(button->text() == qs(model_.type()));
  for (QPushButton* button : scales_) button->setChecked(button->text() == qs(model_.scale()));
  budget_->setText(QString::number(model_.budget()));
  headcount_->setText(QString::number(model_.headcount()));
}

// --- hosting_event_status -----------------------------------------------------------

HostingStatusView::HostingStatusView(ViewContext&, HostingEventStatus& model, QWidget* parent)
    : DeskPopupView(parent, model, QSize(WIDTH, HEIGHT), QStringLiteral("活动筹备"), Backdrop::Closes),
      model_(model) {
  QFrame* c = card();
  const int inner = WIDTH - 2 * PAD;
  info_ = theme::plain_label(QString(), 26, true, c, true);
  info_->setObjectName("info");
  info_->setAlignment(Qt::AlignCenter);
  info_->setGeometry(PAD, 124, inner, 56);

  constexpr int ROW = 60;
  auto* stages = soft_frame(c, QRect(PAD, 192, inner, 5 * ROW + 16));
  // Makes five empty pairs of labels that `refresh()` fills by index. `names_` and `states_` must
  // stay equally long and in the same order.
  for (int i = 0; i < 5; ++i) {
    auto* name = theme::plain_label(QString(), 28, true, stages);
    name->setObjectName("stage_name");
    name->setGeometry(28, 8 + i * ROW, 240, ROW);
    auto* state = theme::plain_label(QString(), 27, false, stages);
    state->setObjectName("stage_state");
    state->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    state->setGeometry(inner - 28 - 260, 8 + i * ROW, 260, ROW);
    names_.push_back(name);
    states_.push_back(state);
  }

  invitees_ = theme::plain_label(QString(), 26, false, c, true);
  invitees_->setObjectName("invitees");
  invitees_->setGeometry(PAD, 520, inner, 76);
  // The list ends at 870 and the button below starts at 894, whatever `HEIGHT` is set to, as long
  // as both offsets from the bottom are kept together.
  const QRect list_area(PAD, 604, inner, HEIGHT - 250 - 604);
  soft_frame(c, list_area);
  students_ = scroll_list(list_area.adjusted(12, 8, -12, -8), "students");
  // Covers the same area as the list; `refresh_students()` shows it when there are no candidates.
  no_students_ = empty_note(list_area, qs(NpcRelationship::EMPTY_TEXT));
  no_students_->setWordWrap(true);

  hold_ = new QPushButton(c);
  hold_->setObjectName("hold");
  theme::set_role(hold_, "primary");
  // `refresh()` changes only the button's text and tooltip, never its enabled state.
  hold_->setEnabled(false);
  hold_->setGeometry((WIDTH - 320) / 2, HEIGHT - 226, 320, 96);
  hint_ = theme::plain_label(qs(HostingEventStatus::HOLD_HINT), 24, false, c, false, colour(CURRENT_ORANGE));
  hint_->setObjectName("hint");
  hint_->setAlignment(Qt::AlignCenter);
  hint_->setGeometry(PAD, HEIGHT - 116, inner, 44);
  enter([this] { refresh(); });
}

// Also records the new button in `invite_buttons_`, so rows must be made in list order and exactly
// once per student.
QWidget* HostingStatusView::student_row(const HostingEventStatus::Candidate& student) {
  auto* row = new QWidget;
  row->setFixedHeight(72);
  auto* name = theme::plain_label(qs(student.name), 28, true, row);
  name->setObjectName("student_name");
  name->setGeometry(8, 0, 220, 72);
  auto* affection = theme::plain_label(QStringLiteral("好感 %1").arg(student.affection), 24, false, row, false,
                                       colour(QColor(QString::fromUtf8(affection_colour(student.affection)))));
  affection->setGeometry(230, 0, 140, 72);
  auto* invite = new QPushButton(row);
  invite->setObjectName(qs(HostingEventStatus::INVITE_PREFIX + student.id));
  // Positions from the right: the 24 is the list's two 12 pixel insets, and 190 leaves a 180 wide
  // button 10 pixels short of the edge.
  invite->setGeometry(WIDTH - 2 * PAD - 24 - 190, 6, 180, 60);
  connect(invite, &QPushButton::clicked, this,
          [this, control = HostingEventStatus::INVITE_PREFIX + student.id] { model_.press(control); });
  // The id is stored beside the button so that the next refresh can tell whether this row still
  // stands for the same student.
  invite_buttons_.push_back({student.id, invite});
  return row;
}

void HostingStatusView::refresh_students() {
  const auto students = model_.candidates();
  // The four-iterator form of `std::equal` also compares lengths, so a student added or removed at
  // the end counts as a change. So does a different order. A mere change of invitation state does
  // not, as only ids are compared.
  const bool same_students =
      std::equal(students.begin(), students.end(), invite_buttons_.begin(), invite_buttons_.end(),
                 [](const auto& student, const auto& shown) { return student.id == shown.first; });
  // The same students keep their rows, so the list stays where it was scrolled to.
  if (!same_students) {
    clear(students_);
    // Must go together with the rows: `student_row()` appends, so old entries would shift the
    // indices used below and point at buttons of removed rows.
    invite_buttons_.clear();
    for (const auto& student : students) students_->addWidget(student_row(student));
  }
  // By now the two lists have equal length and order, so one index serves both. Labels and roles
  // are set on kept rows too, since an invitation changes them without changing the ids. The
  // affection text is set only when a row is made.
  for (std::size_t i = 0; i < students.size(); ++i) {
    QPushButton* invite = invite_buttons_[i].second;
    invite->setText(qs(students[i].label()));
    theme::set_role(invite, students[i].state == HostingEventStatus::InviteState::Open ? "secondary" : "ghost");
  }
  no_students_->setVisible(students.empty());
}

void HostingStatusView::refresh() {
  info_->setText(qs(model_.info_text()));
  const auto rows = model_.rows();
  // Bounded by both lists: rows beyond the five label pairs are not shown, and with fewer rows the
  // remaining labels keep their previous text.
  for (std::size_t i = 0; i < rows.size() && i < states_.size(); ++i) {
    const auto& row = rows[i];
    // Any state other than `Current` or `Later` is drawn as done, so a newly added state would
    // turn green unless it gets a branch here.
    const QColor& tint = row.state == HostingEventStatus::RowState::Current ? CURRENT_ORANGE
                         : row.state == HostingEventStatus::RowState::Later ? LATER_GREY
                                                                            : DONE_GREEN;
    names_[i]->setText(qs(row.stage));
    names_[i]->setStyleSheet(colour(row.state == HostingEventStatus::RowState::Later ? LATER_GREY : theme::INK));
    states_[i]->setText(qs(row.status));
    states_[i]->setStyleSheet(colour(tint));
  }
  invitees_->setText(qs(model_.invitee_text()));
  refresh_students();
  hold_->setText(qs(model_.hold_text()));
  // An empty string removes the tooltip again when the model is not finished. The visible hint
  // below follows the same condition.
  hold_->setToolTip(model_.finished() ? qs(HostingEventStatus::HOLD_HINT) : QString());
  hint_->setVisible(model_.finished());
}

}  // namespace veltrano::ui
