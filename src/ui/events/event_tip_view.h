#pragma once
// The result popup: a card with the outcome text and the grade icon. After
// the shared entrance the text fades in, then the icon fades in while it
// grows from 60 % and turns upright. A press anywhere closes it.
#include <QPixmap>

#include "ui/framework/popup_view.h"
#include "ui/framework/view_registry.h"

class QLabel;

namespace veltrano {
class EventTip;
}

namespace veltrano::ui {

void register_event_views(ViewRegistry& views);

class EventTipView : public PopupView {
  Q_OBJECT
 public:
  static constexpr int PANEL_WIDTH = 600;
  static constexpr int ICON_SIZE = 132;
  static constexpr int MESSAGE_FADE_MS = 160;
  static constexpr int ICON_FADE_MS = 120;
  static constexpr int ICON_TURN_MS = 220;
  static constexpr qreal ICON_START_SCALE = 0.6;
  static constexpr qreal ICON_START_TURN_RADIANS = -0.25;

  EventTipView(ViewContext& ctx, EventTip& model, QWidget* parent);
  bool dismiss() override;
  bool confirm() override;

  QLabel* message() const { return message_; }
  QLabel* icon() const { return icon_; }
  // The picture of the icon shown: "good", "middle" or "bad".
  const char* icon_name() const { return icon_name_; }

 protected:
  void on_pressed(bool on_panel) override;

 private:
  QAbstractAnimation* icon_entrance();

  EventTip& model_;
  QLabel* message_ = nullptr;
  QLabel* icon_ = nullptr;
  const char* icon_name_ = "middle";
};

}  // namespace veltrano::ui
