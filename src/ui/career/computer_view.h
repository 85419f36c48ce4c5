#pragma once
// The computer desk: the app tiles on a screen-like panel.
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

#include "ui/career/desk_popup_view.h"
#include "ui/framework/view_registry.h"

namespace veltrano {
class ComputerDesk;
}

namespace veltrano::ui {

class AssetLocator;

// `computer_event`: one app, its icon with its name below, and a red dot on
// the icon's corner whenever `has_dot` says so (asked at every paint, so the
// dot goes as soon as the last unread mail is opened).
class ComputerEventTile : public QToolButton {
  Q_OBJECT
 public:
  static constexpr int SIZE = 168, ICON = 124;
  ComputerEventTile(AssetLocator& assets, const std::string& name, const std::string& icon,
                    std::function<bool()> has_dot, QWidget* parent);
  const std::string& app_name() const { return name_; }
  bool shows_dot() const { return has_dot_ && has_dot_(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string name_;
  std::function<bool()> has_dot_;
};

class ComputerView : public DeskPopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 660, COLUMNS = 3;
  ComputerView(ViewContext& ctx, ComputerDesk& model, QWidget* parent);
  const std::vector<ComputerEventTile*>& tiles() const { return tiles_; }

 private:
  void refresh();

  ViewContext& ctx_;
  ComputerDesk& model_;
  QFrame* screen_;
  std::vector<ComputerEventTile*> tiles_;
};

}  // namespace veltrano::ui
