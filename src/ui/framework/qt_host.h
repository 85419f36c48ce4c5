#pragma once
// The screen and popup host of the game window. Screens and popups are
// models made by the rules; this host makes their views (by the model's
// name, from the view registry) as children of the stage, keeps them stacked
// (the screen, its popups in the order opened, then the window-root popups),
// and frees them: a popup's view when its model closes, a screen's model
// and view when the game changes away from it, closing the popups on it.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "engine/ports.h"
#include "ui/framework/view_registry.h"

namespace veltrano::ui {

class KeyboardFocus;
class PopupView;

class QtHost : public QObject, public engine::PopupHost, public engine::ScreenHost {
  Q_OBJECT

 public:
  static constexpr const char* ROOT = "root";

  QtHost(ViewContext context, QWidget* stage);
  ~QtHost() override;

  void change_screen(const std::string& name) override;
  std::string current_screen() const override { return screen_name_; }
  engine::UiModel* current_model() const override { return screen_model_.get(); }
  void open_popup(std::shared_ptr<engine::PopupModel> popup, const std::string& target = "") override;
  std::vector<std::shared_ptr<engine::PopupModel>> open_popups() const override;

  QWidget* current_view() const { return screen_view_; }
  QWidget* view_of(const engine::PopupModel& popup) const;
  // The topmost popup that takes input (floating tips do not), or null.
  PopupView* top_popup_view() const;
  // The widget that takes the player's input now: the topmost popup that
  // takes input, else the screen's view.
  QWidget* input_layer() const;
  // The keys of the desktop: Tab, Shift+Tab and the arrows move the focus
  // over the input layer's controls, Enter and Space press the one in focus;
  // otherwise Esc and Enter go to the topmost popup. True when taken.
  bool handle_key(int key);
  // Routes the window's key presses to handle_key.
  void watch_keys(QWidget* window);
  KeyboardFocus& keyboard_focus() { return *focus_; }
  // Builds every view again from its model, the screen's first, then each
  // popup's in the order opened, shown at once without their entrances:
  // after the player changed the text size or the look.
  void rebuild_views();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct OpenPopup {
    std::shared_ptr<engine::PopupModel> model;
    QPointer<QWidget> view;
    std::string target;
    std::size_t closed_connection;
  };
  void forget(const engine::PopupModel* popup);
  void restack();
  void close_screen_popups();

  ViewContext context_;
  QWidget* stage_;
  std::string screen_name_;
  std::unique_ptr<engine::UiModel> screen_model_;
  QPointer<QWidget> screen_view_;
  std::vector<OpenPopup> popups_;
  // Screens left but not yet freed (they go once control is back in the event loop).
  std::vector<QPointer<QObject>> retired_;
  std::unique_ptr<KeyboardFocus> focus_;
};

}  // namespace veltrano::ui
