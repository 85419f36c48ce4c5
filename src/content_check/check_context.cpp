/*
 * Keeps the parsed files by name and turns what the checks find into entries of one report. A
 * FileCheck adds its file name to a problem and hands it to Context, which appends it to the
 * CheckReport; both hold references, so the report must outlive the Context and the Context its
 * FileChecks. Files have to be stored with set_doc before a check asks for them, since an unknown
 * name gives null. The value helpers read JSON without throwing on a wrong type, and
 * effective_menu builds the menu from the stored file or the built-in one.
 */
#include "content_check/check_context.h"

#include "content_check/tables.h"
#include "engine/text.h"
#include "game/campus/location_menu.h"

namespace veltrano::content::detail {

Context::Context(std::filesystem::path assets_dir, CheckReport& report)
    : assets_(std::move(assets_dir)), report_(report) {}

// The pointer leads into docs_. It stays valid while other files are added, but storing the same
// file again replaces the value behind it.
const Json* Context::doc(std::string_view file) const {
  auto it = docs_.find(file);
  return it == docs_.end() ? nullptr : &it->second;
}

void Context::set_doc(const std::string& file, Json value) { docs_[file] = std::move(value); }

void Context::error(std::string_view file, std::string record, std::string field, std::string message) {
  report_.problems.push_back({Severity::Error, std::string(file), std::move(record), std::move(field), std::move(message)});
}

void Context::warning(std::string_view file, std::string record, std::string field, std::string message) {
  report_.problems.push_back({Severity::Warning, std::string(file), std::move(record), std::move(field), std::move(message)});
}

// The error_code form makes a failed lookup count as "no such file" instead of throwing. A
// directory gives false too.
bool Context::asset_exists(std::string_view relative) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(assets_ / std::filesystem::path(std::string(relative)), ec);
}

const Json* FileCheck::top_object(std::string_view expected) {
  const Json* d = doc();
  if (!d || d->is_object()) return d;
  error("", "", "top level must be " + std::string(expected) + ", found " + kind(*d));
  return nullptr;
}

const Json* FileCheck::top_list(std::string_view expected) {
  const Json* d = doc();
  if (!d || d->is_array()) return d;
  error("", "", "top level must be " + std::string(expected) + ", found " + kind(*d));
  return nullptr;
}

bool FileCheck::require_object(const Json& value, std::string record, std::string field, std::string_view rule) {
  if (value.is_object()) return true;
  error(std::move(record), std::move(field), std::string(rule) + ", found " + kind(value));
  return false;
}

std::string kind(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "a list";
    case Json::value_t::string: return "text";
    case Json::value_t::boolean: return "true/false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "a whole number";
    case Json::value_t::number_float: return "a real number";
    default: return "an unusual value";
  }
}

// Goes by how the number was written: 3 is whole, 3.0 is a real number and is refused.
bool is_whole(const Json& v) { return v.is_number_integer(); }

std::optional<long long> whole(const Json& v) {
  // Must come first, because is_number_integer is also true for unsigned values.
  if (v.is_number_unsigned()) return static_cast<long long>(v.get<unsigned long long>());
  if (v.is_number_integer()) return v.get<long long>();
  return std::nullopt;
}

std::optional<std::string> text(const Json& v) {
  if (!v.is_string()) return std::nullopt;
  std::string s = v.get<std::string>();
  if (s.empty()) return std::nullopt;
  return s;
}

// Counts from 1: index 2 with the name "abc" gives "#3:abc", and a whole-number id 7 gives "#3:7".
// An empty name_key, or a name that is missing or empty, leaves just "#3".
std::string element_label(std::size_t index, const Json& record, std::string_view name_key) {
  std::string label = "#" + std::to_string(index + 1);
  if (record.is_object() && !name_key.empty()) {
    auto it = record.find(std::string(name_key));
    if (it != record.end()) {
      if (it->is_string() && !it->get<std::string>().empty())
        label += ":" + it->get<std::string>();
      else if (it->is_number_integer())
        label += ":" + it->dump();
    }
  }
  return label;
}

std::string in_quotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += separator;
    out += parts[i];
  }
  return out;
}

std::string join_quoted(const std::vector<std::string>& parts) {
  std::vector<std::string> q;
  for (const auto& p : parts) q.push_back(in_quotes(p));
  return join(q);
}

std::optional<double> numeric_text(std::string_view s) { return engine::parse_decimal(engine::trim(s)); }

bool is_safe_resource_path(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  if (path.find(':') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
  std::size_t start = 0;
  // The test is <= so that a trailing slash is seen: for "a/" the second round starts at 2, the
  // length, finds an empty segment and refuses the path. "a//b" fails the same way.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    if (segment == ".." || segment == "." || segment.empty()) return false;
    start = end + 1;
  }
  return true;
}

// The pointer leads into lists, so it lasts only as long as the Menu and its lists are left
// unchanged.
const std::vector<std::string>* Menu::find(std::string_view key) const {
  for (const auto& [k, v] : lists)
    if (k == key) return &v;
  return nullptr;
}

Menu effective_menu(const Context& ctx) {
  Menu menu;
  const Json* d = ctx.doc("locations.json");
  const Json* from_file = d ? member(*d, "location_events") : nullptr;
  menu.from_file = from_file && from_file->is_object() && !from_file->empty();
  const Json lists = menu.from_file ? *from_file : built_in_location_events();
  for (const auto& [key, list] : lists.items()) {
    std::vector<std::string> entries;
    // A menu that is not a list keeps its key with no entries, and entries that are not text are
    // dropped, so callers need no type checks of their own.
    if (list.is_array())
      for (const auto& e : list)
        if (e.is_string()) entries.push_back(e.get<std::string>());
    menu.lists.emplace_back(key, std::move(entries));
  }
  return menu;
}

}  // namespace veltrano::content::detail
