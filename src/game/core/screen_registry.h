#pragma once
// Screen and popup models by name: every area registers how its models are
// made (register_<area>_models), the screen hosts (Qt, headless) make a
// screen's model when they change to it, and the popup service makes a
// named popup's model when something opens it.
#include "engine/ui_model.h"
#include "engine/value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace veltrano {

class Game;

class ScreenRegistry {
 public:
  using Factory = std::function<std::unique_ptr<engine::UiModel>(Game&)>;
  // Makes a named popup (settings, computer, ...) from its arguments.
  using PopupFactory = std::function<std::shared_ptr<engine::PopupModel>(Game&, const Value& args)>;

  void add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
  bool has(const std::string& name) const { return factories_.count(name) != 0; }
  // The new model, or null for a screen nobody registered.
  std::unique_ptr<engine::UiModel> make(Game& game, const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second(game);
  }

  void add_popup(const std::string& name, PopupFactory factory) { popup_factories_[name] = std::move(factory); }
  bool has_popup(const std::string& name) const { return popup_factories_.count(name) != 0; }
  // The new popup, or null for a popup nobody registered.
  std::shared_ptr<engine::PopupModel> make_popup(Game& game, const std::string& name, const Value& args) const {
    auto it = popup_factories_.find(name);
    return it == popup_factories_.end() ? nullptr : it->second(game, args);
  }

 private:
  std::map<std::string, Factory> factories_;
  std::map<std::string, PopupFactory> popup_factories_;
};

}  // namespace veltrano
