/*
 * Builds a small game by hand for view tests and drives it frame by frame. The constructor
 * installs the services one by one, registers two screens and the settings popup, and opens the
 * window without choosing a screen, so a test has to change to one itself. Clicks and settling
 * both end in frames(), which ticks the scheduler and then lets Qt handle its events. A test can
 * pass in a data folder to share it between two games; otherwise a temporary one is made and
 * removed again.
 */
#include "ui/ui_game.h"

#include <QCoreApplication>

#include <chrono>

#include "game/calendar/time_manager.h"
#include "game/campus/main_screen.h"
#include "game/data/data_manager.h"
#include "game/data/game_data.h"
#include "game/messages/tips_manager.h"
#include "game/state/audio_settings.h"
#include "game/state/global.h"
#include "game/state/settings_popup.h"
#include "ui/theme/theme.h"

namespace veltrano::test {

namespace {

// Stands in for the main menu, which these tests only need to reach.
class MenuStandIn : public engine::UiModel {
 public:
  // The name matches the key it is registered under, so tests can compare current_screen() with
  // "begin".
  std::string name() const override { return "begin"; }
};

}  // namespace

// Qt keeps references to argc and argv for as long as the application lives, so they are static.
// The application is made on the first call and is never deleted.
QApplication& app() {
  static int argc = 1;
  static char name[] = "veltrano-ui-test";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = [] {
    auto* a = new QApplication(argc, argv);
    ui::theme::apply(*a);
    return a;
  }();
  return *instance;
}

UiGame::UiGame(std::filesystem::path data_dir) : data_dir_(std::move(data_dir)) {
  app();
  if (data_dir_.empty()) {
    data_dir_ = std::filesystem::temp_directory_path() /
                ("veltrano-ui-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Only a folder made here is removed by the destructor. One passed in by the test stays, so
    // another game can still read it.
    own_dir_ = true;
  }
  std::filesystem::create_directories(data_dir_);
  game_ = std::make_unique<Game>(GameOptions{VELTRANO_TEST_ASSETS, data_dir_, 5});
  Game& g = *game_;
  g.set_audio(&audio_);
  g.install_data_manager(std::make_unique<DataManager>(g))->load_all_data();
  g.install_game_data(std::make_unique<GameData>(g));
  Global* global = g.install_global(std::make_unique<Global>(g));
  g.install_time_manager(std::make_unique<TimeManager>(g));
  global->create_new_save();
  global->player_sex = "男";
  g.install_tips_manager(std::make_unique<TipsManager>(g))
      ->register_popup("settings", [](Game& gg, const Value&) { return std::make_shared<SettingsPopup>(gg); });
  g.screens().add("main", [](Game& gg) { return std::make_unique<MainScreen>(gg); });
  g.screens().add("begin", [](Game&) { return std::make_unique<MenuStandIn>(); });
  window_ = std::make_unique<ui::GameWindow>(g);
  window_->resize(360, 640);
  window_->show();
  // Deferred to the scheduler, so the audio starts with the first frame a test runs and not during
  // construction.
  g.scheduler().defer([&g] { audio::start_audio(g); });
}

// The window goes first because it was built on the game, and deletions Qt has put off are carried
// out while the game still exists. The folder is removed last, with an error code so that a
// failure does not throw from a destructor.
UiGame::~UiGame() {
  window_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  game_.reset();
  if (own_dir_) {
    std::error_code ec;
    std::filesystem::remove_all(data_dir_, ec);
  }
}

void UiGame::frames(int n) {
  for (int i = 0; i < n; ++i) {
    game_->scheduler().tick();
    QCoreApplication::processEvents();
  }
  // processEvents() leaves deferred deletions waiting, so they are sent explicitly. Without this,
  // closed views would linger as children of the stage.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Waits in real time, which Qt's animations run on, then runs a single game frame. Game time does
// not advance by ms.
void UiGame::settle(int ms) {
  QTest::qWait(ms);
  frames(1);
}

// The widget must not be null, since its rectangle is read for the centre point.
void UiGame::click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  frames(1);
}

void UiGame::save_shot(const char* name) {
  const char* dir = std::getenv("VELTRANO_SHOTS");
  if (!dir) return;
  stage()->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

}  // namespace veltrano::test
