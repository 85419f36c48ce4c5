#pragma once
// This week's tips, one bulleted line each with a gap under it, on a panel
// in front of everything; a press anywhere, with any button, closes it.
#include "ui/framework/popup_view.h"
#include "ui/framework/view_registry.h"

namespace veltrano {
class TipsPanel;
}

namespace veltrano::ui {

void register_tips_panel_view(ViewRegistry& views);

class TipsPanelView : public PopupView {
  Q_OBJECT
 public:
  static constexpr int PANEL_WIDTH = 600;
  static constexpr int TEXT_WIDTH = 504;  // lines wrap within this width
  static constexpr int LINE_GAP = 10;
  TipsPanelView(ViewContext& ctx, TipsPanel& model, QWidget* parent);
  bool dismiss() override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TipsPanel& model_;
};

}  // namespace veltrano::ui
