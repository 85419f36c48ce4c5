/*
 * Applies a change to one attribute of the run and clamps the result to the configured bounds.
 * Without a Global nothing is stored and the answer is 0.
 */
#include "game/academics/class_attribute_change.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/state/global.h"

namespace veltrano {

long long add_to_attribute(Game& game, const std::string& key, long long delta) {
  Global* global = game.global();
  if (!global) return 0;
  long long lo = DEFAULT_ATTR_MIN, hi = DEFAULT_ATTR_MAX;
  if (const DataManager* data = game.data_manager()) {
    const Value& config = get(data->attributes_data, key);
    lo = get_int(config, "min_value", DEFAULT_ATTR_MIN);
    hi = get_int(config, "max_value", DEFAULT_ATTR_MAX);
  }
  if (!global->attrs.is_object()) global->attrs = Value::object();
  // With bounds 0 and 999, 990 + 20 is stored as 999 and 5 - 10 as 0.
  const long long value = std::max(lo, std::min(get_int(global->attrs, key, 0) + delta, hi));
  global->attrs[key] = value;
  return value;
}

}  // namespace veltrano
