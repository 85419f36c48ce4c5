/*
 * Builds the two exam screens from child widgets at fixed stage coordinates. Each screen keeps its
 * ordinary contents on one full-size layer and the admission letter beside it, so switching two
 * visibilities swaps the whole screen. Clicks are passed to the model by control name, and
 * refresh() reads the model again to set texts and visibility. Both constructors create the
 * widgets first, then the ModelLink that is handed refresh(), and then call refresh() once
 * themselves, because it dereferences those widgets.
 */
#include "ui/start/exam_views.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "game/core/game.h"
#include "game/start/entrance_exam.h"
#include "game/start/exam_intro.h"
#include "ui/framework/qt_text.h"
#include "ui/meta/elite_points_views.h"
#include "ui/start/creation_chrome.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {

// The layer belongs to its parent and needs an explicit geometry, since no layout sizes it.
QWidget* full_layer(QWidget* parent) {
  auto* layer = new QWidget(parent);
  layer->setGeometry(0, 0, STAGE_WIDTH, STAGE_HEIGHT);
  return layer;
}

}  // namespace

ExamIntroView::ExamIntroView(ViewContext& ctx, ExamIntro& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName(ExamIntro::NAME);
  setGeometry(0, 0, STAGE_WIDTH, STAGE_HEIGHT);
  introduction_ = full_layer(this);
  screen_title(QStringLiteral("高考"), introduction_);
  back_button(model_, introduction_);
  counter_ = new EliteCounterButton(model_, introduction_);
  // The right edge keeps the margin: x is 720 - 24 - 230 = 466, and the counter ends at 696.
  counter_->setGeometry(STAGE_WIDTH - MARGIN - 230, 32, 230, 64);

  auto* card = new QFrame(introduction_);
  card->setProperty("panel", "card");
  card->setGeometry(MARGIN + 16, 170, STAGE_WIDTH - 2 * MARGIN - 32, 660);
  // The radius is half of the 140 pixel side, which turns the square label into a disc; change the
  // two together.
  auto* badge = theme::plain_label(QStringLiteral("考"), 88, true, card, false,
                                   QStringLiteral("color: white; background: %1; border-radius: 70px;")
                                       .arg(theme::CORAL.name()));
  badge->setAlignment(Qt::AlignCenter);
  // Reads the card's width, so it has to follow the card's setGeometry(): (640 - 140) / 2 puts the
  // badge at x = 250.
  badge->setGeometry((card->width() - 140) / 2, 48, 140, 140);
  auto* text = theme::plain_label(qs(ExamIntro::INTRODUCTION), 28, false, card, true);
  text->setObjectName("introduction");
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text->setGeometry(48, 230, card->width() - 96, 400);

  control_button(model_, ExamIntro::CONFIRM, QStringLiteral("参加考试"), "primary",
                 QRect(120, 890, STAGE_WIDTH - 240, 104), introduction_);
  control_button(model_, ExamIntro::SKIP,
                 QStringLiteral("跳过考试（%1 精英点）").arg(ExamIntro::SKIP_SURCHARGE), "secondary",
                 QRect(120, 1030, STAGE_WIDTH - 240, 96), introduction_);

  // A child of the view and not of introduction_, because hiding a parent hides its children too
  // and the letter must show while that layer is hidden.
  letter_ = new AdmissionLetterView(ctx.assets, model_, ExamIntro::LETTER_CONFIRM, this);
  // link_ is the last member declared, so it is destroyed first; the child widgets that refresh()
  // uses go later, in the QWidget base destructor.
  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  refresh();
}

void ExamIntroView::refresh() {
  const bool letter = model_.letter().shown();
  introduction_->setVisible(!letter);
  letter_->setVisible(letter);
  // The letter's text is read only while the letter is shown, whereas the counter below is updated
  // in both states.
  if (letter) letter_->set_text(model_.letter().text());
  counter_->set_text(model_.counter_text());
}

void ExamIntroView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paint_creation_backdrop(p, rect());
}

EntranceExamView::EntranceExamView(ViewContext& ctx, EntranceExam& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  setObjectName(EntranceExam::NAME);
  setGeometry(0, 0, STAGE_WIDTH, STAGE_HEIGHT);
  exam_ = full_layer(this);
  screen_title(QStringLiteral("高考"), exam_);
  back_button(model_, exam_);
  progress_ = theme::plain_label(QString(), 28, true, exam_, false,
                                 QStringLiteral("color: white; background: %1; border-radius: 24px;")
                                     .arg(theme::SEA.name()));
  progress_->setObjectName("progress");
  progress_->setAlignment(Qt::AlignCenter);
  progress_->setGeometry(STAGE_WIDTH - MARGIN - 160, 40, 160, 48);

  auto* card = new QFrame(exam_);
  card->setProperty("panel", "card");
  card->setGeometry(MARGIN, 140, STAGE_WIDTH - 2 * MARGIN, 400);
  question_ = theme::plain_label(QString(), 34, true, card, true);
  question_->setObjectName("question");
  question_->setAlignment(Qt::AlignCenter);
  question_->setGeometry(40, 30, card->width() - 80, card->height() - 60);

  const char* letters[] = {"A", "B", "C", "D"};
  // Each entry of OPTIONS takes its letter by the same index, so a longer OPTIONS needs a longer
  // letters array.
  for (std::size_t i = 0; i < std::size(EntranceExam::OPTIONS); ++i) {
    auto* option = new QPushButton(exam_);
    option->setObjectName(EntranceExam::OPTIONS[i]);
    theme::set_role(option, "ghost");
    // The tops are 140 apart and the buttons 112 high, which leaves gaps of 28: the first starts
    // at 600, the second at 740.
    option->setGeometry(MARGIN + 24, 600 + static_cast<int>(i) * 140, STAGE_WIDTH - 2 * MARGIN - 48, 112);
    // refresh() replaces the whole caption for each question, so the letter is kept on the button,
    // where it can be read back.
    option->setProperty("letter", letters[i]);
    // The index is captured by value, as the loop variable is gone by the time of a click.
    connect(option, &QPushButton::clicked, this, [this, i] { model_.press(EntranceExam::OPTIONS[i]); });
    options_.push_back(option);
  }

  letter_ = new AdmissionLetterView(ctx.assets, model_, EntranceExam::LETTER_CONFIRM, this);
  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  refresh();
}

void EntranceExamView::refresh() {
  const bool letter = model_.letter().shown();
  exam_->setVisible(!letter);
  letter_->setVisible(letter);
  // With the letter up, the question is neither read from the model nor written to the hidden
  // widgets.
  if (letter) {
    letter_->set_text(model_.letter().text());
    return;
  }
  // The model counts questions from 0 and the player from 1, so number 0 of 10 reads "1 / 10".
  progress_->setText(QStringLiteral("%1 / %2").arg(model_.question_number() + 1).arg(model_.question_count()));
  question_->setText(qs(model_.question_text()));
  const std::vector<std::string> texts = model_.option_texts();
  for (std::size_t i = 0; i < options_.size(); ++i) {
    // Buttons beyond the question's options are not shown.
    options_[i]->setVisible(i < texts.size());
    // The same bound keeps texts[i] in range: with two texts, buttons 0 and 1 are written, and the
    // rest stay hidden with their old captions.
    if (i < texts.size())
      options_[i]->setText(options_[i]->property("letter").toString() + QStringLiteral(".  ") + qs(texts[i]));
  }
}

void EntranceExamView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paint_creation_backdrop(p, rect());
}

}  // namespace veltrano::ui
