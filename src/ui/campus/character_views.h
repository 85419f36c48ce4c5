#pragma once
// The character panel (role_attr) and the top-up popup (attribute_popup).
// The panel shows the sixteen attributes twice: as two radar charts, the
// basic attributes and the skills, and as the grid of numbers below them.
#include <QWidget>

#include <memory>
#include <vector>

#include "ui/framework/model_link.h"
#include "ui/framework/popup_view.h"
#include "ui/framework/view_registry.h"

class QLabel;
class QPushButton;

namespace veltrano {
class RoleAttr;
class AttributePopup;
}

namespace veltrano::ui {

class AssetLocator;
class PopupPanel;
class PortraitView;
class RadarChart;

void register_character_views(ViewRegistry& views);

// One attribute: its name and value on the box picture of its kind.
class AttrBoxView : public QWidget {
  Q_OBJECT
 public:
  AttrBoxView(AssetLocator& assets, QWidget* parent);
  void init(const QString& name, long long value, bool basic);
  const QString& name() const { return name_; }
  long long value() const { return value_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  AssetLocator& assets_;
  QString name_;
  long long value_ = 0;
  bool basic_ = true;
};

class RoleAttrView : public PopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 672, HEIGHT = 1180;
  RoleAttrView(ViewContext& ctx, RoleAttr& model, QWidget* parent);
  bool dismiss() override;

 protected:
  void on_pressed(bool on_panel) override;

 private:
  QPushButton* link_button(QWidget* card, const QString& text, const char* control, const QRect& rect);
  void play_items();
  void refresh();

  RoleAttr& model_;
  PopupPanel* panel_;
  QLabel* name_;
  QLabel* school_;
  QLabel* diet_;
  PortraitView* portrait_ = nullptr;
  std::vector<AttrBoxView*> boxes_;
  RadarChart* basic_radar_;
  RadarChart* skill_radar_;
  std::vector<QWidget*> items_;
  std::unique_ptr<ModelLink> link_;
};

class AttributePopupView : public PopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 600, HEIGHT = 620;
  AttributePopupView(ViewContext& ctx, AttributePopup& model, QWidget* parent);
  bool dismiss() override;
  bool confirm() override;

 private:
  void refresh();

  AttributePopup& model_;
  QLabel* title_;
  QLabel* description_;
  QLabel* cost_;
  QLabel* count_;
  QPushButton* get_;
  std::unique_ptr<ModelLink> link_;
};

}  // namespace veltrano::ui
