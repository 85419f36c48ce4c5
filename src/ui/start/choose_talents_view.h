#pragma once
// The talent screen: the student and the counter at the top, the three
// talent cards in their rarity frames, and the redeal and confirm buttons.
#include <QWidget>

#include <memory>
#include <vector>

#include "ui/framework/model_link.h"
#include "ui/framework/view_registry.h"

class QLabel;

namespace veltrano {
class ChooseTalents;
}

namespace veltrano::ui {

class EliteCounterButton;
class PortraitView;

class ChooseTalentsView : public QWidget {
  Q_OBJECT
 public:
  ChooseTalentsView(ViewContext& ctx, ChooseTalents& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Card {
    QWidget* frame = nullptr;
    QLabel* name = nullptr;
    QLabel* hint = nullptr;
  };
  void refresh();

  ViewContext& ctx_;
  ChooseTalents& model_;
  EliteCounterButton* counter_ = nullptr;
  std::vector<Card> cards_;
  std::unique_ptr<ModelLink> link_;
};

}  // namespace veltrano::ui
