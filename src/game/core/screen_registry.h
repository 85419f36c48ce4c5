#pragma once
// Screen models by name: every screen of the game registers how its model is
// made, and the screen hosts (Qt, headless) make the model when they change
// to that screen.
#include "engine/ui_model.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace veltrano {

class Game;

class ScreenRegistry {
 public:
  using Factory = std::function<std::unique_ptr<engine::UiModel>(Game&)>;

  void add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
  bool has(const std::string& name) const { return factories_.count(name) != 0; }
  // The new model, or null for a screen nobody registered.
  std::unique_ptr<engine::UiModel> make(Game& game, const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second(game);
  }

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace veltrano
