#pragma once
// The main screen: the student's portrait, name and calendar, the three
// resources with their "+" buttons, the three bars, the area of the location
// menus, the next-week button and the help panel.
#include <QWidget>

#include <memory>

#include "ui/framework/model_link.h"
#include "ui/framework/view_registry.h"
#include "ui/theme/theme.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace veltrano {
class MainScreen;
}

namespace veltrano::ui {

class PortraitView;
class HelpPanel;

void register_campus_views(ViewRegistry& views);

class MainScreenView : public QWidget {
  Q_OBJECT
 public:
  MainScreenView(ViewContext& ctx, MainScreen& model, QWidget* parent);
  ~MainScreenView() override;

  // Where the location menus are drawn; their view, when registered, fills it.
  QWidget* locations_area() const { return locations_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Stat {
    QLabel* value = nullptr;
    QPushButton* plus = nullptr;
  };
  struct BarRow {
    QLabel* value = nullptr;
    QProgressBar* bar = nullptr;
  };
  void build_header();
  void build_stats();
  void build_bars();
  Stat add_stat(int index, const char* key, theme::Glyph glyph, const QColor& tone);
  BarRow add_bar(QWidget* card, int y, const char* key, const char* bar_kind);
  void embed_location_menus();
  void refresh();

  ViewContext& ctx_;
  MainScreen& model_;
  PortraitView* portrait_ = nullptr;
  QLabel* sick_badge_ = nullptr;
  QLabel* name_ = nullptr;
  QLabel* time_ = nullptr;
  QLabel* week_ = nullptr;
  QPushButton* tips_button_ = nullptr;
  Stat energy_, money_, reputation_;
  BarRow fatigue_, mood_, health_;
  QWidget* locations_ = nullptr;
  QWidget* menus_view_ = nullptr;
  HelpPanel* help_ = nullptr;
  std::unique_ptr<ModelLink> link_;
};

}  // namespace veltrano::ui
