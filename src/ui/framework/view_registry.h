#pragma once
// Views by model name: each screen, popup or embedded component registers how
// its Qt view is made from its model; the hosts look the view up by the
// model's name(). Later screens add their own lines.
#include <QWidget>

#include <functional>
#include <map>
#include <string>

#include "engine/ui_model.h"

namespace veltrano {
class Game;
}

namespace veltrano::ui {

class AssetLocator;
class ViewRegistry;

// What every view may use besides its model.
struct ViewContext {
  Game& game;
  AssetLocator& assets;
  ViewRegistry& views;
  // Draws every screen and popup again in this text size (percent) and
  // look (true for high contrast); the window sets it.
  std::function<void(int, bool)> restyle = [](int, bool) {};
};

class ViewRegistry {
 public:
  using Factory = std::function<QWidget*(ViewContext&, engine::UiModel&, QWidget* parent)>;

  void add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
  // A view of class View for models of class Model, built as View(ctx, model, parent).
  template <typename Model, typename View>
  void add_view(const std::string& name) {
    add(name, [](ViewContext& ctx, engine::UiModel& model, QWidget* parent) -> QWidget* {
      auto* typed = dynamic_cast<Model*>(&model);
      return typed ? new View(ctx, *typed, parent) : nullptr;
    });
  }
  bool has(const std::string& name) const { return factories_.count(name) != 0; }
  // The new view, or null when nobody registered one for this model.
  QWidget* make(ViewContext& ctx, engine::UiModel& model, QWidget* parent) const {
    auto it = factories_.find(model.name());
    return it == factories_.end() ? nullptr : it->second(ctx, model, parent);
  }

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace veltrano::ui
