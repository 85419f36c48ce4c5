#pragma once
// Shared state and helpers of the content checks. Each check_*.cpp file looks
// at one area of content through a Context holding the parsed files.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content_check/content_check.h"
#include "engine/value.h"

namespace veltrano::content::detail {

using Json = Value;

class Context {
 public:
  Context(std::filesystem::path assets_dir, CheckReport& report);

  const std::filesystem::path& assets() const { return assets_; }
  // The parsed file, or null when it is missing or does not parse.
  const Json* doc(std::string_view file) const;
  void set_doc(const std::string& file, Json value);

  void error(std::string_view file, std::string record, std::string field, std::string message);
  void warning(std::string_view file, std::string record, std::string field, std::string message);

  // Whether a resource path (relative, "/"-separated) names an existing file.
  bool asset_exists(std::string_view relative) const;

 private:
  std::filesystem::path assets_;
  CheckReport& report_;
  std::map<std::string, Json, std::less<>> docs_;
};

// Problems of one file.
class FileCheck {
 public:
  FileCheck(Context& ctx, std::string file) : ctx_(ctx), file_(std::move(file)) {}
  const Json* doc() const { return ctx_.doc(file_); }
  const std::string& file() const { return file_; }
  void error(std::string record, std::string field, std::string message) {
    ctx_.error(file_, std::move(record), std::move(field), std::move(message));
  }
  void warning(std::string record, std::string field, std::string message) {
    ctx_.warning(file_, std::move(record), std::move(field), std::move(message));
  }
  Context& ctx() { return ctx_; }

  // The file's top level when the file is present and its top level is an
  // object (a list); another top level is reported as "top level must be
  // <expected>, found <kind>" and gives null, as does a missing file.
  const Json* top_object(std::string_view expected);
  const Json* top_list(std::string_view expected);
  // Whether `value` is an object; otherwise reports "<rule>, found <kind>".
  bool require_object(const Json& value, std::string record, std::string field, std::string_view rule);

 private:
  Context& ctx_;
  std::string file_;
};

// What kind of value the author wrote, for messages: "text", "whole number", ...
std::string kind(const Json& v);
bool is_whole(const Json& v);
// The whole number of a value, if it is one.
std::optional<long long> whole(const Json& v);
// The text of a value, if it is a non-empty text.
std::optional<std::string> text(const Json& v);
// Label of an array element: "#3" or "#3:name" when the record has that name.
std::string element_label(std::size_t index, const Json& record, std::string_view name_key);
std::string in_quotes(std::string_view s);
std::string join(const std::vector<std::string>& parts, std::string_view separator = ", ");
std::string join_quoted(const std::vector<std::string>& parts);
// Whether text reads as a number when trimmed, as the game reads it, and its value.
std::optional<double> numeric_text(std::string_view s);
// A resource path that stays inside the resource directory: relative, no
// drive, scheme or ".." segment.
bool is_safe_resource_path(std::string_view path);

// The menu the location screen uses: the file's location_events, or the
// built-in menu when the file is missing, broken or has none.
struct Menu {
  std::vector<std::pair<std::string, std::vector<std::string>>> lists;
  bool from_file = false;
  const std::vector<std::string>* find(std::string_view key) const;
};
Menu effective_menu(const Context& ctx);

// One function per area; each checks only the files that are present.
void check_attributes(Context& ctx);
void check_game_config(Context& ctx);
void check_names(Context& ctx);
void check_lihui(Context& ctx);
void check_unread_files(Context& ctx);
void check_talents(Context& ctx);
void check_families(Context& ctx);
void check_questions(Context& ctx);
void check_universities(Context& ctx);
void check_locations(Context& ctx);
void check_generic_events(Context& ctx);
void check_npc_config(Context& ctx);
void check_dating_events(Context& ctx);
void check_npc_triggers(Context& ctx);
void check_courses(Context& ctx);
void check_endings(Context& ctx);
void check_achievements(Context& ctx);
void check_shop_items(Context& ctx);
void check_pictures(Context& ctx);

}  // namespace veltrano::content::detail
