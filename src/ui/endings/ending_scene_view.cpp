/*
 * Shows the stages of an ending one after another and leaves the decisions to the model: button
 * clicks only call press(), and changes come back through the ModelLink into refresh(). The
 * constructor builds the widgets of all stages once, and refresh() then shows those of the current
 * stage. Story lines are added as the model reveals them, while the ending panel and the
 * transcript are filled when their stage is reached. refresh() uses these widgets, so they must
 * exist before the link does.
 */
#include "ui/endings/ending_scene_view.h"

#include <QAbstractAnimation>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/core/game.h"
#include "game/endings/ending_scene.h"
#include "ui/framework/asset_locator.h"
#include "ui/framework/popup_view.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/portrait_view.h"

namespace veltrano::ui {

void register_ending_scene_view(ViewRegistry& views) {
  views.add_view<EndingScene, EndingSceneView>(EndingScene::NAME);
}

namespace {

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
const QColor NIGHT{0x2c, 0x28, 0x4a};
const QColor DUSK{0x8a, 0x5f, 0x8f};
const QColor GLOW{0xf6, 0xb1, 0x8a};
const QColor STORY_INK{0xfb, 0xf4, 0xea};

// Only "g_body" gives 女; any other name, an empty one included, gives 男.
std::string sex_of_body(const std::string& body) { return body == "g_body" ? "女" : "男"; }

}  // namespace

// The panels are created after the story and the buttons and so lie above them.
EndingSceneView::EndingSceneView(ViewContext& ctx, EndingScene& model, QWidget* parent)
    : QWidget(parent), ctx_(ctx), model_(model) {
  setObjectName(EndingScene::NAME);
  setGeometry(0, 0, WIDTH, HEIGHT);

  story_ = new QWidget(this);
  story_->setObjectName("story");
  story_->setGeometry(60, 90, WIDTH - 120, 990);
  story_layout_ = new QVBoxLayout(story_);
  story_layout_->setContentsMargins(0, 0, 0, 0);
  story_layout_->setSpacing(22);
  story_layout_->addStretch(1);  // the story stays centred as it grows
  story_layout_->addStretch(1);

  check_ending_ = new QPushButton(qs(EndingScene::CHECK_ENDING_TEXT), this);
  check_ending_->setObjectName("CheckEndingButton");
  theme::set_role(check_ending_, "primary");
  check_ending_->setGeometry(160, 1110, 400, 100);
  connect(check_ending_, &QPushButton::clicked, this, [this] { model_.press("check_ending"); });

  check_transcript_ = new QPushButton(qs(EndingScene::CHECK_TRANSCRIPT_TEXT), this);
  check_transcript_->setObjectName("CheckTranscriptButton");
  theme::set_role(check_transcript_, "secondary");
  // Both buttons stand at the same height, which works because refresh() shows them in different
  // stages.
  check_transcript_->setGeometry(110, 1110, 500, 100);
  connect(check_transcript_, &QPushButton::clicked, this, [this] { model_.press("check_transcript"); });

  build_ending_panel();
  build_transcript_panel();
  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  refresh();
}

EndingSceneView::~EndingSceneView() = default;

// Positions count from the panel's own corner, with a width of 720 - 120 = 600. Icon, title and
// description stay empty until refresh() enters the EndingPanel stage.
void EndingSceneView::build_ending_panel() {
  auto* panel = new QFrame(this);
  panel->setObjectName("ending_panel");
  panel->setProperty("panel", "card");
  panel->setGeometry(60, 200, WIDTH - 120, 820);
  ending_panel_ = panel;

  ending_icon_ = new QLabel(panel);
  ending_icon_->setAlignment(Qt::AlignCenter);
  ending_icon_->setGeometry(0, 50, panel->width(), 210);

  auto* caption = new QLabel(QStringLiteral("你的结局"), panel);
  caption->setAlignment(Qt::AlignCenter);
  caption->setFont(theme::font(26, false));
  caption->setStyleSheet(QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  caption->setGeometry(0, 280, panel->width(), 40);

  ending_title_ = theme::plain_label("", 52, true, panel, true);
  ending_title_->setObjectName("ending_title");
  ending_title_->setAlignment(Qt::AlignCenter);
  ending_title_->setGeometry(40, 326, panel->width() - 80, 80);

  ending_description_ = theme::plain_label("", 30, false, panel, true);
  ending_description_->setObjectName("ending_description");
  ending_description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ending_description_->setGeometry(56, 440, panel->width() - 112, 340);
}

// portraits_, the grid in fields_ and reward_ are left empty for fill_transcript(). The panel is
// 720 - 72 = 648 wide, so the confirm button starts at (648 - 360) / 2 = 144.
void EndingSceneView::build_transcript_panel() {
  auto* panel = new QFrame(this);
  panel->setObjectName("transcript_panel");
  panel->setProperty("panel", "card");
  panel->setGeometry(36, 60, WIDTH - 72, 1160);
  transcript_panel_ = panel;

  auto* title = new QLabel(QStringLiteral("大学成绩单"), panel);
  title->setAlignment(Qt::AlignCenter);
  title->setFont(theme::font(42, true));
  title->setGeometry(0, 30, panel->width(), 64);

  portraits_ = new QWidget(panel);
  portraits_->setGeometry(0, 110, panel->width(), 360);
  // A layout constructed with a widget installs itself there and belongs to it. fill_transcript()
  // fetches it with an unchecked cast, so this must stay a QHBoxLayout, as the grid below must
  // stay a QGridLayout.
  new QHBoxLayout(portraits_);

  fields_ = new QFrame(panel);
  fields_->setProperty("panel", "soft");
  fields_->setGeometry(30, 490, panel->width() - 60, 430);
  auto* grid = new QGridLayout(fields_);
  grid->setContentsMargins(24, 20, 24, 20);
  grid->setHorizontalSpacing(20);
  grid->setVerticalSpacing(14);

  reward_ = new QLabel(panel);
  reward_->setObjectName("reward");
  reward_->setTextFormat(Qt::PlainText);
  reward_->setAlignment(Qt::AlignCenter);
  reward_->setFont(theme::font(30, true));
  reward_->setStyleSheet(QStringLiteral("background: %1; border-radius: 28px;").arg(theme::GOLD.name()));
  reward_->setGeometry((panel->width() - 420) / 2, 944, 420, 64);

  auto* confirm = new QPushButton(qs(EndingScene::CONFIRM_TEXT), panel);
  confirm->setObjectName("confirm");
  theme::set_role(confirm, "primary");
  confirm->setGeometry((panel->width() - 360) / 2, 1032, 360, 96);
  connect(confirm, &QPushButton::clicked, this, [this] { model_.press("confirm"); });
}

// Adds widgets to the two layouts without clearing them, so a second call would show each portrait
// and field twice; transcript_filled_ keeps refresh() from making one.
void EndingSceneView::fill_transcript() {
  transcript_filled_ = true;
  const endings::TranscriptCard& card = model_.transcript();

  auto* row = static_cast<QHBoxLayout*>(portraits_->layout());
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch(1);
  auto add_portrait = [&](const endings::Portrait& who, const char* name) {
    auto* portrait = new PortraitView(ctx_.assets, ctx_.game.game_data(), portraits_);
    portrait->setFixedSize(250, 360);
    portrait->set_portrait(sex_of_body(who.body), who.outfits);
    portrait->setObjectName(name);
    row->addWidget(portrait);
  };
  add_portrait(card.player, "player_portrait");
  if (card.partner) add_portrait(*card.partner, "partner_portrait");
  row->addStretch(1);

  auto* grid = static_cast<QGridLayout*>(fields_->layout());
  const auto texts = card.field_texts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto* field = theme::plain_label(qs(texts[i]), 27, false, fields_, true);
    field->setObjectName("transcript_field");
    // Two columns filled row by row: field 5 goes to row 2, column 1.
    grid->addWidget(field, static_cast<int>(i) / 2, static_cast<int>(i) % 2);
  }
  reward_->setText(qs(card.reward_line));
}

// Can be repeated in any stage, because it adds only the lines that are not there yet and takes
// visibility from the stage alone.
void EndingSceneView::refresh() {
  // Labels already made count as done: with 3 labels and 5 shown lines it makes those for indexes
  // 3 and 4. This relies on the model only appending, as an existing label is not updated.
  for (std::size_t i = lines_.size(); i < model_.shown_lines().size(); ++i) {
    auto* line = theme::plain_label(qs(model_.shown_lines()[i]), 28, i == 0, story_, true,
                         QStringLiteral("color: %1;").arg(STORY_INK.name()));
    line->setObjectName("story_line");
    line->setAlignment(Qt::AlignHCenter);
    // The last item is the lower stretch, so inserting before it keeps the lines in order: the
    // first goes to index 1, the second to 2.
    story_layout_->insertWidget(story_layout_->count() - 1, line);
    fade_in(line, LINE_FADE_MS)->start(QAbstractAnimation::DeleteWhenStopped);
    lines_.push_back(line);
  }

  using Stage = EndingScene::Stage;
  const Stage stage = model_.stage();
  story_->setVisible(stage == Stage::Story || stage == Stage::StoryTold);
  check_ending_->setVisible(stage == Stage::StoryTold);
  check_transcript_->setVisible(stage == Stage::EndingPanel);
  // isVisible() still tells the state before this refresh, so the panel is filled and faded in on
  // entering the stage. The test must come before the setVisible() call below.
  if (stage == Stage::EndingPanel && !ending_panel_->isVisible()) {
    const QPixmap picture = ctx_.assets.pixmap(model_.ending_picture());
    ending_icon_->setPixmap(picture.scaled(200, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ending_title_->setText(qs(model_.ending_title()));
    ending_description_->setText(qs(model_.ending_description()));
    fade_in(ending_panel_, LINE_FADE_MS)->start(QAbstractAnimation::DeleteWhenStopped);
  }
  ending_panel_->setVisible(stage == Stage::EndingPanel);
  // Left keeps the transcript on screen, and fills it too if Transcript was never seen.
  if ((stage == Stage::Transcript || stage == Stage::Left) && !transcript_filled_) fill_transcript();
  transcript_panel_->setVisible(stage == Stage::Transcript || stage == Stage::Left);
}

void EndingSceneView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, height());
  sky.setColorAt(0.0, NIGHT);
  sky.setColorAt(0.62, DUSK);
  sky.setColorAt(1.0, GLOW);
  p.fillRect(rect(), sky);
  // A few stars that are the same every time, and the setting sun.
  p.setPen(Qt::NoPen);
  const struct { int x, y, r; } stars[] = {{80, 90, 3},  {210, 60, 2},  {330, 120, 3}, {470, 70, 2},
                                           {610, 110, 3}, {660, 260, 2}, {50, 300, 2},  {560, 380, 2}};
  p.setBrush(QColor(255, 255, 255, 170));
  for (const auto& s : stars) p.drawEllipse(QPoint(s.x, s.y), s.r, s.r);
  // The sun's centre lies 60 pixels below the lower edge, so only its upper part shows, from y =
  // 1340 - 420 = 920 down. Its outer stop is fully transparent, which lets it melt into the sky
  // without a rim.
  QRadialGradient sun(QPointF(WIDTH / 2.0, HEIGHT + 60), 420);
  sun.setColorAt(0, QColor(255, 214, 150, 200));
  sun.setColorAt(1, QColor(255, 214, 150, 0));
  p.setBrush(sun);
  p.drawEllipse(QPointF(WIDTH / 2.0, HEIGHT + 60), 420, 420);
}

}  // namespace veltrano::ui
