/*
 * Drives a real game window from a test, moving the game's scheduler and Qt's event queue forward
 * together. The constructor makes only the application, data directory and game, so a derived
 * window can install services before show_window(). Clicks and settling end in frames(), which
 * lets their effects reach the models.
 */
#include "support_qt/test_window.h"

#include <QCoreApplication>
#include <QTest>

#include <cstdlib>

#include "ui/theme/theme.h"

namespace veltrano::test {

QApplication& app() {
  // QApplication keeps references to these, so they must outlive it.
  static int argc = 1;
  static char name[] = "veltrano-ui-test";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = [] {
    auto* a = new QApplication(argc, argv);
    ui::theme::Look look;
    if (const char* size = std::getenv("VELTRANO_SHOTS_TEXT_SIZE")) look.text_percent = std::atoi(size);
    look.high_contrast = std::getenv("VELTRANO_SHOTS_CONTRAST") != nullptr;
    // Text that is not a number reads as 0 and falls back to 100 percent.
    if (look.text_percent <= 0) look.text_percent = 100;
    ui::theme::configure(look);
    ui::theme::apply(*a);
    return a;
  }();
  return *instance;
}

// The old look is copied before the new one is set, so nested scopes unwind correctly.
ScopedLook::ScopedLook(ui::theme::Look look) : before_(ui::theme::look()) {
  ui::theme::configure(look);
  ui::theme::apply(app());
}

ScopedLook::~ScopedLook() {
  ui::theme::configure(before_);
  ui::theme::apply(app());
}

TestWindow::TestWindow(std::uint64_t seed, std::filesystem::path data_dir, Pace pace)
    : pace_(pace), data_dir_(std::move(data_dir)) {
  app();
  // The scratch directory is made only when no path was given; a caller's own directory is left in
  // place afterwards.
  if (data_dir_.empty()) data_dir_ = scratch_.emplace("ui").path();
  std::filesystem::create_directories(data_dir_);
  game_ = std::make_unique<Game>(GameOptions{VELTRANO_TEST_ASSETS, data_dir_, seed});
  game_->set_audio(&audio_);
}

TestWindow::~TestWindow() {
  // The window was built on a reference to the game, so it goes first, with its pending deletions,
  // while the game still exists.
  window_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  game_.reset();
}

void TestWindow::show_window() {
  window_ = std::make_unique<ui::GameWindow>(*game_);
  window_->resize(360, 640);
  window_->show();
}

void TestWindow::frames(int n) {
  for (int i = 0; i < n; ++i) {
    game_->scheduler().tick();
    QCoreApplication::processEvents();
  }
  // processEvents() does not carry out deleteLater() outside a running event loop, so those
  // deletions are sent by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWindow::wait(double seconds) {
  // One tick covers the whole span; it does not pass real time, as settle() does.
  game_->scheduler().tick(seconds);
  QCoreApplication::processEvents();
}

void TestWindow::settle() { settle(pace_.settle_ms); }

void TestWindow::settle(int ms) {
  QTest::qWait(ms);
  frames(1);
}

void TestWindow::click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  frames(pace_.frames_per_click);
}

void TestWindow::save_shot(const char* name) {
  const char* dir = std::getenv("VELTRANO_SHOTS");
  if (!dir) return;
  // The window as the player sees it, painted through the stage's scene.
  window_->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

}  // namespace veltrano::test
