#pragma once
// `experience_popup`: the experiences the student may add to the resume,
// gathered when it opens. Choosing one reports it and closes the popup.
#include "engine/signal.h"
#include "engine/ui_model.h"
#include "game/career/experience_candidates.h"

#include <string>
#include <vector>

namespace veltrano {

class Game;

class ExperiencePopup : public engine::PopupModel {
 public:
  static constexpr const char* EMPTY_TEXT = "暂无更多可选经历";

  explicit ExperiencePopup(Game& game);

  static constexpr const char* NAME = "experience_popup";
  std::string name() const override { return NAME; }
  // "pick:<index>" per experience, and "close".
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  const std::vector<Experience>& experiences() const { return experiences_; }
  void on_experience_chosen(std::size_t index);

  Signal<const std::string&, long long> experience_selected;

 private:
  std::vector<Experience> experiences_;
};

}  // namespace veltrano
