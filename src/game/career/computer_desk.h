#pragma once
// The computer desk `computer`: app tiles for course selection, the job
// list, the mailbox and the resume, and, away from the library, one tile for
// every piece of software the student bought.
#include "engine/ui_model.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

class Game;

// An app of the desk: its tile's name, the shop item it needs ("" for the
// four basic apps) and its icon.
struct DeskApp {
  std::string_view name;
  std::string_view item;
  std::string_view icon;
};
// Every app of the desk, the basic ones first.
const std::vector<DeskApp>& desk_apps();

class ComputerDesk : public engine::PopupModel {
 public:
  static constexpr const char* LIBRARY = "图书馆";
  static constexpr const char* ALREADY_CHOSEN_TIP = "本学期已选课，请去学院上课";
  static constexpr const char* SICK_MESSAGE = "你生病了，请休息或去看医生。";
  static constexpr const char* FALLBACK_ICON = "UI/computer_app.png";

  struct App {
    std::string name;
    std::string icon;  // an existing picture, else the fallback
  };

  ComputerDesk(Game& game, std::string location);

  static constexpr const char* NAME = "computer";
  std::string name() const override { return NAME; }
  // "app:<name>" for each tile, and "close" (also a press on the dimmed area).
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  const std::string& location() const { return location_; }
  const std::vector<App>& apps() const { return apps_; }
  void set_location(const std::string& place);
  void generate_computer_functions();
  // Whether the tile shows the unread dot: the mail app while a mail is unread.
  bool shows_unread_dot(const std::string& app_name) const;
  // Runs the app of a tile.
  void handle_event_click(const std::string& app_name);

 private:
  void choose_courses();
  void run_pastime(const std::string& app_name);

  Game& game_;
  std::string location_;
  std::vector<App> apps_;
};

}  // namespace veltrano
