/*
 * Draws the course selection and class popups from their models. Both views build their fixed
 * parts first and hand refresh() to enter(), and each refresh replaces the chips or rows with new
 * ones read from the model. Presses go straight to the model with the course name taken from the
 * pressed widget; the views decide nothing about what may be chosen. Old widgets are hidden now
 * and deleted later, because a refresh can start inside a press on one of them.
 */
#include "ui/academics/course_views.h"

#include <QLabel>
#include <QPushButton>

#include "game/academics/course_select.h"
#include "game/academics/have_class_screen.h"
#include "ui/academics/class_items.h"
#include "ui/academics/course_item.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/card_header.h"

namespace veltrano::ui {

void register_course_views(ViewRegistry& views) {
  views.add_view<CourseSelect, CourseSelectView>(CourseSelect::NAME);
  views.add_view<HaveClass, HaveClassView>(HaveClass::NAME);
}

namespace {

constexpr int PAD = DeskPopupView::PAD;
constexpr int COLUMNS = 2;
constexpr int GRID_INSET = 14, CHIP_GAP_X = 14, CHIP_GAP_Y = 6, CHIP_H = 50;
// What is left of the card after the padding, the area's insets and the gap between columns,
// shared by the columns.
constexpr int CHIP_W = (CourseSelectView::WIDTH - 2 * PAD - 2 * GRID_INSET - CHIP_GAP_X) / COLUMNS;
constexpr int PAGE_TOP = 120;
// Rounded up, so an odd count still gets a row for its last chip: 5 chips in 2 columns need (5 +
// 1) / 2 = 3 rows.
constexpr int PAGE_ROWS = (CourseSelect::PAGE_SIZE + COLUMNS - 1) / COLUMNS;
constexpr int PAGE_HEIGHT = PAGE_ROWS * (CHIP_H + CHIP_GAP_Y) - CHIP_GAP_Y + 2 * GRID_INSET;
constexpr int ARROWS_TOP = PAGE_TOP + PAGE_HEIGHT + 12;
constexpr int CHOSEN_CAPTION_TOP = ARROWS_TOP + 60;
constexpr int CHOSEN_TOP = CHOSEN_CAPTION_TOP + 42;
constexpr int CHOSEN_ROWS = 3;
// Each row brings a gap, so the one after the last row is taken off: 3 * 56 - 6 + 2 * 14 = 190.
// Three rows of two hold the five chosen courses.
constexpr int CHOSEN_HEIGHT = CHOSEN_ROWS * (CHIP_H + CHIP_GAP_Y) - CHIP_GAP_Y + 2 * GRID_INSET;

QLabel* caption(const QString& text, QWidget* parent, int y) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(theme::font(26, true));
  label->setStyleSheet(QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  label->setGeometry(PAD + 6, y, 400, 40);
  return label;
}

QWidget* chip_area(QWidget* parent, int y, int height) {
  auto* area = new QFrame(parent);
  area->setProperty("panel", "soft");
  area->setGeometry(PAD, y, CourseSelectView::WIDTH - 2 * PAD, height);
  return area;
}

}  // namespace

// --- course selection ---------------------------------------------------------------

CourseSelectView::CourseSelectView(ViewContext&, CourseSelect& model, QWidget* parent)
    : DeskPopupView(parent, model, QSize(WIDTH, HEIGHT), QStringLiteral("选课"), Backdrop::Ignored), model_(model) {
  QFrame* c = card();
  page_area_ = chip_area(c, PAGE_TOP, PAGE_HEIGHT);
  page_area_->setObjectName("offered");

  previous_ = round_text_button(QStringLiteral("‹"), "previous", c);
  previous_->setGeometry(WIDTH / 2 - 110, ARROWS_TOP, 48, 48);
  page_ = new QLabel(c);
  page_->setObjectName("page");
  page_->setTextFormat(Qt::PlainText);
  page_->setAlignment(Qt::AlignCenter);
  page_->setGeometry(WIDTH / 2 - 50, ARROWS_TOP, 100, 48);
  next_ = round_text_button(QStringLiteral("›"), "next", c);
  next_->setGeometry(WIDTH / 2 + 62, ARROWS_TOP, 48, 48);
  connect(previous_, &QPushButton::clicked, this, [this] { model_.on_prev_pressed(); });
  connect(next_, &QPushButton::clicked, this, [this] { model_.on_next_pressed(); });

  caption(QStringLiteral("已选课程（点击可退选）"), c, CHOSEN_CAPTION_TOP);
  chosen_area_ = chip_area(c, CHOSEN_TOP, CHOSEN_HEIGHT);
  chosen_area_->setObjectName("chosen");

  credits_ = new QLabel(c);
  credits_->setObjectName("credits");
  credits_->setTextFormat(Qt::PlainText);
  credits_->setFont(theme::font(30, true));
  credits_->setAlignment(Qt::AlignCenter);
  credits_->setGeometry(PAD, CHOSEN_TOP + CHOSEN_HEIGHT + 14, WIDTH - 2 * PAD, 48);

  confirm_ = new QPushButton(qs(CourseSelect::CONFIRM_CAPTION), c);
  confirm_->setObjectName("confirm");
  theme::set_role(confirm_, "primary");
  confirm_->setGeometry((WIDTH - 320) / 2, HEIGHT - 118, 320, 82);
  connect(confirm_, &QPushButton::clicked, this, [this] { model_.on_confirm_pressed(); });

  // Comes last, since refresh() uses the widgets and areas made above.
  enter([this] { refresh(); });
}

std::vector<CourseItem*> CourseSelectView::rebuild(std::vector<CourseItem*>& items, QWidget* area,
                                                   const std::vector<std::string>& names) {
  for (CourseItem* item : items) {
    // Deletion waits for the event loop, so the old chip is hidden at once or it would lie among
    // the new ones. The wait also keeps the pressed chip and its name alive until its signal
    // handlers have returned.
    item->hide();
    item->deleteLater();  // it may be the chip being pressed
  }
  items.clear();
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto* item = new CourseItem(area);
    item->show_course(names[i]);
    // Fills row by row: index 3 lands in column 1, row 1, at y = 14 + 56 = 70 inside the area.
    const int col = static_cast<int>(i) % COLUMNS, row = static_cast<int>(i) / COLUMNS;
    item->setGeometry(GRID_INSET + col * (CHIP_W + CHIP_GAP_X), GRID_INSET + row * (CHIP_H + CHIP_GAP_Y), CHIP_W, CHIP_H);
    item->show();
    items.push_back(item);
  }
  return items;
}

void CourseSelectView::refresh() {
  std::vector<std::string> names;
  const auto page = model_.page_items();
  for (const auto& entry : page) names.push_back(entry.course_name);
  rebuild(page_items_, page_area_, names);
  // rebuild() keeps the order of the names, so chip i belongs to page entry i. The chips are new,
  // so each is connected exactly once.
  for (std::size_t i = 0; i < page.size(); ++i) {
    page_items_[i]->set_disabled_style(page[i].disabled);
    connect(page_items_[i], &CourseItem::course_selected, this,
            [this](CourseItem* item) { model_.on_course_selected(item->course_name()); });
  }
  // Chosen chips stay enabled, because pressing one is how the player takes the course back.
  for (CourseItem* item : rebuild(chosen_items_, chosen_area_, model_.chosen()))
    connect(item, &CourseItem::course_selected, this,
            [this](CourseItem* chip) { model_.on_chosen_pressed(chip->course_name()); });

  credits_->setText(qs(model_.credit_text()));
  previous_->setEnabled(model_.prev_enabled());
  next_->setEnabled(model_.next_enabled());
  page_->setVisible(model_.page_count() > 1);
  // The model's page starts at 0 and the player's at 1.
  page_->setText(QStringLiteral("%1/%2").arg(model_.page() + 1).arg(model_.page_count()));
  confirm_->setEnabled(model_.confirm_enabled());
}

// --- class screen -------------------------------------------------------------------

HaveClassView::HaveClassView(ViewContext&, HaveClass& model, QWidget* parent)
    : DeskPopupView(parent, model,
                    QSize(WIDTH, DeskPopupView::HEADING_BOTTOM + 5 * (ROW_HEIGHT + ROW_GAP) + PAD),
                    qs(HaveClass::TITLE), Backdrop::Ignored),
      model_(model) {
  // The card's height was fixed for five rows when the base was built; refresh() fills in the rows
  // but does not resize it.
  enter([this] { refresh(); });
}

void HaveClassView::refresh() {
  // Hidden first and deleted later for the same reason as the chips: the press may come from one
  // of these rows.
  for (ClassItems* row : rows_) {
    row->hide();
    row->deleteLater();
  }
  rows_.clear();
  int y = HEADING_BOTTOM;
  for (const HaveClass::Row& data : model_.rows()) {
    auto* row = new ClassItems(card());
    // Rows reach 12 past the padding on both sides, hence 24 more in width.
    row->setGeometry(PAD - 12, y, WIDTH - 2 * PAD + 24, ROW_HEIGHT);
    if (data.known) {
      row->show_course(data.course_name);
      row->set_lines(data.attr_line, data.rating);
      connect(row, &ClassItems::course_selected, this,
              [this](ClassItems* pressed) { model_.on_course_pressed(pressed->course_name()); });
    } else {
      // An unknown course keeps its place in the column but has an empty, disabled chip and no
      // connection to the model.
      row->course_item()->setEnabled(false);
    }
    // Showing the row also starts its wait before it accepts presses, so rows made by a refresh go
    // through that wait again.
    row->show();
    rows_.push_back(row);
    y += ROW_HEIGHT + ROW_GAP;
  }
}

}  // namespace veltrano::ui
