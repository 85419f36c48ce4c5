#pragma once
// Puts a popup model on a screen: through the popup service when it runs,
// straight through the host otherwise, and only into the log without a host.
#include "engine/ui_model.h"

#include <memory>
#include <string>

namespace veltrano {

class Game;

void open_popup(Game& game, std::shared_ptr<engine::PopupModel> popup, const std::string& target = "");

}  // namespace veltrano
