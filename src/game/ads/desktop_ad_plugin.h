#pragma once
// The plugin of a build that has no rewarded-video service: it knows every
// operation and has never an ad, so whatever asks for one hears so at once.
#include "engine/ports.h"

namespace veltrano {

class DesktopAdPlugin : public engine::AdPlugin {
 public:
  static constexpr const char* NO_ADS = "此版本没有广告服务";
  bool has_method(const std::string& method) const override;
  Value call(const std::string& method, const Value& args) override;
};

}  // namespace veltrano
