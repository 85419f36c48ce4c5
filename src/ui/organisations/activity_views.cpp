/*
 * Builds the two school-activity popups, each from panels of full card size laid over one another,
 * with refresh showing the one the model is in. The constructors create the widgets up front,
 * except for the quiz answers, and end with enter, which receives refresh as a callback. A click
 * presses a named control on the model, and refresh reads back the current panel and its texts.
 * The views hold no game progress of their own.
 */
#include "ui/organisations/activity_views.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/career/desk_controls.h"
#include "game/organisations/campus_star.h"
#include "game/organisations/one_stop.h"
#include "ui/framework/qt_text.h"
#include "ui/organisations/organisation_widgets.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {

constexpr int PAD = DeskPopupView::PAD;

QLabel* centred(const QString& text, int size, bool bold, QWidget* parent, const QRect& geometry) {
  auto* label = theme::plain_label(text, size, bold, parent, true);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

// --- CampusStar -----------------------------------------------------------------------

CampusStarView::CampusStarView(ViewContext&, CampusStar& model, QWidget* parent)
    : DeskPopupView(parent, model, QSize(WIDTH, HEIGHT), QStringLiteral("校园之星"), Backdrop::Ignored),
      model_(model) {
  QFrame* c = card();
  const int inner = WIDTH - 2 * PAD;
  main_ = panel_area(c, "main_panel", WIDTH, HEIGHT);
  auto* emblem = emblem_badge(main_, theme::Glyph::Star);
  emblem->move((WIDTH - emblem->width()) / 2, 124);
  const int gap = 24, button_width = (inner - gap) / 2, button_height = 96;
  for (std::size_t i = 0; i < CampusStar::SKILL_MAP.size(); ++i) {
    const auto& contest = CampusStar::SKILL_MAP[i];
    auto* button = new QPushButton(qs(std::string(contest.contest_name)), main_);
    button->setObjectName(qs(std::string(contest.key)));
    theme::set_role(button, i % 2 == 0 ? "primary" : "secondary");
    // Two columns, filled row by row: index 5 is column 1, row 2, so its top is 310 + 2 * 120 =
    // 550. Eight entries end at 670 + 96 = 766, inside the 1000-pixel card.
    button->setGeometry(PAD + static_cast<int>(i % 2) * (button_width + gap),
                        310 + static_cast<int>(i / 2) * (button_height + gap), button_width, button_height);
    // The key is copied into the lambda as a string; it is also the button's object name.
    connect(button, &QPushButton::clicked, this, [this, key = std::string(contest.key)] { model_.press(key); });
    skills_.push_back(button);
  }

  result_ = panel_area(c, "result_panel", WIDTH, HEIGHT);
  auto* trophy = emblem_badge(result_, theme::Glyph::Star);
  trophy->move((WIDTH - trophy->width()) / 2, 124);
  auto* result_frame = soft_frame(result_, QRect(PAD, 300, inner, 240));
  result_text_ = centred(QString(), 30, true, result_frame, QRect(20, 16, inner - 40, 208));
  result_text_->setObjectName("result_text");
  auto* places_frame = soft_frame(result_, QRect(PAD, 570, inner, 230));
  places_ = centred(QString(), 28, false, places_frame, QRect(20, 16, inner - 40, 198));
  places_->setObjectName("places");
  auto* done = new QPushButton(QStringLiteral("确定"), result_);
  done->setObjectName("done");
  theme::set_role(done, "primary");
  done->setGeometry((WIDTH - 280) / 2, HEIGHT - 150, 280, 92);
  connect(done, &QPushButton::clicked, this, [this] { model_.press("close"); });
  // Enter comes last because refresh uses the panels and labels without null checks, and the
  // header gives those pointers no initial value.
  enter([this] { refresh(); });
}

void CampusStarView::refresh() {
  const bool result = model_.showing_result();
  main_->setVisible(!result);
  result_->setVisible(result);
  // The skill panel has no changing text, and the result texts are read from the model once it
  // reports a result.
  if (!result) return;
  result_text_->setText(qs(model_.result_text()));
  QStringList lines;
  // One line per place in the model's order; an empty list gives an empty label.
  for (const std::string& place : model_.top_three()) lines << qs(place);
  places_->setText(lines.join('\n'));
}

// --- OneStop --------------------------------------------------------------------------

OneStopView::OneStopView(ViewContext&, OneStop& model, QWidget* parent)
    : DeskPopupView(parent, model, QSize(WIDTH, HEIGHT), QStringLiteral("一站到底"), Backdrop::Ignored),
      model_(model) {
  QFrame* c = card();
  const int inner = WIDTH - 2 * PAD;
  start_ = panel_area(c, "start_panel", WIDTH, HEIGHT);
  auto* emblem = emblem_badge(start_, theme::Glyph::Question);
  emblem->move((WIDTH - emblem->width()) / 2, 240);
  auto* start = new QPushButton(QStringLiteral("开始答题"), start_);
  start->setObjectName("start");
  theme::set_role(start, "primary");
  start->setGeometry((WIDTH - 320) / 2, 560, 320, 96);
  connect(start, &QPushButton::clicked, this, [this] { model_.press("start"); });

  quiz_ = panel_area(c, "quiz_panel", WIDTH, HEIGHT);
  progress_ = theme::plain_label(QString(), 26, true, quiz_, false,
                                 QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  progress_->setObjectName("progress");
  progress_->setAlignment(Qt::AlignCenter);
  progress_->setGeometry(PAD, 124, inner, 44);
  auto* question_frame = soft_frame(quiz_, QRect(PAD, 180, inner, 250));
  question_ = centred(QString(), 30, true, question_frame, QRect(20, 16, inner - 40, 218));
  question_->setObjectName("question");
  auto* options = new QWidget(quiz_);
  options->setObjectName("options");
  // The area is 1000 - 456 - 40 = 504 high, which five options fill exactly: 5 * 88 + 4 * 16 =
  // 504. Fewer stay at the top.
  options->setGeometry(PAD, 456, inner, HEIGHT - 456 - 40);
  option_list_ = new QVBoxLayout(options);
  option_list_->setContentsMargins(0, 0, 0, 0);
  option_list_->setSpacing(16);
  option_list_->setAlignment(Qt::AlignTop);

  result_ = panel_area(c, "result_panel", WIDTH, HEIGHT);
  auto* medal = emblem_badge(result_, theme::Glyph::Star);
  medal->move((WIDTH - medal->width()) / 2, 124);
  auto* result_frame = soft_frame(result_, QRect(PAD, 300, inner, 400));
  result_text_ = centred(QString(), 30, true, result_frame, QRect(20, 16, inner - 40, 368));
  result_text_->setObjectName("result_text");
  auto* done = new QPushButton(QStringLiteral("确定"), result_);
  done->setObjectName("done");
  theme::set_role(done, "primary");
  done->setGeometry((WIDTH - 280) / 2, HEIGHT - 150, 280, 92);
  connect(done, &QPushButton::clicked, this, [this] { model_.press("close"); });
  enter([this] { refresh(); });
}

// Replaces the answer buttons for the current question. options_ holds plain pointers to the old
// buttons, so it is emptied together with the layout.
void OneStopView::rebuild_options() {
  clear(option_list_);
  options_.clear();
  const std::vector<std::string> labels = model_.option_labels();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // Made without a parent; addWidget gives it to the widget that owns the layout.
    auto* button = new QPushButton(qs(labels[i]));
    button->setObjectName("option");
    theme::set_role(button, "ghost");
    button->setFixedHeight(88);
    // The control name is built from the zero-based index when the lambda is made, so the click
    // does not depend on i or labels.
    connect(button, &QPushButton::clicked, this,
            [this, control = indexed_control_name("option:", i)] { model_.press(control); });
    option_list_->addWidget(button);
    options_.push_back(button);
  }
}

void OneStopView::refresh() {
  const OneStop::Panel panel = model_.panel();
  start_->setVisible(panel == OneStop::Panel::Start);
  quiz_->setVisible(panel == OneStop::Panel::Quiz);
  result_->setVisible(panel == OneStop::Panel::Result);
  // The answers are rebuilt on each refresh while the quiz shows. On the other panels the last
  // question's texts and buttons stay in place, hidden.
  if (panel == OneStop::Panel::Quiz) {
    progress_->setText(qs(model_.progress_text()));
    question_->setText(qs(model_.question_text()));
    rebuild_options();
  }
  if (panel == OneStop::Panel::Result) result_text_->setText(qs(model_.result_text()));
}

}  // namespace veltrano::ui
