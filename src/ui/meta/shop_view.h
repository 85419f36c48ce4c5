#pragma once
// The shop: a scrolling list of item cards, each with its price and its buy
// button, which follows the money and what is owned.
#include <QWidget>

#include <memory>
#include <vector>

#include "ui/framework/popup_view.h"
#include "ui/framework/view_registry.h"

class QPushButton;

namespace veltrano {
class ShopScreen;
}

namespace veltrano::ui {

class ModelLink;

void register_shop_view(ViewRegistry& views);

class ShopView : public PopupView {
  Q_OBJECT
 public:
  ShopView(ViewContext& ctx, ShopScreen& model, QWidget* parent);
  ~ShopView() override;
  bool dismiss() override;

 private:
  QWidget* make_card(std::size_t index, QWidget* parent);
  void refresh_buttons();

  ShopScreen& model_;
  std::vector<QPushButton*> buttons_;
  std::unique_ptr<ModelLink> link_;
};

}  // namespace veltrano::ui
