#pragma once
// The screen on which a run is played: the student, the calendar, the
// resources and their bars, the location menus, and the button that ends the
// week. Everything it shows is read from Global and the calendar when it
// opens and whenever the calendar or an action asks for a redraw.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui_model.h"
#include "engine/value.h"
#include "game/core/screen_names.h"

namespace veltrano {

class Game;

// The location menus live in a model of their own, embedded in this screen;
// the screen calls them at two points of its opening.
class LocationMenus : public engine::UiModel {
 public:
  // Builds the menus from the data catalogue.
  virtual void load_locations_and_events() = 0;
  // Shows the top level of the menus.
  virtual void show_initial_locations() = 0;
};

class MainScreen : public engine::UiModel {
 public:
  static constexpr const char* UNUSED_ENERGY_QUESTION = "当前还有未使用的行动点，是否进入下周";
  static constexpr const char* NEXT_WEEK_CONFIRM = "进入下周";
  static constexpr const char* NEXT_WEEK_CANCEL = "取消";
  static constexpr int CALENDAR_RETRIES = 10;
  static constexpr double CALENDAR_RETRY_SECONDS = 0.5;

  struct Bar {
    long long value = 0;
    long long max = 100;
    // Drawn in the warning colour: mood or health below a third of the bar,
    // fatigue above two thirds.
    bool warning = false;
  };

  // Opening: redraws the values at once and schedules the initialisation
  // for the end of the frame.
  explicit MainScreen(Game& game);
  ~MainScreen() override;

  static constexpr const char* NAME = screen_names::MAIN;
  std::string name() const override { return NAME; }
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;
  // The calendar, the student, the resources and the bars: "疲劳 0/100".
  std::string text() const override;
  std::vector<engine::ShownControl> shown_controls() const override;

  // The location menus; the screen owns them from now on.
  void set_location_menus(std::unique_ptr<LocationMenus> menus);
  LocationMenus* location_menus() const { return menus_.get(); }

  // Redraws the three bars, then the panel.
  void update_attrs();
  // Redraws the week label and the three resource values.
  void update_panel_display();
  void show_player_tips();
  void hide_player_tips();

  void on_next_week_pressed();
  void on_plus_pressed(const std::string& type);  // "energy", "money", "reputation"
  void on_setting_pressed();
  void on_portrait_pressed();
  // The run's diary "大学日志".
  void on_diary_pressed();
  void on_tips_button_pressed();
  // Opens the developer panel in a developer build; does nothing otherwise.
  void on_debug_pressed();

  // --- what the view shows -------------------------------------------------
  bool ready() const { return ready_; }
  // "b_body" for a male student, "g_body" for a female one.
  const std::string& body() const { return body_; }
  const std::string& sex() const { return sex_; }
  const Value& outfits() const { return outfits_; }
  const std::string& player_name() const { return player_name_; }
  const std::string& calendar_text() const { return calendar_text_; }
  const std::string& week_text() const { return panel().week_text; }
  long long energy() const { return panel().energy; }
  long long money() const { return panel().money; }
  long long reputation() const { return panel().reputation; }
  const Bar& fatigue() const { return bars().fatigue; }
  const Bar& mood() const { return bars().mood; }
  const Bar& health() const { return bars().health; }
  bool help_visible() const { return help_visible_; }
  // The sick badge by the portrait.
  bool sick() const { return bars().sick; }
  bool has_unread_tips() const;

 private:
  // A redraw marks what it redraws; the values are read from the run when
  // next shown, so the many changes of one action are read once.
  struct Panel {
    std::string week_text;
    long long energy = 0, money = 0, reputation = 0;
  };
  struct Bars {
    Bar fatigue, mood, health;
    bool sick = false;
  };
  const Panel& panel() const;
  const Bars& bars() const;

  void initialize();
  void show_portrait();
  void start_calendar();
  void retry_time_system_init(int attempt);
  void align_calendar_with_global();
  void update_time_label();
  void advance_week();
  void pay_fallback_allowance();
  // Wraps a continuation so it does nothing once the screen is gone.
  template <typename Fn>
  auto guarded(Fn fn);

  Game& game_;
  std::unique_ptr<LocationMenus> menus_;
  bool ready_ = false;
  std::string body_ = "b_body";
  std::string sex_ = "男";
  Value outfits_ = Value::object();
  std::string player_name_;
  std::string calendar_text_;
  mutable Panel panel_;
  mutable bool panel_stale_ = false;
  mutable Bars bars_;
  mutable bool bars_stale_ = false;
  bool help_visible_ = false;
  std::size_t calendar_connection_ = 0;
  std::size_t resources_connection_ = 0;
  std::size_t tips_connection_ = 0;
  std::size_t redraw_connection_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace veltrano
