#include "ui/game_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include "game/ads/ad_manager.h"
#include "game/core/game.h"
#include "game/state/audio_settings.h"
#include "game/state/window_place.h"
#include "ui/framework/click_sound_hook.h"
#include "ui/framework/text_fitter.h"
#include "ui/standard_views.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

GameWindow::GameWindow(Game& game, QWidget* parent)
    : StageView(parent), game_(game), assets_(game.resources().root()), context_{game, assets_, views_} {
  context_.restyle = [this](int text_percent, bool high_contrast) { restyle(text_percent, high_contrast); };
  register_standard_views(views_);
  host_ = std::make_unique<QtHost>(context_, stage());
  host_->watch_keys(this);
  game_.set_popup_host(host_.get());
  game_.set_screen_host(host_.get());
  clicks_ = std::make_unique<ClickSoundHook>([this] {
    // An ad being prepared or shown has the sound to itself.
    if (const AdManager* ads = game_.ad_manager(); ads && ads->should_suppress_ui_sfx()) return;
    audio::play_click(game_);
  });
  fitter_ = std::make_unique<TextFitter>();
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { keep_place(); });
}

GameWindow::~GameWindow() {
  frames_.stop();
  fitter_.reset();
  clicks_.reset();
  if (game_.popup_host() == host_.get()) game_.set_popup_host(nullptr);
  if (game_.screen_host() == host_.get()) game_.set_screen_host(nullptr);
  host_.reset();
}

void GameWindow::start_frames() {
  // The first frame is ticked at once, so the stored run is loaded and the
  // first screen built before the window is shown: its first painted frame
  // is that screen, never an empty stage.
  game_.scheduler().tick(0);
  frame_clock_.start();
  connect(&frames_, &QTimer::timeout, this, [this] { game_.scheduler().tick(frame_clock_.restart() / 1000.0); });
  frames_.start(1000 / 60);
}

void GameWindow::restyle(int text_percent, bool high_contrast) {
  theme::configure({text_percent, high_contrast});
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) theme::apply(*app);
  host_->rebuild_views();
}

namespace {

window_place::Rect rect_of(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

void GameWindow::open_where_it_was(QSize size) {
  std::vector<window_place::Rect> screens;
  if (QScreen* primary = QGuiApplication::primaryScreen()) screens.push_back(rect_of(primary->availableGeometry()));
  for (QScreen* screen : QGuiApplication::screens())
    if (screen != QGuiApplication::primaryScreen()) screens.push_back(rect_of(screen->availableGeometry()));
  const window_place::Place place =
      window_place::restore(window_place::read(game_), screens, {0, 0, size.width(), size.height()});
  setGeometry(place.frame.x, place.frame.y, place.frame.width, place.frame.height);
  if (place.full_screen) setWindowState(windowState() | Qt::WindowFullScreen);
}

void GameWindow::toggle_full_screen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void GameWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F11 && !event->isAutoRepeat()) {
    toggle_full_screen();
    return;
  }
  StageView::keyPressEvent(event);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  keep_place();
  StageView::closeEvent(event);
}

void GameWindow::keep_place() {
  if (!isVisible()) return;  // closed already, or never shown
  // The place of the window as it is when not full screen.
  const QRect frame = isFullScreen() ? normalGeometry() : geometry();
  const window_place::Place place{rect_of(frame), isFullScreen()};
  // Unmoved since it opened, as after most starts: nothing to write.
  if (window_place::read(game_) == place) return;
  window_place::write(game_, place);
}

}  // namespace veltrano::ui
