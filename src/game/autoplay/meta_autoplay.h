#pragma once
// A simple player of the meta-progression, for the simulator: once a week it
// claims every achievement it can, buys one item from the shop (the laptop
// once it can pay for it, else the cheapest item it can spare the money
// for) and chooses a life philosophy for every group that has opened: the
// one its play style's aim calls for, else either. It goes through the
// screens' own models, as a player's taps would.
#include <memory>
#include <string>

#include "game/autoplay/play_style.h"

namespace veltrano {

class Game;
namespace engine {
class PopupModel;
}

class MetaAutoplay {
 public:
  // Money kept back after a purchase.
  static constexpr long long RESERVE = 400;

  explicit MetaAutoplay(Game& game, PlayStyle style = PlayStyle::AllRounder) : game_(game), style_(style) {}

  void play_week();

 private:
  void claim_achievements();
  void go_shopping();
  void choose_life_philosophies();
  // The option to activate in an open group, "" to leave it for now.
  std::string option_for(int group_index);
  std::shared_ptr<engine::PopupModel> open(const std::string& popup);
  void answer_above(const engine::PopupModel& popup);

  Game& game_;
  PlayStyle style_;
};

}  // namespace veltrano
