#pragma once
// The main menu: the game's name over the chosen look (a colour with a
// tiled pattern), and a card with the menu's buttons, one per control the
// model offers now.
#include <QPixmap>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

#include "ui/framework/model_link.h"
#include "ui/framework/view_registry.h"

class QFrame;
class QPushButton;

namespace veltrano {
class MainMenu;
}

namespace veltrano::ui {

void register_start_views(ViewRegistry& views);

class MainMenuView : public QWidget {
  Q_OBJECT
 public:
  MainMenuView(ViewContext& ctx, MainMenu& model, QWidget* parent);
  ~MainMenuView() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();

  MainMenu& model_;
  QColor background_;
  QPixmap pattern_;
  QFrame* card_ = nullptr;
  std::map<std::string, QPushButton*> buttons_;
  std::size_t quit_connection_ = 0;
  std::unique_ptr<ModelLink> link_;
};

}  // namespace veltrano::ui
