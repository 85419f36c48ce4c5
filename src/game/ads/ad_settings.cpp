/*
 * Turns the settings text into one id set per phone platform and answers lookups on them. Loading
 * always hands back a usable object; whatever could not be read stays blank, so a caller notices
 * it by getting an empty string.
 */
#include "game/ads/ad_settings.h"

#include "engine/input_limits.h"
#include "engine/files.h"
#include "engine/ini.h"
#include "engine/log.h"

namespace veltrano {

namespace {

AdSettings::PlatformIds read_platform(const engine::Ini& ini, const std::string& platform, engine::Log& log) {
  AdSettings::PlatformIds ids;
  auto text_or_blank = [&](const std::string& section, const std::string& key) -> std::string {
    const Value v = ini.get(section, key);
    if (v.is_string()) return v.get<std::string>();
    // A null value is passed over in silence. The message names section and key but leaves out the
    // value.
    if (!v.is_null()) log.errorf("广告配置项不是文本: [%s] %s", section, key);
    return "";
  };
  ids.app_id = text_or_blank(platform, "app_id");
  // Every key of the code-id section names an ad type.
  const std::string code_ids = platform + ".code_ids";
  // Blank ids are not stored, so code_id finds no entry for such a type and goes on to the default
  // one.
  for (const std::string& type : ini.keys(code_ids))
    if (std::string id = text_or_blank(code_ids, type); !id.empty()) ids.code_ids[type] = std::move(id);
  return ids;
}

}  // namespace

AdSettings AdSettings::load(const engine::ResourceFiles& resources, engine::Log& log) {
  const engine::TextFile file = resources.read_text(FILE, engine::input_limits::MAX_SETTINGS_BYTES);
  const std::optional<std::string>& text = file.text;
  if (!text) {
    log.errorf("广告配置文件不存在: %s", FILE);
    return {};
  }
  const std::optional<engine::Ini> ini = engine::Ini::parse(*text);
  if (!ini) {
    log.errorf("广告配置文件格式错误: %s", FILE);
    return {};
  }
  return AdSettings(read_platform(*ini, "android", log), read_platform(*ini, "ios", log));
}

std::string AdSettings::app_id(bool ios) const {
  // The fallback runs one way: with only an iOS id set, Android gets a blank.
  if (ios && !ios_.app_id.empty()) return ios_.app_id;
  return android_.app_id;
}

std::string AdSettings::code_id(const std::string& ad_type, bool ios) const {
  const auto& table = ids(ios).code_ids;
  if (auto own = table.find(ad_type); own != table.end()) return own->second;
  if (auto fallback = table.find(DEFAULT_TYPE); fallback != table.end()) return fallback->second;
  return "";
}

}  // namespace veltrano
