#pragma once
// Every button that is ever created plays the click on its press: an
// application-wide filter sees each widget as it is first polished and
// connects buttons once.
#include <QObject>

#include <functional>

namespace veltrano::ui {

class ClickSoundHook : public QObject {
  Q_OBJECT

 public:
  // Installs itself on the application; `on_press` runs on every press.
  explicit ClickSoundHook(std::function<void()> on_press, QObject* parent = nullptr);
  ~ClickSoundHook() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> on_press_;
};

}  // namespace veltrano::ui
