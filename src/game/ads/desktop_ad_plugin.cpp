/*
 * Answers every request for an ad with a refusal, by report for initialising and loading, by
 * return value for the rest.
 */
#include "game/ads/desktop_ad_plugin.h"

#include "game/ads/ad_plugin_protocol.h"

namespace veltrano {

bool DesktopAdPlugin::has_method(const std::string& method) const {
  return method == ad_plugin::INITIALIZE || method == ad_plugin::LOAD_REWARDED || method == ad_plugin::IS_READY ||
         method == ad_plugin::SHOW_REWARDED;
}

Value DesktopAdPlugin::call(const std::string& method, const Value&) {
  const Value failure{{"code", -1}, {"message", NO_ADS}};
  // The report goes out before call returns, so the listener runs inside the caller's own call.
  if (method == ad_plugin::INITIALIZE && report) report(ad_plugin::INIT_FAILED, failure);
  if (method == ad_plugin::LOAD_REWARDED && report) report(ad_plugin::LOAD_FAILED, failure);
  if (method == ad_plugin::IS_READY || method == ad_plugin::SHOW_REWARDED) return false;
  return Value();
}

}  // namespace veltrano
