/*
 * Walks the player through the end-of-term summary, one page of content at a time. The model holds
 * the current step; the next button presses the model, and the callback given to ModelLink runs
 * refresh(). That updates the button and the step dots, and calls show_step() only when the step
 * has changed, which throws away the old page and lets one of the build functions fill a new one.
 * The small painted widgets are private to this code and draw from their size and a single value
 * at most.
 */
#include "ui/academics/term_summary_view.h"

#include <QAbstractAnimation>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "game/academics/term_summary.h"
#include "ui/framework/popup_view.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

void register_term_summary_view(ViewRegistry& views) {
  views.add_view<TermSummary, TermSummaryView>(TermSummary::NAME);
}

namespace {

constexpr int WIDTH = 720;
constexpr int MARGIN = 40;
// Must match the number of steps handled in show_step(); the dots are numbered from 1.
constexpr int STEPS = 4;
const QColor RAISED{0xa1, 0x35, 0x37};
const QColor OTHER{0x37, 0x49, 0x61};
const QColor PASS{0x5c, 0xc2, 0x7a};
const QColor HIGHLIGHT{0xff, 0xe9, 0xb8};

// Four dots joined by a line: done, current and coming steps.
class StepDots : public QWidget {
 public:
  using QWidget::QWidget;
  void set_step(int step) {
    step_ = step;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The current dot is drawn larger; the ends leave room for it.
    const qreal r = 13, end = r + 4, gap = (width() - 2 * end) / (STEPS - 1), y = height() / 2.0;
    p.setPen(QPen(QColor(61, 53, 80, 40), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(end, y), QPointF(width() - end, y));
    p.setPen(Qt::NoPen);
    for (int i = 1; i <= STEPS; ++i) {
      const QPointF c(end + (i - 1) * gap, y);
      p.setBrush(i < step_ ? theme::SEA : i == step_ ? theme::CORAL : QColor(0xe4, 0xde, 0xd6));
      p.drawEllipse(c, i == step_ ? r + 3 : r, i == step_ ? r + 3 : r);
    }
  }

 private:
  int step_ = 1;
};

// The exam paper with its red mark.
class ExamPaper : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Starts 20 down because the red circle rises above the sheet: its centre is 28 below the
    // sheet's top and its radius 36, so it reaches y 12. The shadow ends at 260, within the 280
    // height given by build_intro().
    const QRectF sheet(width() / 2.0 - 90, 20, 180, 230);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(61, 53, 80, 30));
    p.drawRoundedRect(sheet.translated(8, 10), 16, 16);
    p.setBrush(Qt::white);
    p.setPen(QPen(theme::PAPER_EDGE, 4));
    p.drawRoundedRect(sheet, 16, 16);
    p.setPen(QPen(QColor(61, 53, 80, 60), 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
      const qreal y = sheet.top() + 58 + i * 34;
      p.drawLine(QPointF(sheet.left() + 28, y), QPointF(sheet.right() - (i % 2 ? 60 : 28), y));
    }
    p.setPen(QPen(theme::CORAL, 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(sheet.right() - 18, sheet.top() + 28), 36, 36);
    p.setFont(theme::font(34, true));
    p.setPen(theme::CORAL);
    // The text box is the square around the circle, 36 each way from its centre, so the mark sits
    // in the middle of it.
    p.drawText(QRectF(sheet.right() - 54, sheet.top() - 8, 72, 72), Qt::AlignCenter, QStringLiteral("A+"));
  }
};

// A score as a filled bar out of 100.
class ScoreBar : public QWidget {
 public:
  // Wide enough to read even beside a long course name in large text.
  ScoreBar(long long score, QWidget* parent) : QWidget(parent), score_(score) { setMinimumSize(120, 22); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF bar(0, (height() - 22) / 2.0, width(), 22);
    p.setBrush(QColor(61, 53, 80, 28));
    p.drawRoundedRect(bar, 11, 11);
    // Scores outside 0 to 100 are drawn as an empty or a full bar. In a bar 300 wide, a score of
    // 50 fills 150.
    const qreal filled = bar.width() * std::clamp<long long>(score_, 0, 100) / 100.0;
    // Without this return a score of 0 would still get the minimum width applied below.
    if (filled <= 0) return;
    p.setBrush(score_ >= 60 ? PASS : theme::CORAL);
    // At least 22 wide, twice the corner radius, so a low score still has round ends: a score of 3
    // in a bar 300 wide gives 9 and is drawn as 22.
    p.drawRoundedRect(QRectF(bar.left(), bar.top(), std::max<qreal>(filled, 22), bar.height()), 11, 11);
  }

 private:
  long long score_;
};

}  // namespace

TermSummaryView::TermSummaryView(ViewContext&, TermSummary& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName(TermSummary::NAME);
  // Positions are fixed for a 720 by 1280 view: header from y 40 to 190, card from 220 to 1100,
  // button from 1140 to 1240.
  setGeometry(0, 0, WIDTH, 1280);

  auto* header = new QFrame(this);
  header->setProperty("panel", "soft");
  header->setGeometry(MARGIN, 40, WIDTH - 2 * MARGIN, 150);
  auto* title = theme::plain_label(QStringLiteral("期末总结"), 44, true, header, false);
  title->setGeometry(36, 22, 320, 64);
  auto* term = theme::plain_label(qs(model_.semester_name()), 26, true, header, false,
                          QStringLiteral("background: %1; color: white; border-radius: 20px;").arg(theme::CORAL.name()));
  term->setObjectName("semester");
  term->setAlignment(Qt::AlignCenter);
  term->setGeometry(36, 94, 130, 40);
  // With no semester name the label would show as an empty coloured pill, so it is hidden.
  term->setVisible(!model_.semester_name().empty());

  dots_ = new StepDots(header);
  dots_->setGeometry(header->width() - 300, 58, 260, 40);

  card_ = new QFrame(this);
  card_->setProperty("panel", "card");
  card_->setGeometry(MARGIN, 220, WIDTH - 2 * MARGIN, 880);

  next_ = new QPushButton(this);
  next_->setObjectName("next");
  theme::set_role(next_, "primary");
  next_->setGeometry(150, 1140, 420, 100);
  connect(next_, &QPushButton::clicked, this, [this] { model_.press("next"); });

  // The first refresh() is called by hand, after the dots, card and button it uses have been made.
  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  refresh();
}

TermSummaryView::~TermSummaryView() = default;

void TermSummaryView::refresh() {
  next_->setText(qs(model_.button_text()));
  // The button can be pressed only while the model offers some control.
  next_->setEnabled(!model_.controls().empty());
  // The cast holds because the constructor puts a StepDots in dots_ and nothing here replaces it.
  static_cast<StepDots*>(dots_)->set_step(static_cast<int>(model_.step()));
  // A change within the same step leaves the page alone, so it is not rebuilt and does not fade in
  // again.
  if (shown_step_ != static_cast<int>(model_.step())) show_step();
}

void TermSummaryView::show_step() {
  shown_step_ = static_cast<int>(model_.step());
  // Takes the old page's labels and bars with it, as they are its descendants. The next button is
  // a child of the view, not of the page, so a press on it can safely lead here.
  delete content_;
  content_ = new QWidget(card_);
  content_->setObjectName(QStringLiteral("step_%1").arg(shown_step_));
  // The card is 640 by 880, so the page is 568 by 808; the build functions place their widgets
  // within that.
  content_->setGeometry(card_->rect().adjusted(36, 36, -36, -36));
  switch (model_.step()) {
    case TermSummary::Step::Intro: build_intro(content_); break;
    case TermSummary::Step::Scores: build_scores(content_); break;
    case TermSummary::Step::Ranking: build_ranking(content_); break;
    case TermSummary::Step::Growth: build_growth(content_); break;
  }
  // The page is added when the card may already be on screen, where a new child stays hidden until
  // shown.
  content_->show();
  fade_in(content_, CONTENT_FADE_MS)->start(QAbstractAnimation::DeleteWhenStopped);
}

void TermSummaryView::build_intro(QWidget* card) {
  auto* paper = new ExamPaper(card);
  paper->setGeometry(0, 170, card->width(), 280);
  auto* text = theme::plain_label(qs(TermSummary::INTRO_TEXT), 40, true, card, false);
  text->setObjectName("intro");
  text->setAlignment(Qt::AlignCenter);
  text->setGeometry(0, 500, card->width(), 70);
}

void TermSummaryView::build_scores(QWidget* card) {
  auto* caption = theme::plain_label(QStringLiteral("期末考试成绩"), 34, true, card, false);
  caption->setGeometry(0, 0, card->width(), 56);
  auto* rows = new QWidget(card);
  rows->setGeometry(0, 90, card->width(), card->height() - 90);
  auto* layout = new QGridLayout(rows);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setVerticalSpacing(34);
  layout->setHorizontalSpacing(24);
  // The bars' column takes the spare width, so the bars start at one x and end at the right edge.
  layout->setColumnStretch(1, 1);
  int row = 0;
  for (const std::string& line : model_.score_lines()) {
    auto* label = theme::plain_label(qs(line), 30, false, rows, false);
    label->setObjectName("score_line");
    layout->addWidget(label, row, 0);
    // Line and score are paired by position: course_scores() must hold an entry for each line of
    // score_lines(), in the same order.
    layout->addWidget(new ScoreBar(model_.course_scores()[row].score, rows), row, 1);
    ++row;
  }
  // The empty row after the last one takes the spare height, which keeps the scores together at
  // the top.
  layout->setRowStretch(row, 1);
}

void TermSummaryView::build_ranking(QWidget* card) {
  auto* caption = theme::plain_label(QStringLiteral("班级排名"), 34, true, card, false);
  caption->setGeometry(0, 0, card->width(), 56);
  int y = 90;
  for (const TermSummary::Line& line : model_.ranking_lines()) {
    const QString look = line.marked ? QStringLiteral("background: %1; border-radius: 18px; color: %2;")
                                           .arg(HIGHLIGHT.name(), RAISED.name())
                                     : QStringLiteral("background: rgba(61,53,80,14); border-radius: 18px;");
    auto* row = theme::plain_label(qs(line.text), 30, line.marked, card, false, look);
    row->setObjectName(line.marked ? "my_line" : "ranking_line");
    row->setContentsMargins(24, 0, 24, 0);
    row->setGeometry(0, y, card->width(), 76);
    // Rows are 76 high with 20 between. Six lines end at 90 + 6 * 96 - 20 = 646, above the rank
    // pill, which starts at 808 - 110 = 698.
    y += 96;
  }
  auto* mine = theme::plain_label(qs(model_.my_rank_text()), 34, true, card, false,
                          QStringLiteral("background: %1; color: white; border-radius: 30px;").arg(theme::SEA.name()));
  mine->setObjectName("my_rank");
  mine->setAlignment(Qt::AlignCenter);
  // As wide as its text needs, with the class size after the place.
  const int mine_width = std::min(card->width(), mine->sizeHint().width() + 64);
  mine->setGeometry((card->width() - mine_width) / 2, card->height() - 110, mine_width, 72);
}

void TermSummaryView::build_growth(QWidget* card) {
  auto* credits = theme::plain_label(qs(model_.credit_line()), 38, true, card, false,
                             QStringLiteral("background: %1; border-radius: 28px;").arg(theme::GOLD.name()));
  credits->setObjectName("credit_line");
  credits->setAlignment(Qt::AlignCenter);
  credits->setGeometry((card->width() - 360) / 2, 0, 360, 72);

  auto* grid = new QWidget(card);
  grid->setGeometry(0, 110, card->width(), card->height() - 110);
  auto* layout = new QGridLayout(grid);
  layout->setContentsMargins(10, 0, 10, 0);
  layout->setHorizontalSpacing(30);
  layout->setVerticalSpacing(12);
  const auto lines = model_.growth_lines();
  // Half the lines, rounded up, so the left column gets the odd one.
  const int rows = static_cast<int>((lines.size() + 1) / 2);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto* label = theme::plain_label(qs(lines[i].text), 30, lines[i].marked, grid, false,
                             QStringLiteral("color: %1;").arg((lines[i].marked ? RAISED : OTHER).name()));
    label->setObjectName("growth_line");
    // Fills the left column downwards before the right one. With 5 lines there are 3 rows, so
    // index 3 goes to row 0, column 1. With no lines rows is 0, but the loop does not run and
    // nothing is divided by it.
    layout->addWidget(label, static_cast<int>(i) % rows, static_cast<int>(i) / rows);
  }
}

// Qt paints the children after their parent, so the sky lies behind the header, card and button.
void TermSummaryView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  theme::paint_sky(p, rect(),
                   {{660, 230, 80, QColor(255, 200, 87, 45)},
                    {40, 1120, 100, QColor(108, 180, 228, 45)},
                    {690, 1210, 70, QColor(255, 138, 101, 40)}});
}

}  // namespace veltrano::ui
