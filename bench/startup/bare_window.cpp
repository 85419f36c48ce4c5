// The yardstick of the game's start-up: a bare Qt Widgets window of the
// game's size with one label, timed like `veltrano --quit-after-start`
// (from main to the first painted frame). Run both side by side:
//   bench/startup/compare.sh
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>

#include <iostream>

namespace {

class FirstPaintLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (!painted_) {
      painted_ = true;
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer started;
  started.start();
  QApplication app(argc, argv);
  FirstPaintLabel window("Veltrano");
  window.resize(540, 960);
  window.show();
  app.exec();
  std::cout << "startup_ms " << started.elapsed() << std::endl;
  return 0;
}
