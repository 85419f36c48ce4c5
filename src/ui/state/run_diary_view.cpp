/*
 * Shows the run's diary as a popup with a scrolling column. The constructor walks the model's
 * weeks in the order given, adds a heading for each and lets entry_row() build a row per entry.
 * The contents are read once, so an open popup does not follow later changes to the diary. The
 * close button, a press beside the panel and dismiss() all press "close" on the model; the view
 * does not close itself.
 */
#include "ui/state/run_diary_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

#include "game/state/run_diary_popup.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/rich_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/card_header.h"
#include "ui/widgets/popup_panel.h"

namespace veltrano::ui {

void register_run_diary_view(ViewRegistry& views) {
  views.add_view<RunDiaryPopup, RunDiaryView>(RunDiaryPopup::NAME);
}

namespace {

constexpr int PAD = 36;
constexpr int LIST_TOP = 130;
constexpr int TAG_PX = 20, TITLE_PX = 26, DETAIL_PX = 22, WEEK_PX = 24;

QColor kind_colour(DiaryKind kind) {
  // There is no default case, so a compiler that checks switches can point out a kind added later;
  // the return after the switch covers values outside the enum.
  switch (kind) {
    case DiaryKind::Action: return theme::SEA;
    case DiaryKind::Event: return theme::CORAL;
    case DiaryKind::Encounter: return theme::MOOD;
    case DiaryKind::Term: return theme::HEALTH;
    case DiaryKind::Career: return theme::FATIGUE.darker(125);
  }
  return theme::SEA;
}

// Matches the exact text. Any other grade gets the middle colour, and entry_row() does not ask for
// an empty one.
QColor grade_colour(const std::string& grade) {
  if (grade == "好") return theme::HEALTH;
  if (grade == "坏") return theme::WARNING;
  return theme::MOOD;
}

// A short text on a rounded chip of one colour.
class Chip : public QWidget {
 public:
  Chip(const QString& text, const QColor& colour, int pixel_size, QWidget* parent)
      : QWidget(parent), text_(text), colour_(colour), font_(theme::font(pixel_size, true)) {
    // Measured with the same font that paintEvent() uses, or the text would not fit the fixed
    // size. The extra 20 and 8 leave 10 pixels at each side and 4 above and below.
    const QFontMetrics metrics(font_);
    setFixedSize(metrics.horizontalAdvance(text_) + 20, metrics.height() + 8);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour_);
    p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    p.setFont(font_);
    // The pen was switched off to draw the chip without an outline, and drawText() needs one
    // again.
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, text_);
  }

 private:
  QString text_;
  QColor colour_;
  QFont font_;
};

QLabel* rich_label(const std::string& marked, int pixel_size, bool bold, const QColor& colour, QWidget* parent) {
  auto* label = new QLabel(to_rich_text(marked), parent);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  label->setFont(theme::font(pixel_size, bold));
  // The palette sets just the default colour; parts of the rich text that carry a colour of their
  // own keep it.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  // Lets a press on the text reach the widgets below, so a drag to scroll can start there too.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace

RunDiaryView::RunDiaryView(ViewContext&, RunDiaryPopup& model, QWidget* parent) : PopupView(parent), model_(model) {
  auto* panel = new PopupPanel(this, theme::Glyph::Book);
  QFrame* card = panel->card();
  card_title(qs(RunDiaryPopup::TITLE), card, WIDTH);
  auto* close = card_close_button(card, WIDTH);
  connect(close, &QPushButton::clicked, this, [this] { model_.press("close"); });

  auto* scroll = new QScrollArea(card);
  scroll->setObjectName("entries");
  // The area reaches 12 pixels past PAD on both sides, and the layout's side margins of 12 bring
  // the rows back in line: 24 + 12 = 36.
  scroll->setGeometry(PAD - 12, LIST_TOP, WIDTH - 2 * PAD + 24, HEIGHT - LIST_TOP - PAD);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setFrameShape(QFrame::NoFrame);
  // The list takes the viewport's width, so long titles wrap instead of running out sideways.
  scroll->setWidgetResizable(true);
  scroll->viewport()->setAutoFillBackground(false);
  // Both scroll bars are hidden, so dragging with the left button is set up to move the list.
  QScroller::grabGesture(scroll->viewport(), QScroller::LeftMouseButtonGesture);
  auto* list = new QWidget;
  list->setObjectName("diary_list");
  list->setAutoFillBackground(false);
  auto* layout = new QVBoxLayout(list);
  layout->setContentsMargins(12, 0, 12, 12);
  layout->setSpacing(10);

  // An empty diary gets one line of text, pushed down by 200 pixels; the loop after it then has
  // nothing to add.
  if (model_.weeks().empty()) {
    auto* empty = theme::plain_label(qs(RunDiaryPopup::EMPTY_TEXT), 28, false, list, true,
                                     QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
    empty->setObjectName("empty");
    empty->setAlignment(Qt::AlignCenter);
    layout->addSpacing(200);
    layout->addWidget(empty);
  }
  for (const RunDiaryPopup::Week& week : model_.weeks()) {
    auto* heading = theme::plain_label(qs(week.heading), WEEK_PX, true, list, false,
                                       QStringLiteral("color: %1;").arg(theme::CORAL_DARK.name()));
    heading->setObjectName("diary_week");
    layout->addSpacing(8);
    layout->addWidget(heading);
    for (const DiaryEntry& entry : week.entries) layout->addWidget(entry_row(entry, list));
  }
  // Takes up the spare height, so a short list stays at the top instead of spreading over the
  // area.
  layout->addStretch(1);
  // The scroll area takes ownership of the list, which was made without a parent. Qt requires the
  // layout to be set before this call.
  scroll->setWidget(list);

  panel->place_card(QRect((width() - WIDTH) / 2, (height() - HEIGHT) / 2 + PopupPanel::BADGE / 4, WIDTH, HEIGHT));
  set_panel(panel);
  play_entrance(panel);
}

// An entry on its soft plate: the kind's tag, the title and the grade on the
// first line, the details under them.
QWidget* RunDiaryView::entry_row(const DiaryEntry& entry, QWidget* parent) const {
  auto* row = new QFrame(parent);
  row->setObjectName("diary_entry");
  row->setProperty("panel", "soft");
  auto* grid = new QGridLayout(row);
  grid->setContentsMargins(16, 12, 16, 12);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(4);
  // Aligned to the top so that the tag stays beside the first line when the title wraps.
  grid->addWidget(new Chip(qs(diary_kind_label(entry.kind)), kind_colour(entry.kind), TAG_PX, row), 0,
                  0, Qt::AlignTop);
  auto* title = rich_label(entry.title, TITLE_PX, true, theme::INK, row);
  title->setObjectName("entry_title");
  grid->addWidget(title, 0, 1);
  if (!entry.grade.empty())
    grid->addWidget(new Chip(qs(entry.grade), grade_colour(entry.grade), TAG_PX, row), 0, 2, Qt::AlignTop);
  if (!entry.detail.empty()) {
    auto* detail = rich_label(entry.detail, DETAIL_PX, false, theme::INK_SOFT, row);
    detail->setObjectName("entry_detail");
    // Starts under the title and spans two columns, so the details may also use the width below
    // the grade.
    grid->addWidget(detail, 1, 1, 1, 2);
  }
  // The title's column gets the spare width, which pushes the grade to the right edge.
  grid->setColumnStretch(1, 1);
  return row;
}

void RunDiaryView::on_pressed(bool on_panel) {
  if (!on_panel) model_.press("close");
}

// Returns true whatever the model does with the press.
bool RunDiaryView::dismiss() {
  model_.press("close");
  return true;
}

}  // namespace veltrano::ui
