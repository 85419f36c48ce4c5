#pragma once
// The developer panel over the main screen: a card of buttons, one per
// change, and a close button. Only a developer build has it.
#include "ui/framework/popup_view.h"
#include "ui/framework/view_registry.h"

namespace veltrano {
class DebugPanel;
}

namespace veltrano::ui {

void register_debug_views(ViewRegistry& views);

class DebugPanelView : public PopupView {
  Q_OBJECT
 public:
  DebugPanelView(ViewContext& ctx, DebugPanel& model, QWidget* parent);
  bool dismiss() override;

 private:
  DebugPanel& model_;
};

}  // namespace veltrano::ui
