/*
 * Ties the organisations' popup models to the views that draw them. The registry gets one entry
 * per popup, keyed by the model's `NAME`. The model headers are needed because reading `NAME`
 * takes a complete class.
 */
#include "ui/organisations/organisations_views.h"

#include "game/organisations/campus_star.h"
#include "game/organisations/club_popups.h"
#include "game/organisations/hosting_screens.h"
#include "game/organisations/one_stop.h"
#include "game/organisations/student_union_office.h"
#include "ui/organisations/activity_views.h"
#include "ui/organisations/club_views.h"
#include "ui/organisations/hosting_views.h"
#include "ui/organisations/student_union_view.h"

namespace veltrano::ui {

// In each pair the model comes first and the view second; a new popup needs its own entry here.
void register_organisations_views(ViewRegistry& views) {
  views.add_view<StudentUnionOffice, StudentUnionView>(StudentUnionOffice::NAME);
  views.add_view<MyClubPopup, MyClubView>(MyClubPopup::NAME);
  views.add_view<ClubActivityPopup, ClubActivityView>(ClubActivityPopup::NAME);
  views.add_view<CampusStar, CampusStarView>(CampusStar::NAME);
  views.add_view<OneStop, OneStopView>(OneStop::NAME);
  views.add_view<HostingEventEmpty, HostingEmptyView>(HostingEventEmpty::NAME);
  views.add_view<HostingEventSetup, HostingSetupView>(HostingEventSetup::NAME);
  views.add_view<HostingEventStatus, HostingStatusView>(HostingEventStatus::NAME);
}

}  // namespace veltrano::ui
