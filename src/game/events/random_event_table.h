#pragma once
// The built-in table of random events: event id -> record with
// `trigger_action`, `probability`, `once_only`, `title`, `trigger_check`,
// `description` and two `options`, each with `text`, `check`, `success` and
// `failure` outcomes ({`text`, `effects`}).
#include "engine/value.h"

namespace veltrano {

const Value& random_events_config();

}  // namespace veltrano
