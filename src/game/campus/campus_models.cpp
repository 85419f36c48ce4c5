/*
 * Registers factories that build the main screen and two popups when they are asked for by name.
 */
#include "game/campus/campus_models.h"

#include "game/campus/attribute_popup.h"
#include "game/campus/location_grid.h"
#include "game/campus/main_screen.h"
#include "game/campus/role_attr.h"
#include "game/core/game.h"

namespace veltrano {

void register_campus_models(Game& game) {
  // The holder is made once, at registration, so each main screen built later gets the same one.
  game.screens().add(MainScreen::NAME, [menus = std::make_shared<std::shared_ptr<const CampusMenus>>()](Game& g) {
    auto screen = std::make_unique<MainScreen>(g);
    attach_location_grid(g, *screen, menus);
    return screen;
  });
  game.screens().add_popup(RoleAttr::NAME, [](Game& g, const Value& args) {
    // Note the negation: without the argument, RoleAttr receives true.
    return std::make_shared<RoleAttr>(g, !get_bool(args, "hide_portrait", false));
  });
  game.screens().add_popup(AttributePopup::NAME, [](Game& g, const Value& args) {
    return std::make_shared<AttributePopup>(g, get_str(args, "type", "energy"));
  });
}

}  // namespace veltrano
