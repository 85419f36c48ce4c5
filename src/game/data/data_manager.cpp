/*
 * Loads the game's content tables and answers lookups in them, from talents and courses to random
 * names and portrait pictures. load_all_data walks the FILES rows; each file comes from the
 * content cache or has its text read at once and parsed at the table's first use. The course
 * index, the name table and the portrait lists are built from the tables when first needed, so
 * replacing a table has to drop what was built from it. Many getters return references into the
 * tables, which hold only until the table is replaced.
 */
#include "game/data/data_manager.h"

#include "engine/files.h"
#include "engine/input_limits.h"
#include "engine/text.h"
#include "game/core/game.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <unordered_set>

#include <fmt/format.h>

namespace veltrano {

namespace {

// Returns a reference, so the fallback must outlive the result; never pass a temporary.
const Value& member_or(const Value& obj, const std::string& key, const Value& fallback) {
  const Value* v = member(obj, key);
  return v ? *v : fallback;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whole-number text, saturating instead of overflowing.
long long digits_value(std::string_view digits) {
  long long v = 0;
  for (const char c : digits) {
    // The bound leaves room for one more digit of any value: the largest v that passes, times ten
    // plus nine, still fits. A longer number stops here at LLONG_MAX.
    if (v > (LLONG_MAX - 9) / 10) return LLONG_MAX;
    v = v * 10 + (c - '0');
  }
  return v;
}

// Days since 1970-01-01 to a calendar date (proleptic Gregorian).
std::string iso_date_from_days(long long z) {
  // Moves day 0 to 0000-03-01. Counting years from March puts the leap day at the end of a year,
  // so month lengths follow one formula. For z = 0 the steps give year 1969, day 306 and mp 10,
  // which is January 1st; the correction for January and February then makes it 1970-01-01.
  z += 719468;
  // Division truncates towards zero, so a negative day count is shifted first to round down to the
  // right 400-year block.
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long y = yoe + era * 400;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const long long d = doy - (153 * mp + 2) / 5 + 1;
  const long long m = mp < 10 ? mp + 3 : mp - 9;
  if (m <= 2) ++y;
  return fmt::format("{:04}-{:02}-{:02}", y, m, d);
}

// Option values between these are spreadsheet serial day numbers, as a
// question table exported from a spreadsheet stores its date answers.
constexpr double SERIAL_DAY_MIN = 10000;
constexpr double SERIAL_DAY_MAX = 100000;
// The serial number of 1970-01-01; subtracting it gives the day count that iso_date_from_days
// expects.
constexpr long long SERIAL_DAY_OF_EPOCH = 25569;

// A record's text without a copy: a name is drawn from every record, often.
std::string_view text_of(const Value& record, std::string_view key, std::string_view dflt = "") {
  // The view points into the record and must not outlive it. A value that is not a string gives
  // the default.
  const Value& v = get(record, key);
  return v.is_string() ? std::string_view(v.get_ref<const std::string&>()) : dflt;
}

// scan_lihui_dir builds a folder name from the part, and any part outside this list gives an empty
// result there.
constexpr const char* LIHUI_PARTS[] = {"cloth", "eyebrush", "eyes", "hair", "mouth", "nose"};

bool is_lihui_part(std::string_view part) {
  return std::any_of(std::begin(LIHUI_PARTS), std::end(LIHUI_PARTS), [&](const char* p) { return part == p; });
}

// Compares each letter in both cases, so ".PNG" and ".Png" count too.
bool ends_with_png(std::string_view name) {
  if (name.size() < 4) return false;
  const std::string_view ext = name.substr(name.size() - 4);
  return ext[0] == '.' && (ext[1] == 'p' || ext[1] == 'P') && (ext[2] == 'n' || ext[2] == 'N') &&
         (ext[3] == 'g' || ext[3] == 'G');
}

// Only pictures inside the portrait folder are ever shown from data paths.
bool is_acceptable_lihui_path(const std::string& path) {
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  return path.rfind("LIHUI/", 0) == 0 && engine::is_safe_relative_path(path);
}

}  // namespace

// Each row ties a file to a field name and to the member that holds its table. Rows are loaded in
// this order, and the field name is what load_json_file looks up. A table from which something is
// built also needs its reset in load_json_file.
const DataManager::CatalogueFile DataManager::FILES[] = {
    {"talents.json", "talents_data", &DataManager::talents_data},
    {"questions.json", "questions_data", &DataManager::questions_data},
    {"families.json", "families_data", &DataManager::families_data},
    {"locations.json", "locations_data", &DataManager::locations_data},
    {"events.json", "events_data", &DataManager::events_data},
    {"generic_events.json", "generic_events_data", &DataManager::generic_events_data},
    {"attributes.json", "attributes_data", &DataManager::attributes_data},
    {"outfits.json", "outfits_data", &DataManager::outfits_data},
    {"game_config.json", "game_config", &DataManager::game_config},
    {"universities.json", "universities_data", &DataManager::universities_data},
    {"lihui.json", "lihui_data", &DataManager::lihui_data_},
    {"names.json", "names_data", &DataManager::names_data_},
    {"npc_config.json", "npc_config", &DataManager::npc_config},
    {"dating_events.json", "dating_events", &DataManager::dating_events},
    {"npc_triggers.json", "npc_triggers", &DataManager::npc_triggers},
    {"courses.json", "courses_data", &DataManager::courses_data_},
    {"endings.json", "endings_data", &DataManager::endings_data_},
};

DataManager::DataManager(Game& game) : game_(game) {}

const DataManager::CatalogueFile* DataManager::catalogue_file(const std::string& field) {
  for (const auto& f : FILES)
    if (field == f.field) return &f;
  return nullptr;
}

// --- loading -----------------------------------------------------------------

void DataManager::load_all_data() {
  is_loaded = false;
  // Both caches follow from lihui.json and the portrait folders, so a reload starts them afresh.
  lihui_result_cache_.clear();
  lihui_scan_cache_.clear();

  int loaded = 0;
  for (const auto& f : FILES)
    if (load_json_file(f.file, f.field)) ++loaded;

  // Must follow the loop: loading a file replaces the table's pending reader, and the fallback
  // wraps the reader that is there. A table still waiting gets its defaults only if it turns out
  // empty when parsed.
  talents_data.fill_when_empty(default_talents);
  families_data.fill_when_empty(default_families);

  // Set before the signal, so that its handlers already see the data as loaded. It becomes true
  // even when some files failed; the logged count tells how many were taken up, and parse errors
  // may come later, at a table's first use.
  is_loaded = true;
  game_.log().infof("数据加载完成: %d/%d 个文件", loaded, static_cast<int>(std::size(FILES)));
  data_loaded.emit();
}

bool DataManager::load_json_file(const std::string& filename, const std::string& target_var) {
  const CatalogueFile* target = catalogue_file(target_var);
  if (!target) {
    game_.log().errorf("未知的数据字段: %s", target_var);
    return false;
  }
  const std::string path = std::string(DATA_PATH) + filename;
  CatalogueTable& table = this->*(target->table);
  // A parsed table already in the cache is shared as it is, without touching the file.
  if (std::shared_ptr<const Value> parsed = game_.content_cache().find(path)) {
    table.share(std::move(parsed));
  } else {
    // The text is read now, so the table holds the file as it is at the
    // load; most tables are not needed before the first screen, and are
    // parsed when first asked for.
    std::optional<std::string> text = read_catalogue_text(path);
    if (!text) return false;
    // table.shared() is the fallback should the new text not parse. It also reads a table that is
    // still waiting from an earlier load, so the fallback is a real table and not another pending
    // one.
    table.share_later(parse_later(path, std::move(*text), table.shared()));
  }
  // The index holds positions in the old array and would point at the wrong courses in the new
  // one. It is compared by member, so it works for whichever field name led here.
  if (target->table == &DataManager::courses_data_) course_index_.reset();
  if (target->table == &DataManager::names_data_) name_table_.reset();
  return true;
}

std::optional<std::string> DataManager::read_catalogue_text(const std::string& path) const {
  const auto& files = game_.resources();
  // Tested separately so that the log tells a missing file from one that is too large or cannot be
  // opened. In each case the caller leaves the table as it was.
  if (!files.exists(path)) {
    game_.log().errorf("数据文件不存在: %s", path);
    return std::nullopt;
  }
  engine::TextFile file = files.read_text(path, engine::input_limits::MAX_CONTENT_FILE_BYTES);
  if (!file.text) {
    game_.log().errorf(file.too_large ? "数据文件过大: %s" : "无法打开数据文件: %s", path);
    return std::nullopt;
  }
  // file.text is a member, which a plain return would copy; the move hands over the text itself.
  return std::move(file.text);
}

CatalogueTable::Reader DataManager::parse_later(std::string path, std::string text,
                                                std::shared_ptr<const Value> before) const {
  // The reader owns the path, the text and the old table, but only refers to the game, which
  // therefore has to outlive it. Each failure returns `before`, as a reader must never give null.
  return [&game = game_, path = std::move(path), text = std::move(text), before = std::move(before)] {
    // Another game of the process may have parsed the same file meanwhile.
    if (std::shared_ptr<const Value> parsed = game.content_cache().find(path)) return parsed;
    // Refused before parsing, so that copying or printing a value can never
    // exhaust the stack, and so that no content value is too deep to be saved.
    if (engine::input_limits::nesting_exceeds(text)) {
      game.log().errorf("JSON解析失败: %s, 错误: %s", path,
                        fmt::format("嵌套超过{}层", engine::input_limits::MAX_NESTING));
      return before;
    }
    try {
      return game.content_cache().keep(path, Value::parse(text));
    } catch (const Value::exception& e) {
      // The library prefixes its messages with "[json.exception.<kind>.<id>] ".
      std::string_view message = e.what();
      // close + 2 steps over the bracket and the space, so "[json.exception.parse_error.101] parse
      // error" logs as "parse error". A message without the prefix stays whole.
      if (const auto close = message.find("] "); !message.empty() && message[0] == '[' && close != std::string_view::npos)
        message.remove_prefix(close + 2);
      game.log().errorf("JSON解析失败: %s, 错误: %s", path, std::string(message));
      return before;
    }
  };
}

// Keyed by display name, since get_talent looks talents up that way, and each entry has the cost
// and type that validate_data asks for.
Value DataManager::default_talents() {
  Value talents = Value::object();
  talents["眉清目秀"] = Value{{"id", "talent_001"},
                              {"desc", "你长得眉清目秀，见到你的人都觉得你很好相处。魅力小幅提升。"},
                              {"cost", 3},
                              {"type", "加属性"},
                              {"attribute", "魅力"},
                              {"value", 10}};
  talents["身强力壮"] = Value{{"id", "talent_002"},
                              {"desc", "你身强力壮，从小到大几乎没生过什么病。体质小幅提升。"},
                              {"cost", 3},
                              {"type", "加属性"},
                              {"attribute", "体质"},
                              {"value", 10}};
  return talents;
}

// Keyed by name for get_family; cost and money are the fields that validate_data requires.
Value DataManager::default_families() {
  Value families = Value::object();
  families["贫困家庭"] = Value{{"id", "family_001"},
                                    {"desc", "家境贫困，心情上限低，健康上限低，每月生活费低。"},
                                    {"cost", 0},
                                    {"money", 1000},
                                    {"health_limit", -10},
                                    {"mood_limit", -10}};
  families["一般家庭"] = Value{{"id", "family_002"},
                                    {"desc", "家境一般，属性均衡，每月生活费中等。"},
                                    {"cost", 1},
                                    {"money", 1200},
                                    {"health_limit", 0},
                                    {"mood_limit", 0}};
  families["小资家庭"] = Value{{"id", "family_003"},
                                    {"desc", "家境富裕，健康上限高，心情上限高，每月生活费高。"},
                                    {"cost", 3},
                                    {"money", 1500},
                                    {"health_limit", 10},
                                    {"mood_limit", 10}};
  return families;
}

bool DataManager::validate_data() {
  bool ok = true;
  // Goes on after an incomplete entry, so one run logs them all. A table that is neither object
  // nor array is passed over and does not fail the check; in an array the logged key is the
  // entry's index.
  auto check = [&](const Value& table, const char* a, const char* b, const char* message) {
    if (!table.is_structured()) return;
    for (const auto& item : table.items()) {
      if (has(item.value(), a) && has(item.value(), b)) continue;
      game_.log().errorf(message, item.key());
      ok = false;
    }
  };
  check(talents_data, "cost", "type", "天赋数据不完整: %s");
  check(families_data, "cost", "money", "家庭数据不完整: %s");
  return ok;
}

Value DataManager::get_data_stats() const {
  Value stats = Value::object();
  stats["talents_count"] = entry_count(talents_data);
  stats["questions_count"] = entry_count(questions_data);
  stats["families_count"] = entry_count(families_data);
  stats["events_count"] = entry_count(events_data);
  stats["generic_events_count"] = entry_count(generic_events_data);
  stats["courses_count"] = entry_count(courses_data_);
  stats["attributes_count"] = entry_count(attributes_data);
  stats["universities_count"] = entry_count(universities_data);
  stats["outfits_count"] = entry_count(outfits_data);
  stats["config_count"] = entry_count(game_config);
  stats["lihui_count"] = entry_count(lihui_data_);
  // Unlike a plain count this is an object, with one number for surnames and one for given names.
  stats["names_count"] = get_names_count();
  return stats;
}

// --- accessors ---------------------------------------------------------------

const Value& DataManager::get_talent(const std::string& talent_name) {
  if (const Value* t = member(talents_data, talent_name)) return *t;
  game_.log().errorf("天赋不存在: %s", talent_name);
  return empty_object();
}

const Value& DataManager::get_question(long long question_id) {
  if (questions_data->is_array()) {
    for (const Value& q : questions_data.value()) {
      const Value& id = get(q, "id");
      // A null id matches only -1. A float id matches when it equals the number exactly: 3.0 is
      // found by 3, while 3.5 is never found. An id stored as text never matches. The first match
      // wins.
      const bool match = id.is_null() ? question_id == -1
                         : id.is_number_integer() ? id.get<long long>() == question_id
                         : id.is_number_float()   ? id.get<double>() == static_cast<double>(question_id)
                                                  : false;
      if (match) return q;
    }
  }
  game_.log().errorf("题目不存在: %d", question_id);
  return empty_object();
}

const Value& DataManager::get_random_question(const std::string& category) {
  // Pointers, so that no question is copied while the pool is gathered. An empty category admits
  // every question. The generator is drawn from only when the pool has something in it, so a
  // failed call leaves the random sequence as it was.
  std::vector<const Value*> pool;
  if (questions_data->is_array()) {
    for (const Value& q : questions_data.value())
      if (category.empty() || get_str(q, "category") == category) pool.push_back(&q);
  }
  if (pool.empty()) {
    game_.log().error("没有可用的题目");
    return empty_object();
  }
  return *pool[game_.rng().pick_index(pool.size())];
}

std::string DataManager::format_question_option_display(const Value& value) {
  if (value.is_null()) return "";
  double number = 0.0;
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    const std::string_view trimmed = engine::trim(text);
    // Text that is not a number is shown trimmed; numeric text goes on to the same date test as a
    // real number.
    const std::optional<double> parsed = engine::parse_decimal(trimmed);
    if (!parsed) return std::string(trimmed);
    number = *parsed;
  } else if (value.is_number()) {
    number = value.get<double>();
  } else {
    return to_text(value);
  }
  // Only the size tells a date from a plain number, and both ends of the range count as dates. For
  // 45292, or the text "45292", 45292 - 25569 = 19723 days after 1970-01-01, shown as 2024-01-01.
  // A value of 42 is below the range and stays a number.
  if (number >= SERIAL_DAY_MIN && number <= SERIAL_DAY_MAX)
    return iso_date_from_days(std::llround(number) - SERIAL_DAY_OF_EPOCH);
  return to_text(value);
}

const Value& DataManager::get_family(const std::string& family_name) {
  if (const Value* f = member(families_data, family_name)) return *f;
  game_.log().errorf("家庭类型不存在: %s", family_name);
  return empty_object();
}

const Value& DataManager::get_location_events(const std::string& location_name) const {
  const Value& events = get(get(locations_data, "location_events"), location_name);
  // Anything but an array, a missing place included, becomes the shared empty array, so a caller
  // can loop over the result without a test.
  return events.is_array() ? events : empty_array();
}

const Value& DataManager::get_location_info(const std::string& location_id) const {
  return member_or(get(locations_data, "locations"), location_id, empty_object());
}

const Value& DataManager::get_event(const std::string& event_id) const {
  return member_or(events_data, event_id, empty_object());
}

const Value& DataManager::get_attribute_config(const std::string& attr_id) const {
  return member_or(attributes_data, attr_id, empty_object());
}

const Value& DataManager::get_outfit_data(const std::string& outfit_type, const std::string& gender) const {
  const Value& list = get(get(outfits_data, outfit_type), gender);
  return list.is_array() ? list : empty_array();
}

Value DataManager::get_config(const std::string& key, const Value& default_value) const {
  const Value* entry = member(game_config, key);
  // Settings are wrapped in an object with a "value" member; an entry without one gives the
  // default. The result is a copy, so the default may be a temporary.
  const Value* value = entry ? member(*entry, "value") : nullptr;
  return value ? *value : default_value;
}

Value DataManager::get_npc_config(const std::string& key, const Value& default_value) const {
  const Value* entry = member(npc_config, key);
  if (!entry) return default_value;
  const Value* value = member(*entry, "value");
  // In contrast to get_config, an entry without a "value" member is itself the setting and is
  // returned whole.
  return value ? *value : *entry;
}

Value DataManager::get_dating_events(const std::string& event_type) const {
  if (!event_type.empty()) {
    const Value& list = get(dating_events, event_type);
    return list.is_array() ? list : Value::array();
  }
  // An empty event type asks for all types: their lists are joined into one array, and members
  // that are not lists are skipped.
  Value all = Value::array();
  if (dating_events->is_object()) {
    for (const Value& list : dating_events.value())
      if (list.is_array())
        for (const Value& e : list) all.push_back(e);
  }
  return all;
}

const Value& DataManager::get_npc_trigger_config(const std::string& trigger_type) const {
  return member_or(npc_triggers, trigger_type, empty_object());
}

Value DataManager::get_courses_by_semester(int semester) const {
  Value out = Value::array();
  if (!courses_data_->is_array()) return out;
  for (const Value& c : courses_data_.value())
    if (get_int(c, "appear_semester", 1) <= semester) out.push_back(c);
  return out;
}

const Value& DataManager::get_course_by_name(const std::string& course_name) const {
  const auto& index = course_index();
  const auto it = index.find(course_name);
  // The index stores positions, not pointers, so it is valid only for the very array it was built
  // from.
  return it == index.end() ? empty_object() : courses_data_.value()[it->second];
}

void DataManager::set_courses_data(Value courses) {
  courses_data_ = std::move(courses);
  course_index_.reset();
}

const std::map<std::string, std::size_t, std::less<>>& DataManager::course_index() const {
  if (course_index_) return *course_index_;
  // Stored before the table is examined, so a table that is no array leaves an empty index behind
  // and is not examined again at each lookup.
  auto& index = course_index_.emplace();
  const Value& courses = courses_data_;
  if (!courses.is_array()) return index;
  for (std::size_t i = 0; i < courses.size(); ++i) {
    const Value& name = get(courses[i], "course_name");
    // A name listed twice finds its first course.
    if (name.is_string()) index.try_emplace(name.get<std::string>(), i);
  }
  return index;
}

void DataManager::set_names_data(Value names) {
  names_data_ = std::move(names);
  // The name pools were built from the old names; the next draw builds them anew.
  name_table_.reset();
}

NameTable& DataManager::name_table() {
  if (!name_table_) name_table_.emplace(names_data_);
  return *name_table_;
}

// --- names -------------------------------------------------------------------

const Value& DataManager::get_surnames() const {
  const Value& list = get(names_data_, "surnames");
  return list.is_array() ? list : empty_array();
}

const Value& DataManager::get_given_names() const {
  const Value& list = get(names_data_, "given_names");
  return list.is_array() ? list : empty_array();
}

namespace {
// The pointers refer into given_names, which must outlive the result. A record with no gender text
// counts as "both" and fits either gender.
std::vector<const Value*> given_names_of(const Value& given_names, const std::string& gender) {
  std::vector<const Value*> out;
  for (const Value& rec : given_names) {
    const std::string_view g = text_of(rec, "gender", "both");
    if (g == gender || g == "both") out.push_back(&rec);
  }
  return out;
}
}  // namespace

Value DataManager::get_given_names_by_gender(const std::string& gender) const {
  Value out = Value::array();
  for (const Value* rec : given_names_of(get_given_names(), gender)) out.push_back(*rec);
  return out;
}

Value DataManager::get_names_count() const {
  return Value{{"surnames", get_surnames().size()}, {"given_names", get_given_names().size()}};
}

std::string DataManager::get_random_surname() {
  const NamePool& surnames = name_table().surnames();
  if (surnames.empty()) return "李";
  // A negative draw is turned into index 0, the first surname. The pool is known not to be empty
  // here, so that index exists.
  const long long i = std::max(surnames.draw(game_.rng()), 0LL);
  const std::string& surname = surnames.texts[static_cast<std::size_t>(i)];
  return surname.empty() ? "李" : surname;
}

std::string DataManager::get_random_given_name_character(const std::string& gender) {
  const NamePool& names = name_table().given_names(gender).all;
  if (names.empty()) return "伟";
  const long long i = std::max(names.draw(game_.rng()), 0LL);
  const std::string& character = names.texts[static_cast<std::size_t>(i)];
  return character.empty() ? "伟" : character;
}

std::string DataManager::generate_random_name(const std::string& gender) {
  // The surname is drawn first, then the kind of given name, then the name itself. Changing this
  // order changes which names a given seed produces.
  const std::string surname = get_random_surname();
  const GivenNamePools& names = name_table().given_names(gender);
  if (names.all.empty()) return surname + "伟";

  // With both kinds at hand a complete given name wins 70 times in 100.
  const bool take_complete =
      !names.complete.empty() && (names.single.empty() || game_.rng().randi_range(0, 99) < 70);
  // With both pools filled, a roll of 69 takes a complete name and 70 a single character. When one
  // pool is empty the other is used, and no roll is made.
  const NamePool& pool = (take_complete || names.single.empty()) ? names.complete : names.single;

  long long i = pool.draw(game_.rng());
  // When the draw gives no index, every name of the pool gets the same chance, unlike the
  // single-name getters, which fall back to the first entry.
  if (i < 0) i = static_cast<long long>(game_.rng().pick_index(pool.texts.size()));
  const std::string& given = pool.texts[static_cast<std::size_t>(i)];
  return surname + (given.empty() ? "伟" : given);
}

// --- portrait parts ----------------------------------------------------------

long long DataManager::extract_lihui_index(const std::string& file_name) {
  const std::string_view name = file_name;
  // The last pair of brackets counts: "b_hair(12).png" gives 12 and "b_hair( -3 ).png" gives -3.
  // If the brackets hold anything but a whole number, the search below takes over.
  const auto open = name.rfind('(');
  const auto close = name.rfind(')');
  if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
    std::string_view inner = engine::trim(name.substr(open + 1, close - open - 1));
    bool negative = false;
    std::string_view digits = inner;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
      negative = digits[0] == '-';
      digits.remove_prefix(1);
    }
    if (!digits.empty() && std::all_of(digits.begin(), digits.end(), is_digit)) {
      const long long v = digits_value(digits);
      return negative ? -v : v;
    }
  }
  std::string_view stem = name;
  if (ends_with_png(stem)) stem.remove_suffix(4);
  // Without a usable bracket the last run of digits counts. In "b_hair_07b" the end moves back
  // over the "b", the beginning then moves back over "07", and the result is 7. A name without
  // digits gives 0.
  std::size_t end = stem.size();
  while (end > 0 && !is_digit(stem[end - 1])) --end;
  std::size_t begin = end;
  while (begin > 0 && is_digit(stem[begin - 1])) --begin;
  return begin == end ? 0 : digits_value(stem.substr(begin, end - begin));
}

std::string DataManager::lihui_list_name(std::string_view gender, std::string_view part) {
  // The name serves both as the folder and as the start of each file name in it: male and hair
  // give "b_hair". Any other gender gives "", which scan_lihui_dir answers with an empty list.
  if (gender == "male") return fmt::format("b_{}", part);
  if (gender == "female") return fmt::format("g_{}", part);
  return "";
}

std::vector<std::string> DataManager::scan_lihui_dir(const std::string& gender, const std::string& part) const {
  const std::string prefix = lihui_list_name(gender, part);
  if (prefix.empty() || !is_lihui_part(part)) return {};
  const std::string dir = "LIHUI/" + prefix;

  const auto entries = game_.resources().list(dir);
  if (!entries) return {};
  struct Found {
    long long index;
    std::string name;
  };
  std::vector<Found> found;
  for (const auto& e : *entries) {
    // Keeps only pictures whose name starts with the folder's own name, so other files lying there
    // are ignored.
    if (e.is_dir || !ends_with_png(e.name) || e.name.rfind(prefix, 0) != 0) continue;
    found.push_back({extract_lihui_index(e.name), e.name});
  }
  // Sorting by number puts "b_hair(2).png" before "b_hair(10).png", which plain text order would
  // reverse. Equal numbers are ordered by name, so the result does not depend on the order of the
  // directory listing.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.index != b.index ? a.index < b.index : a.name < b.name;
  });
  std::vector<std::string> paths;
  paths.reserve(found.size());
  for (const auto& f : found) paths.push_back(dir + "/" + f.name);
  return paths;
}

const std::vector<std::string>& DataManager::scanned_lihui_paths(const std::string& gender, const std::string& part) {
  const std::string key = gender + "|" + part;
  if (auto it = lihui_scan_cache_.find(key); it != lihui_scan_cache_.end()) return it->second;
  // An empty result is kept as well, so a folder that is missing or empty is not listed again
  // until load_all_data clears the cache.
  return lihui_scan_cache_.emplace(key, scan_lihui_dir(gender, part)).first->second;
}

const std::vector<std::string>& DataManager::lihui_paths(const std::string& gender, const std::string& part) {
  const std::string key = gender + "|" + part;
  // Looks first in this object's own cache, then in the shared one, and builds the list only when
  // both lack it. The reference returned holds until load_all_data clears the cache.
  if (auto it = lihui_result_cache_.find(key); it != lihui_result_cache_.end()) return it->second;
  // A list follows from lihui.json and the portrait folders alone, so games
  // that share their content files share the lists too, kept in the content
  // cache under a name that is no file's path.
  const std::string shared_key = "portrait list " + key;
  if (const auto shared = game_.content_cache().find(shared_key))
    return lihui_result_cache_.emplace(key, shared->get<std::vector<std::string>>()).first->second;

  // Entries of lihui.json for this figure, by their index.
  std::vector<std::pair<long long, const Value*>> entries;
  auto consider = [&](const Value& entry) {
    if (entry.is_object() && get_str(entry, "gender") == gender && get_str(entry, "part") == part)
      entries.emplace_back(get_int(entry, "index", 0), &entry);
  };
  const Value& lihui = lihui_data_;
  if (lihui.is_array() || lihui.is_object())
    for (const Value& entry : lihui) consider(entry);
  // Stable, so entries with the same index keep the order they have in the table.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> data_paths;
  for (const auto& [index, entry] : entries) {
    std::string path = get_str(*entry, "path");
    if (!path.empty() && is_acceptable_lihui_path(path)) data_paths.push_back(std::move(path));
  }

  const std::vector<std::string>& scanned = scanned_lihui_paths(gender, part);
  std::vector<std::string> result;
  // With nothing found in the folder there is nothing to compare with, so the paths from the data
  // are used unchecked.
  if (scanned.empty()) {
    result = std::move(data_paths);
  } else if (data_paths.empty()) {
    result = scanned;
  } else {
    // Data order first for the pictures that are really there, then what
    // only the folder has.
    const std::unordered_set<std::string> on_disk(scanned.begin(), scanned.end());
    // With A and B in the data and B and C in the folder, A is dropped, B comes first and C is
    // added after it.
    for (auto& p : data_paths)
      if (on_disk.count(p)) result.push_back(std::move(p));
    // Built from result and not from data_paths, whose strings have been moved away by now.
    const std::unordered_set<std::string> listed(result.begin(), result.end());
    for (const auto& p : scanned)
      if (!listed.count(p)) result.push_back(p);
  }
  // The copy for other games has to be made before the next line moves result into this object's
  // cache.
  game_.content_cache().keep_copy(shared_key, Value(result));
  return lihui_result_cache_.emplace(key, std::move(result)).first->second;
}

std::vector<std::string> DataManager::get_lihui_paths(const std::string& gender, const std::string& part) {
  // Returned by value, so the caller's list survives a reload.
  return lihui_paths(gender, part);
}

std::size_t DataManager::get_lihui_count(const std::string& gender, const std::string& part) {
  // Counts the same cached list that get_lihui_paths copies, so an index below this count fits
  // that list as long as no reload comes between.
  return lihui_paths(gender, part).size();
}

}  // namespace veltrano
