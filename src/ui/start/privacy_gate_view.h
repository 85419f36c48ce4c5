#pragma once
// The privacy-consent gate: the game's sky, a card with the policy's title
// and text, and the agree and decline buttons.
#include <QWidget>

namespace veltrano {
class PrivacyGate;
}

namespace veltrano::ui {

struct ViewContext;

class PrivacyGateView : public QWidget {
  Q_OBJECT
 public:
  PrivacyGateView(ViewContext& ctx, PrivacyGate& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PrivacyGate& model_;
};

}  // namespace veltrano::ui
