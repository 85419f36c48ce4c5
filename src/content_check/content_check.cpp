/*
 * Loads the game's JSON content, runs every check over it and returns the problems found as one
 * report. check_content first passes each entry of FILES to load, which either hands a parsed
 * document to the shared context or records why it could not. Only then do the checks run, so each
 * of them can count on all loadable documents being there, whatever file they came from. The
 * context is built on the report, which is how problems from load and from the checks end up in
 * the same list. Without the content directory the run ends early with a single error.
 */
#include "content_check/content_check.h"

#include "content_check/check_context.h"
#include "engine/files.h"
#include "engine/input_limits.h"

namespace veltrano::content {

// Each comparison adds 0 or 1. The count is made afresh on every call, so it follows any change to
// problems.
int CheckReport::errors() const {
  int n = 0;
  for (const auto& p : problems) n += p.severity == Severity::Error;
  return n;
}

int CheckReport::warnings() const {
  int n = 0;
  for (const auto& p : problems) n += p.severity == Severity::Warning;
  return n;
}

// The dashes keep every position of the line filled. A missing content directory, which has
// neither record nor field, starts as "error DATA/json - -: ".
std::string format_problem(const Problem& p) {
  return std::string(p.severity == Severity::Error ? "error " : "warning ") + p.file + " " +
         (p.record.empty() ? "-" : p.record) + " " + (p.field.empty() ? "-" : p.field) + ": " + p.message;
}

namespace {

using detail::Context;
using detail::Json;

struct ContentFile {
  const char* name;
  // Decides only how a missing file is reported, as an error or as a warning. A file that is
  // present is loaded in the same way in both cases.
  bool required;
  const char* when_missing;  // what the game does without it
};

// The files the game reads, in the catalogue's loading order, then the two
// read by their own services.
const ContentFile FILES[] = {
    {"talents.json", false, "the talent screen offers only its two built-in talents"},
    {"questions.json", true, "the entrance exam has no questions"},
    {"families.json", false, "the built-in three families are used"},
    {"locations.json", false, "the built-in campus menu is used"},
    {"events.json", false, "the loader logs 数据文件不存在; ship {}"},
    {"generic_events.json", true, "no location action shows an outcome"},
    {"attributes.json", true, "no attribute has a display name and money is capped at 999"},
    {"outfits.json", false, "the loader logs 数据文件不存在; ship {}"},
    {"game_config.json", true, "jingyingdian, start_money and foodpay have no value"},
    {"universities.json", true, "only the built-in university table is left"},
    {"lihui.json", true, "builds that cannot list directories show no portrait parts"},
    {"names.json", true, "every generated student is called 李伟"},
    {"npc_config.json", false, "gift settings use their defaults"},
    {"dating_events.json", true, "every date shows 约会事件暂不可用"},
    {"npc_triggers.json", true, "roommates and classmates are never introduced"},
    {"courses.json", true, "no course can be chosen and the first term ends in expulsion"},
    {"endings.json", true, "every run ends on the built-in fallback ending"},
    {"achievements.json", false, "there are no achievements"},
    {"shop_items.json", true, "the shop is empty, so the dorm computer and the pastimes never unlock"},
};

// Texts (and keys) longer than this hold more than any label or story of
// the game can show: a slip of the author or a damaged file.
void flag_long_texts(Context& ctx, const ContentFile& f, const Json& value, std::string& path) {
  // Counted in bytes, not characters: a Chinese character usually takes three in UTF-8.
  constexpr std::size_t LIMIT = engine::input_limits::MAX_CONTENT_TEXT_BYTES;
  // Holds path by reference, so the problem names the place the walk has reached at the moment of
  // the call.
  const auto flag = [&](std::size_t bytes) {
    ctx.error(f.name, path, "",
              "text of " + std::to_string(bytes) + " bytes, longer than any text the game can show (at most " +
                  std::to_string(LIMIT) + ")");
  };
  // Strings end the recursion here. Numbers, booleans and null match none of the branches and need
  // no check.
  if (value.is_string()) {
    if (value.get_ref<const std::string&>().size() > LIMIT) flag(value.get_ref<const std::string&>().size());
    return;
  }
  // All levels of the recursion share one path buffer. Each child appends its part and the path is
  // cut back to mark afterwards, so "good" grows to "good[1].event_text" and shrinks again.
  // Without the cut, the next sibling would carry the name of the last one.
  const std::size_t mark = path.size();
  if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      path += "[" + std::to_string(i) + "]";
      flag_long_texts(ctx, f, value[i], path);
      path.resize(mark);
    }
  } else if (value.is_object()) {
    for (const auto& [key, child] : value.items()) {
      // An overlong key is reported under the path of its parent, which keeps the key itself out
      // of the message. Its value is not visited.
      if (key.size() > LIMIT) {
        flag(key.size());
        continue;
      }
      path += (mark == 0 ? "" : ".") + key;
      flag_long_texts(ctx, f, child, path);
      path.resize(mark);
    }
  }
}

// Line and column (in characters) of a byte offset.
std::pair<std::size_t, std::size_t> position_of(const std::string& text, std::size_t byte) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line;
      column = 1;
    } else if ((c & 0xC0) != 0x80) {
      // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a three-byte
      // Chinese character moves the column by one.
      ++column;
    }
  }
  return {line, column};
}

// The parser's reason without its exception prefix and position.
std::string parse_reason(const std::string& what) {
  std::string reason = what;
  auto colon = reason.find(": ");
  if (colon != std::string::npos) reason = reason.substr(colon + 2);
  return reason;
}

// The tests run in the order existence, size, nesting, syntax. Each failure records one error or
// warning and returns, so set_doc is reached only by a file that parsed.
void load(Context& ctx, const std::filesystem::path& dir, const ContentFile& f) {
  const std::filesystem::path path = dir / f.name;
  // Keeps the query from throwing; a path that cannot be examined is then reported as missing.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    std::string msg = std::string("file is missing: ") + f.when_missing;
    if (f.required)
      ctx.error(f.name, "", "", msg);
    else
      ctx.warning(f.name, "", "", msg);
    return;
  }
  const engine::TextFile file =
      engine::ResourceFiles(dir).read_text(f.name, engine::input_limits::MAX_CONTENT_FILE_BYTES);
  // No text means that the file was over the limit or could not be read; too_large tells the two
  // apart.
  if (!file.text) {
    ctx.error(f.name, "", "",
              file.too_large ? "file is larger than the game reads (" +
                                   std::to_string(engine::input_limits::MAX_CONTENT_FILE_BYTES) + " bytes)"
                             : "file cannot be opened");
    return;
  }
  const std::string& body = *file.text;
  // The game refuses deeper files; refusing them here also keeps the
  // checker's memory small whatever the nesting.
  if (engine::input_limits::nesting_exceeds(body)) {
    ctx.error(f.name, "", "",
              "nested deeper than " + std::to_string(engine::input_limits::MAX_NESTING) +
                  " levels; the game does not read the file");
    return;
  }
  // Keys given twice in one object: the later value silently replaces the
  // earlier one, which is never what the author meant.
  struct Level {
    bool is_array;
    std::string name;  // path of keys from the top, "[]" for list elements
    // Filled only for objects; for a list it stays empty.
    std::set<std::string> keys;
  };
  // Mirrors the objects and lists open at the current point of the parse, the innermost last.
  std::vector<Level> stack;
  // One variable is enough for all levels: after a nested object closes, the next key event
  // overwrites it before it is used again.
  std::string last_key;
  std::vector<std::pair<std::string, std::string>> duplicates;
  // Must be called before the new level is pushed, since it reads the parent from the top of the
  // stack. For {"good": [{"event_text": ...}]} the names are "", "good" and "good[]", and a key
  // repeated inside the event is reported under "good[]".
  auto child_name = [&]() -> std::string {
    if (stack.empty()) return "";
    const Level& parent = stack.back();
    if (parent.is_array) return parent.name + "[]";
    return parent.name.empty() ? last_key : parent.name + "." + last_key;
  };
  auto callback = [&](int /*depth*/, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start: stack.push_back({false, child_name(), {}}); break;
      case Json::parse_event_t::array_start: stack.push_back({true, child_name(), {}}); break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!stack.empty()) stack.pop_back();
        break;
      case Json::parse_event_t::key:
        last_key = parsed.get<std::string>();
        // insert reports false for a key this object already has, so a key given three times is
        // recorded twice. The same key in another object is no duplicate, as each level has its
        // own set.
        if (!stack.empty() && !stack.back().keys.insert(last_key).second)
          duplicates.emplace_back(stack.back().name, last_key);
        break;
      default: break;
    }
    // Returning true keeps every value; the callback only watches the parse and leaves the
    // document as it is.
    return true;
  };
  try {
    Json value = Json::parse(body, callback);
    // Reached only if the whole body parsed. After a syntax error the duplicates found so far are
    // dropped and just that error is reported.
    for (const auto& [record, key] : duplicates)
      ctx.error(f.name, record, key, "key given twice in the same object; the later value replaces the earlier one, give each entry a name of its own");
    std::string text_path;
    flag_long_texts(ctx, f, value, text_path);
    // Comes last because value is moved away. Duplicate keys and long texts do not hold the
    // document back, so the later checks still see it.
    ctx.set_doc(f.name, std::move(value));
  } catch (const Json::parse_error& e) {
    // The byte of the exception counts from 1 and position_of wants an offset from 0. The test for
    // 0 keeps the unsigned subtraction from wrapping round.
    auto [line, column] = position_of(body, e.byte > 0 ? e.byte - 1 : 0);
    ctx.error(f.name, "", "",
              "not valid JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + " (byte " +
                  std::to_string(e.byte) + "): " + parse_reason(e.what()));
  }
}

}  // namespace

CheckReport check_content(const std::filesystem::path& assets_dir) {
  CheckReport report;
  Context ctx(assets_dir, report);
  const std::filesystem::path dir = assets_dir / "DATA" / "json";
  std::error_code ec;
  // Stops here, as otherwise every entry of FILES would be reported missing one by one.
  if (!std::filesystem::is_directory(dir, ec)) {
    ctx.error("DATA/json", "", "", "content directory " + dir.string() + " does not exist");
    return report;
  }
  for (const auto& f : FILES) load(ctx, dir, f);
  // Lists only the folder itself, not its subfolders. If it cannot be opened, the error code
  // leaves the loop empty instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    // The comparison is exact, so a name ending in ".JSON" is passed over without a warning.
    if (entry.path().extension() != ".json") continue;
    bool known = false;
    for (const auto& f : FILES) known = known || name == f.name;
    if (!known) ctx.warning(name, "", "", "not a content file of the game; nothing reads it");
  }

  detail::check_attributes(ctx);
  detail::check_game_config(ctx);
  detail::check_names(ctx);
  detail::check_lihui(ctx);
  detail::check_unread_files(ctx);
  detail::check_talents(ctx);
  detail::check_families(ctx);
  detail::check_questions(ctx);
  detail::check_universities(ctx);
  detail::check_locations(ctx);
  detail::check_generic_events(ctx);
  detail::check_npc_config(ctx);
  detail::check_dating_events(ctx);
  detail::check_npc_triggers(ctx);
  detail::check_courses(ctx);
  detail::check_endings(ctx);
  detail::check_achievements(ctx);
  detail::check_shop_items(ctx);
  // Needs none of the loaded documents: it compares paths fixed in the program with the files on
  // disk.
  detail::check_pictures(ctx);
  return report;
}

}  // namespace veltrano::content
