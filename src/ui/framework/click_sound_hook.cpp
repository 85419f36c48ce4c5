/*
 * Sees all events of the application's objects but acts on Polish alone, to connect each button's
 * pressed signal.
 */
#include "ui/framework/click_sound_hook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

namespace veltrano::ui {

namespace {
constexpr const char* HOOKED = "veltrano_click_hooked";
}

ClickSoundHook::ClickSoundHook(std::function<void()> on_press, QObject* parent)
    : QObject(parent), on_press_(std::move(on_press)) {
  qApp->installEventFilter(this);
  // Buttons that already exist.
  for (QWidget* w : QApplication::allWidgets()) {
    // These may have been polished before the filter was installed, so they are given the event by
    // hand.
    QEvent polish(QEvent::Polish);
    eventFilter(w, &polish);
  }
}

ClickSoundHook::~ClickSoundHook() {
  if (qApp) qApp->removeEventFilter(this);
}

bool ClickSoundHook::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Polish) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    // The mark is this hook's address, so a repeated Polish does not connect twice, yet another
    // hook still connects.
    const auto mark = reinterpret_cast<quintptr>(this);
    if (button && button->property(HOOKED).value<quintptr>() != mark) {
      button->setProperty(HOOKED, QVariant::fromValue(mark));
      connect(button, &QAbstractButton::pressed, this, [this] { on_press_(); });
    }
  }
  return false;
}

}  // namespace veltrano::ui
