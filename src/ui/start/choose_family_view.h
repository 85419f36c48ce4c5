#pragma once
// The family screen: the student and the counter at the top and the three
// family panels, each with its caps, allowance and price; a tap on a panel
// chooses it.
#include <QWidget>

#include <memory>
#include <vector>

#include "ui/framework/model_link.h"
#include "ui/framework/view_registry.h"

namespace veltrano {
class ChooseFamily;
}

namespace veltrano::ui {

class EliteCounterButton;
class FamilyPanelView;

class ChooseFamilyView : public QWidget {
  Q_OBJECT
 public:
  ChooseFamilyView(ViewContext& ctx, ChooseFamily& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();

  ChooseFamily& model_;
  EliteCounterButton* counter_ = nullptr;
  std::vector<FamilyPanelView*> panels_;
  std::unique_ptr<ModelLink> link_;
};

}  // namespace veltrano::ui
