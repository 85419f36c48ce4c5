/*
 * Gathers the registration of the achievement, elite-point, life-philosophy and shop views into
 * one call on the registry passed in.
 */
#include "ui/meta/meta_views.h"

#include "ui/meta/achievement_views.h"
#include "ui/meta/elite_points_views.h"
#include "ui/meta/life_philosophy_views.h"
#include "ui/meta/shop_view.h"

namespace veltrano::ui {

void register_meta_views(ViewRegistry& views) {
  register_achievement_views(views);
  register_elite_points_views(views);
  register_life_philosophy_views(views);
  register_shop_view(views);
}

}  // namespace veltrano::ui
