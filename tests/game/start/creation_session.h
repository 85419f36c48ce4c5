#pragma once
// A headless game on the shipped content, at the start of a new run: the
// creation screens are made by the screen registry as in the game, and the
// test presses their controls and reads what the player was told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scratch_dir.h"
#include "game/data/data_manager.h"
#include "game/autoplay/headless_session.h"
#include "game/start/main_menu.h"
#include "game/state/global.h"

namespace veltrano::testing_creation {

class CreationSession {
 public:
  explicit CreationSession(std::uint64_t seed = 7)
      : session_(VELTRANO_TEST_ASSETS, dir_.path(), seed), log_(session_.game().log()) {
    session_.run_frames(1);
    session_.host().change_screen(MainMenu::NAME);
    press(MainMenu::NEW_GAME);
  }

  Game& game() { return session_.game(); }
  Global& global() { return *game().global(); }
  DataManager& data() { return *game().data_manager(); }
  engine::HeadlessHost& host() { return session_.host(); }
  engine::LogCapture& log() { return log_; }
  const std::filesystem::path& data_dir() const { return dir_.path(); }
  std::string screen() { return host().current_screen(); }

  template <typename Model>
  Model& model() {
    auto* m = dynamic_cast<Model*>(host().current_model());
    if (!m) throw std::runtime_error("the current screen is " + screen());
    return *m;
  }
  // Presses a control of the top popup, else of the screen, then runs a frame.
  bool press(const std::string& control) {
    engine::UiModel* target = host().top_popup() ? host().top_popup().get() : host().current_model();
    const bool pressed = target && target->press(control);
    session_.run_frames(1);
    return pressed;
  }
  void go_to(const std::string& screen_name) {
    host().change_screen(screen_name);
    session_.run_frames(1);
  }
  void frames(int n) { session_.run_frames(n); }
  // Floating tips shown since the last call.
  std::vector<std::string> floats() {
    std::vector<std::string> out;
    const auto& history = host().history();
    for (std::size_t i = seen_; i < history.size(); ++i)
      if (history[i]->name() == "float_tips") out.push_back(history[i]->text());
    seen_ = history.size();
    return out;
  }

 private:
  engine::ScratchDir dir_{"creation"};
  HeadlessSession session_;
  engine::LogCapture log_;
  std::size_t seen_ = 0;
};

}  // namespace veltrano::testing_creation
