#pragma once
// The application ids and ad-unit code ids of the rewarded-video plugin, one
// set per phone platform, read from a settings file shipped with the game.
// The ids are the plugin's business: nothing here writes them to the log.
#include <map>
#include <string>

namespace veltrano {

namespace engine {
class ResourceFiles;
class Log;
}  // namespace engine

class AdSettings {
 public:
  static constexpr const char* FILE = "DATA/ads.cfg";
  static constexpr const char* DEFAULT_TYPE = "default";

  struct PlatformIds {
    std::string app_id;
    std::map<std::string, std::string> code_ids;  // ad type -> code id
  };

  AdSettings() = default;
  AdSettings(PlatformIds android, PlatformIds ios) : android_(std::move(android)), ios_(std::move(ios)) {}

  // A missing or malformed file, or an id that is not a text, leaves that
  // id blank and logs which entry was wrong.
  static AdSettings load(const engine::ResourceFiles& resources, engine::Log& log);

  // The iOS application id on iOS when it is not blank, else the Android one.
  std::string app_id(bool ios) const;
  // The type's own code id, else that of "default"; "" when neither is set.
  std::string code_id(const std::string& ad_type, bool ios) const;

 private:
  const PlatformIds& ids(bool ios) const { return ios ? ios_ : android_; }

  PlatformIds android_;
  PlatformIds ios_;
};

}  // namespace veltrano
