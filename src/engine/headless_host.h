#pragma once
// Screen and popup hosts without a window, for the command-line tools and
// the tests: a stack of open popup models and the current screen's model,
// made by a factory. Popups on a screen are freed with it; popups on the
// window root ("root") outlive screens.
#include "engine/ports.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace veltrano::engine {

class HeadlessHost : public PopupHost, public ScreenHost {
 public:
  using ScreenFactory = std::function<std::unique_ptr<UiModel>(const std::string& name)>;

  void set_screen_factory(ScreenFactory factory) { factory_ = std::move(factory); }

  void open_popup(std::shared_ptr<PopupModel> popup, const std::string& target = "") override;
  std::vector<std::shared_ptr<PopupModel>> open_popups() const override;
  std::shared_ptr<PopupModel> topmost(const PopupTest& test) const override;
  void change_screen(const std::string& name) override;
  std::string current_screen() const override { return screen_name_; }
  UiModel* current_model() const override { return screen_.get(); }

  // The topmost open popup, or null.
  std::shared_ptr<PopupModel> top_popup() const;
  // Every popup ever opened, in order (closed ones too), for tests and tools
  // that ask what the player was told.
  const std::vector<std::shared_ptr<PopupModel>>& history() const { return history_; }
  void clear_history() { history_.clear(); }

 private:
  struct Open {
    std::shared_ptr<PopupModel> popup;
    std::string target;  // a screen name, or "root"
  };
  void prune();

  ScreenFactory factory_;
  std::string screen_name_;
  std::unique_ptr<UiModel> screen_;
  std::vector<Open> open_;
  std::vector<std::shared_ptr<PopupModel>> history_;
};

}  // namespace veltrano::engine
