#include "ui/standard_views.h"

#include "ui/campus/main_screen_view.h"
#include "ui/messages/message_views.h"
#include "ui/state/settings_view.h"

namespace veltrano::ui {

void register_standard_views(ViewRegistry& views) {
  register_message_views(views);
  register_state_views(views);
  register_campus_views(views);
}

}  // namespace veltrano::ui
