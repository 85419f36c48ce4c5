/*
 * Gives the game's screen registry one factory for each organisation popup, keyed by the model's
 * NAME, so that a screen can be opened by name.
 */
#include "game/organisations/organisations_models.h"

#include "game/core/game.h"
#include "game/organisations/campus_star.h"
#include "game/organisations/club_popups.h"
#include "game/organisations/hosting_screens.h"
#include "game/organisations/one_stop.h"
#include "game/organisations/student_union_manager.h"
#include "game/organisations/student_union_office.h"

namespace veltrano {

namespace {

// Fits models with a NAME and a constructor that takes just the Game; the Value handed to the
// factory is ignored.
template <typename Model>
void add_popup(ScreenRegistry& models) {
  models.add_popup(Model::NAME, [](Game& game, const Value&) { return std::make_shared<Model>(game); });
}

}  // namespace

void register_organisations_models(Game& game) {
  ScreenRegistry& models = game.screens();
  // The office also needs the union manager, so its factory looks that up when called and returns
  // null if there is none.
  models.add_popup(StudentUnionOffice::NAME, [](Game& g, const Value&) -> std::shared_ptr<engine::PopupModel> {
    StudentUnionManager* union_manager = g.student_union_manager();
    if (!union_manager) return nullptr;
    return std::make_shared<StudentUnionOffice>(g, *union_manager);
  });
  add_popup<MyClubPopup>(models);
  add_popup<ClubActivityPopup>(models);
  add_popup<CampusStar>(models);
  add_popup<OneStop>(models);
  add_popup<HostingEventEmpty>(models);
  add_popup<HostingEventSetup>(models);
  add_popup<HostingEventStatus>(models);
}

}  // namespace veltrano
