/*
 * Registers the views of the start screens and implements the main menu. The menu creates a button
 * for each entry of FACES once; refresh() then shows those whose control the model offers, stacks
 * them without holes and fits the card around them. Clicks go to the model by control name, and
 * the model's quit signal ends the application's event loop. buttons_ must be filled before the
 * first refresh(), which looks up each face in it.
 */
#include "ui/start/main_menu_view.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <vector>

#include "game/start/appearance_editor.h"
#include "game/start/choose_family.h"
#include "game/start/choose_talents.h"
#include "game/start/entrance_exam.h"
#include "game/start/exam_intro.h"
#include "game/start/main_menu.h"
#include "game/start/privacy_gate.h"
#include "ui/framework/asset_locator.h"
#include "ui/framework/qt_text.h"
#include "ui/start/appearance_editor_view.h"
#include "ui/start/choose_family_view.h"
#include "ui/start/choose_talents_view.h"
#include "ui/start/exam_views.h"
#include "ui/start/privacy_gate_view.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

// Ties each model type to its view type under the model's NAME; a new start screen needs its own
// line here.
void register_start_views(ViewRegistry& views) {
  views.add_view<MainMenu, MainMenuView>(MainMenu::NAME);
  views.add_view<PrivacyGate, PrivacyGateView>(PrivacyGate::NAME);
  views.add_view<AppearanceEditor, AppearanceEditorView>(AppearanceEditor::NAME);
  views.add_view<ChooseTalents, ChooseTalentsView>(ChooseTalents::NAME);
  views.add_view<ChooseFamily, ChooseFamilyView>(ChooseFamily::NAME);
  views.add_view<ExamIntro, ExamIntroView>(ExamIntro::NAME);
  views.add_view<EntranceExam, EntranceExamView>(EntranceExam::NAME);
}

namespace {

constexpr int WIDTH = 720, HEIGHT = 1280;
constexpr int BUTTON_WIDTH = 440, BUTTON_HEIGHT = 96, BUTTON_GAP = 22, CARD_PAD = 40;
constexpr int CARD_TOP = 520;

struct ButtonFace {
  const char* control;
  const char* role;
};
// In the order they stand on the card.
constexpr ButtonFace FACES[] = {
    {MainMenu::CONTINUE, "primary"},  {MainMenu::NEW_GAME, "primary"}, {MainMenu::GALLERY, "secondary"},
    {MainMenu::ACHIEVEMENTS, "secondary"}, {MainMenu::SETTINGS, "secondary"}, {MainMenu::QUIT, "ghost"},
};

}  // namespace

MainMenuView::MainMenuView(ViewContext& ctx, MainMenu& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName(MainMenu::NAME);
  setGeometry(0, 0, WIDTH, HEIGHT);
  // The look stores its colour without the leading "#", which QColor needs to read hex digits.
  // Colour and pattern are read once here and not in refresh(), so an existing view keeps the look
  // it was built with.
  background_ = QColor(QStringLiteral("#") + QString::fromLatin1(model_.look().background_colour));
  pattern_ = ctx.assets.pixmap(model_.look().pattern);

  // The game's name on a plaque that keeps it readable over the pattern.
  auto* plaque = new QFrame(this);
  plaque->setObjectName("title_plaque");
  plaque->setProperty("panel", "card");
  plaque->setGeometry(110, 250, WIDTH - 220, 190);
  auto* title = new QLabel(qs(MainMenu::TITLE), plaque);
  title->setObjectName("title");
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet(QStringLiteral("color: %1; background: transparent; font-size: 96px; font-weight: bold;")
                           .arg(theme::CORAL_DARK.name()));
  title->setGeometry(0, 20, plaque->width(), 150);

  card_ = new QFrame(this);
  card_->setObjectName("menu_card");
  card_->setProperty("panel", "card");
  for (const ButtonFace& face : FACES) {
    auto* button = new QPushButton(qs(MainMenu::caption(face.control)), card_);
    button->setObjectName(face.control);
    theme::set_role(button, face.role);
    // The click handler keeps its own copy of the name, independent of the loop variable; the same
    // string is the button's key in buttons_.
    const std::string control = face.control;
    connect(button, &QPushButton::clicked, this, [this, control] { model_.press(control); });
    buttons_[control] = button;
  }

  quit_connection_ = model_.quit_requested.connect([] { QCoreApplication::quit(); });
  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  refresh();
}

// The signal hands out an id instead of following the widget's lifetime, so the handler is removed
// by hand; otherwise each menu built on the same model would leave one more behind. The model must
// therefore outlive the view.
MainMenuView::~MainMenuView() { model_.quit_requested.disconnect(quit_connection_); }

void MainMenuView::refresh() {
  const std::vector<std::string> offered = model_.controls();
  int y = CARD_PAD;
  for (const ButtonFace& face : FACES) {
    QPushButton* button = buttons_[face.control];
    // The elements are std::string, so this compares the text of the names and not their
    // addresses.
    const bool shown = std::find(offered.begin(), offered.end(), face.control) != offered.end();
    button->setVisible(shown);
    // A hidden button does not advance y, so the next one offered takes its place.
    if (!shown) continue;
    button->setGeometry(CARD_PAD, y, BUTTON_WIDTH, BUTTON_HEIGHT);
    y += BUTTON_HEIGHT + BUTTON_GAP;
  }
  const int card_width = BUTTON_WIDTH + 2 * CARD_PAD;
  // y already includes a gap after the last button, which is taken off before the lower padding is
  // added. With four buttons y is 40 + 4 * 118 = 512 and the card is 512 - 22 + 40 = 530 high.
  card_->setGeometry((WIDTH - card_width) / 2, CARD_TOP, card_width, y - BUTTON_GAP + CARD_PAD);
}

void MainMenuView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The colour goes down first so that it shows through transparent parts of the pattern, and
  // stands alone when the pixmap is null.
  p.fillRect(rect(), background_);
  if (!pattern_.isNull()) p.drawTiledPixmap(rect(), pattern_);
}

}  // namespace veltrano::ui
