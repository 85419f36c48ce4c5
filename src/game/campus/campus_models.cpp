#include "game/campus/campus_models.h"

#include "game/campus/attribute_popup.h"
#include "game/campus/role_attr.h"
#include "game/core/game.h"
#include "game/messages/tips_manager.h"

namespace veltrano {

void register_campus_models(Game& game) {
  TipsManager* tips = game.tips_manager();
  if (!tips) return;
  tips->register_popup(RoleAttr::NAME, [](Game& g, const Value& args) {
    return std::make_shared<RoleAttr>(g, !get_bool(args, "hide_portrait", false));
  });
  tips->register_popup(AttributePopup::NAME, [](Game& g, const Value& args) {
    return std::make_shared<AttributePopup>(g, get_str(args, "type", "energy"));
  });
}

}  // namespace veltrano
