/*
 * Loads the endings table, decides which ending a run earns, and keeps the lists of endings
 * reached and ads watched. The constructor fills endings_data, and the later calls work on that
 * copy. To judge, the player's side is gathered once into a Standing, meets tests each record
 * against it, and the best paid of those that pass wins. A prediction stops there, while
 * judge_ending also unlocks the winner. Both lasting lists live in Global, hold ending names, and
 * are saved as soon as a name is added.
 */
#include "game/endings/ending_manager.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/input_limits.h"
#include "game/core/game.h"
#include "game/endings/ending_record.h"
#include "game/endings/player_standing.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"
#include "game/state/life_philosophy.h"

namespace veltrano {

namespace {

// The ending's attribute requirements: a Chinese attribute name and its
// minimum per slot.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> ATTRIBUTE_SLOTS{{
    {"attribute_1", "min_attr_1"},
    {"attribute_2", "min_attr_2"},
    {"attribute_3", "min_attr_3"},
    {"attribute_4", "min_attr_4"},
}};

// Last resort of get_default_ending, when no record in the table has a rank of 0.
Value builtin_default_ending() { return endings::builtin_ending(endings::UNKNOWN_ENDING, "游戏配置错误，请联系开发者。"); }

Value builtin_bad_ending() {
  return endings::builtin_ending("无业游民", "你没能完成大学学业，只能在社会上艰难求生，成为了一名无业游民。");
}

// A list that isn't an array holds no names, and entries that aren't strings are passed over,
// because get_ref would throw on them.
bool contains_name(const Value& list, const std::string& name) {
  if (!list.is_array()) return false;
  return std::any_of(list.begin(), list.end(),
                     [&](const Value& v) { return v.is_string() && v.get_ref<const std::string&>() == name; });
}

long long rank_of(const Value& ending) { return get_int(ending, "rank", 0); }

// The ending's integer key, or its alternative key when the first is absent.
long long int_with_fallback(const Value& ending, const char* key, const char* alternative) {
  // A first key that is present wins even at 0: min_school_position 0 with min_position 3 gives 0,
  // which meets takes as no demand.
  return has(ending, key) ? get_int(ending, key, 0) : get_int(ending, alternative, 0);
}

}  // namespace

// Loading goes through the game's content cache, resource files and log, so these must be ready
// before the manager is built.
EndingManager::EndingManager(Game& game) : game_(game) { load_endings_data(); }

// Gives the shared parsed table, or null after logging the reason. Only a successful parse is put
// in the cache, so after a failure the next call tries the file again.
std::shared_ptr<const Value> EndingManager::parse_endings_file() const {
  if (auto shared = game_.content_cache().find(ENDINGS_PATH)) return shared;
  const engine::ResourceFiles& files = game_.resources();
  const std::string path = ENDINGS_PATH;
  if (!files.exists(ENDINGS_PATH)) {
    game_.log().errorf("结局配置文件不存在: %s", path);
    return nullptr;
  }
  const engine::TextFile file = files.read_text(ENDINGS_PATH, engine::input_limits::MAX_CONTENT_FILE_BYTES);
  // Depth is measured on the raw text, so a file nested beyond the limit never reaches
  // Value::parse. The test for text comes first because the second one dereferences it.
  if (!file.text || engine::input_limits::nesting_exceeds(*file.text)) {
    // Text that is present here failed the depth test, and too_large means the size limit was hit;
    // with neither, the file could not be read.
    game_.log().errorf(file.text || file.too_large ? "结局配置文件过大或嵌套过深: %s" : "无法打开结局配置文件: %s", path);
    return nullptr;
  }
  try {
    return game_.content_cache().keep(ENDINGS_PATH, Value::parse(*file.text));
  } catch (const Value::exception&) {
    game_.log().errorf("解析结局配置JSON失败: %s", path);
    return nullptr;
  }
}

void EndingManager::load_endings_data() {
  // Starting from an empty array means that each early return leaves endings_data empty, which
  // judge_ending and get_predicted_ending report as not loaded.
  endings_data = Value::array();
  const std::shared_ptr<const Value> parsed = parse_endings_file();
  if (!parsed) return;
  if (!parsed->is_object()) {
    game_.log().error("结局配置格式错误");
    return;
  }
  const Value& table = get(*parsed, "endings");
  if (!table.is_array()) return;
  // Only records can be endings; anything else in the list is skipped.
  for (const Value& record : table)
    if (record.is_object()) endings_data.push_back(record);
}

// --- judgement ----------------------------------------------------------------

long long EndingManager::get_player_attribute_value(const std::string& attr_name_cn, const Value& player_attrs) const {
  const std::string_view key = attr_key_of_name(attr_name_cn);
  if (key.empty()) {
    game_.log().errorf("未知的属性名称: %s", attr_name_cn);
    // An unknown attribute counts as 0, so a slot naming one with a minimum of 1 or more is not
    // met.
    return 0;
  }
  return get_int(player_attrs, key, 0);
}

// Attribute values and life views are not gathered here; meets looks them up itself.
// internship_ending stays empty unless the override applies, and an empty name turns off the
// shortcut in meets.
EndingManager::Standing EndingManager::standing(const Global& global, InternshipOverride internship) const {
  Standing out;
  if (internship == InternshipOverride::Applies) out.internship_ending = endings::internship_ending_name(game_);
  out.reputation = global.other_int("reputation", 0);
  out.union_position = endings::union_position_value(global);
  out.category = get_str(global.universitiy, "category", "");
  out.school_level = endings::school_level(out.category);
  // An active follow_heart lifts the credit demand, whatever the total is.
  out.credits_short = global.total_credits < Global::GRADUATION_CREDITS &&
                      !LifePhilosophyManager::is_active(game_, "follow_heart");
  out.has_partner = endings::find_soul_mate(game_).has_value();
  return out;
}

bool EndingManager::check_ending_requirement(const Value& ending, InternshipOverride internship) const {
  const Global* global = game_.global();
  return global && meets(ending, *global, standing(*global, internship));
}

bool EndingManager::meets(const Value& ending, const Global& global, const Standing& player) const {
  // The internship's ending passes before any other demand is looked at. That only qualifies it:
  // best_qualified_ending still weighs its salary against the rest.
  if (!player.internship_ending.empty()) {
    const Value& name = get(ending, "name");
    if (name.is_string() && name.get_ref<const std::string&>() == player.internship_ending) return true;
  }

  for (const auto& [attribute_key, minimum_key] : ATTRIBUTE_SLOTS) {
    const Value& attribute = get(ending, attribute_key);
    if (!attribute.is_string() || attribute.get_ref<const std::string&>().empty()) continue;
    const long long minimum = get_int(ending, minimum_key, 0);
    if (get_player_attribute_value(attribute.get_ref<const std::string&>(), global.attrs) < minimum) return false;
  }

  const long long min_reputation = get_int(ending, "min_reputation", 0);
  if (min_reputation > 0 && player.reputation < min_reputation) return false;

  const long long min_position = int_with_fallback(ending, "min_school_position", "min_position");
  if (min_position > 0 && player.union_position < min_position) return false;

  const long long min_level = get_int(ending, "min_school_level", 0);
  // A level above 0 takes the place of required_category, which is then not read. Without one, a
  // category that is given must match exactly.
  if (min_level > 0) {
    if (player.school_level < min_level) return false;
  } else {
    const Value& required = get(ending, "required_category");
    if (required.is_string() && !required.get_ref<const std::string&>().empty() &&
        player.category != required.get_ref<const std::string&>())
      return false;
  }

  if (endings::requires_graduation(ending) && player.credits_short) return false;

  if (get_bool(ending, "require_partner", false) && !player.has_partner) return false;
  // Only has_partner and single ask for something; other values, like the default any, ask
  // nothing. require_partner is a separate switch, so combined with single it lets nobody pass.
  const std::string love_status = get_str(ending, "love_status_requirement", "any");
  if (love_status == "has_partner" && !player.has_partner) return false;
  if (love_status == "single" && player.has_partner) return false;

  const Value& life_views = get(ending, "life_view_requirements");
  if (life_views.is_array()) {
    // All listed philosophies must be active together, and an entry that isn't text fails the
    // ending. An empty list asks nothing.
    for (const Value& option : life_views)
      if (!option.is_string() || !LifePhilosophyManager::is_active(game_, option.get_ref<const std::string&>()))
        return false;
  }
  return true;
}

// A bound belongs to the band above it: rank 159 gives 90000, 160 gives 150000 and 300 gives
// 1200000.
long long EndingManager::estimate_salary_average(const Value& ending) {
  const long long rank = rank_of(ending);
  if (rank < 160) return 90000;
  if (rank < 220) return 150000;
  if (rank < 300) return 450000;
  return 1200000;
}

// A band given by the ending is averaged, 100000 and 200000 making 150000; the rank decides only
// when there is none.
long long EndingManager::get_salary_average(const Value& ending) {
  const auto band = endings::salary_band(ending);
  if (!band) return estimate_salary_average(ending);
  return (band->first + band->second) / 2;  // integer division cuts toward zero
}

// The result points into endings_data, so it holds only until that table changes. Null means there
// is no Global or nothing qualified.
const Value* EndingManager::best_qualified_ending(InternshipOverride internship) const {
  const Global* global = game_.global();
  if (!global) return nullptr;
  // The player's side of the requirements is the same for every ending.
  const Standing player = standing(*global, internship);
  const Value* best = nullptr;
  long long best_salary = 0;
  for (const Value& ending : endings_data) {
    if (!meets(ending, *global, player)) continue;
    const long long salary = get_salary_average(ending);
    // Higher pay wins, then higher rank: at 150000 each, rank 210 beats 180. When both are equal
    // the earlier record stays, since only a strict gain replaces it.
    if (!best || salary > best_salary || (salary == best_salary && rank_of(ending) > rank_of(*best))) {
      best = &ending;
      best_salary = salary;
    }
  }
  return best;
}

// Chooses as judge_ending does but unlocks and saves nothing, so it can be asked at any point of a
// run.
Value EndingManager::get_predicted_ending(InternshipOverride internship) const {
  if (endings_data.empty()) {
    game_.log().error("结局数据未加载");
    return Value::object();
  }
  const Value* best = best_qualified_ending(internship);
  return best ? *best : get_default_ending();
}

Value EndingManager::judge_ending(InternshipOverride internship) {
  if (endings_data.empty()) {
    game_.log().error("结局数据未加载");
    return Value::object();
  }
  const Value* best = best_qualified_ending(internship);
  if (!best) return get_default_ending();
  // Only an ending that was earned is unlocked; the default returned above is not recorded.
  unlock_ending(get_str(*best, "name", ""));
  return *best;
}

Value EndingManager::get_default_ending() const {
  // rank_of gives 0 for a record without a rank, so the test for the key keeps such a record from
  // passing as the default.
  for (const Value& ending : endings_data)
    if (has(ending, "rank") && rank_of(ending) == 0) return ending;
  return builtin_default_ending();
}

Value EndingManager::get_random_bad_ending() {
  std::vector<const Value*> pool;
  for (const Value& ending : endings_data)
    if (rank_of(ending) <= endings::BAD_ENDING_MAX_RANK) pool.push_back(&ending);
  // An empty pool must return here, since the modulo below would divide by zero.
  if (pool.empty()) return builtin_bad_ending();
  return *pool[game_.rng().randi() % pool.size()];
}

// --- what outlasts runs ---------------------------------------------------------

void EndingManager::add_to_persistent_list(Value& list, const std::string& name) {
  // The list has to be one of Global's own, because saving Global is what makes the name last. A
  // value of another type is replaced, as push_back needs an array. Callers look for duplicates
  // first.
  if (!list.is_array()) list = Value::array();
  list.push_back(name);
  if (Global* global = game_.global()) global->save_game_immediate();
}

// True only for a name that is new, so reaching the same ending again adds and saves nothing.
bool EndingManager::unlock_ending(const std::string& ending_name) {
  Global* global = game_.global();
  if (ending_name.empty() || !global || contains_name(global->unlocked_endings, ending_name)) return false;
  add_to_persistent_list(global->unlocked_endings, ending_name);
  return true;
}

bool EndingManager::is_ending_unlocked(const std::string& ending_name) const {
  const Global* global = game_.global();
  return global && contains_name(global->unlocked_endings, ending_name);
}

void EndingManager::watch_ending_ad(const std::string& ending_name) {
  Global* global = game_.global();
  if (ending_name.empty() || !global || contains_name(global->ad_watched_endings, ending_name)) return;
  // The gallery is opened from the main menu, possibly before any run is in
  // memory: get a record ready as the menu does, so the write has one.
  if (!global->has_save_record()) {
    if (global->has_save_file())
      global->load_game();
    else
      global->create_new_save();
  }
  add_to_persistent_list(global->ad_watched_endings, ending_name);
}

bool EndingManager::is_ending_ad_watched(const std::string& ending_name) const {
  const Global* global = game_.global();
  return global && contains_name(global->ad_watched_endings, ending_name);
}

// --- lists ---------------------------------------------------------------------

Value EndingManager::get_all_endings_sorted() const {
  // A copy is sorted, which leaves endings_data in file order; that order settles ties in
  // best_qualified_ending.
  std::vector<Value> sorted(endings_data.begin(), endings_data.end());
  std::stable_sort(sorted.begin(), sorted.end(), [this](const Value& a, const Value& b) {
    const bool a_reached = is_ending_unlocked(get_str(a, "name", ""));
    const bool b_reached = is_ending_unlocked(get_str(b, "name", ""));
    // Reached endings come first whatever their rank: a reached one of rank 100 stands before an
    // unreached one of 300. Full ties keep their file order through stable_sort.
    if (a_reached != b_reached) return a_reached;
    return rank_of(a) > rank_of(b);
  });
  return Value(std::move(sorted));
}

Value EndingManager::get_all_possible_endings() const {
  std::vector<Value> possible;
  const Global* global = game_.global();
  if (!global) return Value(std::move(possible));
  // The override applies here, so the internship's ending is listed, if the table has it, even
  // when its other demands are unmet.
  const Standing player = standing(*global, InternshipOverride::Applies);
  for (const Value& ending : endings_data)
    if (meets(ending, *global, player)) possible.push_back(ending);
  std::stable_sort(possible.begin(), possible.end(),
                   [](const Value& a, const Value& b) { return rank_of(a) > rank_of(b); });
  return Value(std::move(possible));
}

// Writes the ending to the log and changes no state.
void EndingManager::show_ending_scene(const Value& ending) const {
  game_.log().infof("结局: %s 等级: %d 奖励: %d %s", get_str(ending, "name", ""), rank_of(ending),
                    get_int(ending, "reward", 0), get_str(ending, "description", ""));
}

}  // namespace veltrano
