#pragma once
// Small stand-ins for the platform ports, for tests that need to see what
// the player was shown or where the game went.
#include "engine/ports.h"

#include <memory>
#include <string>
#include <vector>

namespace veltrano::fakes {

// A screen and popup host without views. The current screen is only a name
// (no screen model is made); every popup opened is kept, closed ones too.
class FakeHost : public engine::PopupHost, public engine::ScreenHost {
 public:
  struct Opened {
    std::shared_ptr<engine::PopupModel> popup;
    std::string target;
  };

  explicit FakeHost(std::string screen = "") : screen_(std::move(screen)) {}

  void open_popup(std::shared_ptr<engine::PopupModel> popup, const std::string& target = "") override;
  // Popups not yet closed, oldest first.
  std::vector<std::shared_ptr<engine::PopupModel>> open_popups() const override;
  void change_screen(const std::string& name) override;
  std::string current_screen() const override { return screen_; }
  engine::UiModel* current_model() const override { return nullptr; }

  // Sets the current screen without recording a change.
  void set_screen(std::string name) { screen_ = std::move(name); }
  // Texts of every popup opened, in order.
  std::vector<std::string> texts() const;
  // Texts of the popups still open, oldest first.
  std::vector<std::string> open_texts() const;
  // Popups of that name opened so far, closed ones too, oldest first, as
  // the model class asked for.
  template <typename Model = engine::PopupModel>
  std::vector<std::shared_ptr<Model>> opened_named(const std::string& name) const {
    std::vector<std::shared_ptr<Model>> result;
    for (const auto& o : opened)
      if (o.popup->name() == name) result.push_back(std::dynamic_pointer_cast<Model>(o.popup));
    return result;
  }
  // Texts of the popups of that name opened so far.
  std::vector<std::string> texts_of(const std::string& name) const;

  std::vector<Opened> opened;
  std::vector<std::string> screen_changes;

 private:
  std::string screen_;
};

}  // namespace veltrano::fakes
