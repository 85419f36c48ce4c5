#pragma once
// The elite-point counter of the creation screens and the popup it opens.
#include <QPushButton>

#include <memory>
#include <string>

#include "ui/framework/model_link.h"
#include "ui/framework/popup_view.h"
#include "ui/framework/view_registry.h"

namespace veltrano {
class ElitePointsPopup;
}

namespace veltrano::ui {

void register_elite_points_views(ViewRegistry& views);

// The counter `jingyingdian`: a star and "精英点：N"; pressing it presses
// the screen model's control of that name.
class EliteCounterButton : public QPushButton {
  Q_OBJECT
 public:
  EliteCounterButton(engine::UiModel& screen, QWidget* parent);
  void set_text(const std::string& text);
};

class ElitePointsPopupView : public PopupView {
  Q_OBJECT
 public:
  ElitePointsPopupView(ViewContext& ctx, ElitePointsPopup& model, QWidget* parent);
  bool dismiss() override;
  bool confirm() override;

 private:
  ElitePointsPopup& model_;
};

}  // namespace veltrano::ui
