/*
 * Loads the achievement table, raises the run's activity counters, and unlocks and pays out
 * achievements. A hook raises its counters and runs check_achievements, which tests the typed
 * conditions against the run and passes those that hold to unlock_achievement; that writes the
 * state, emits the signal, shows the notification and asks for a save. Claiming is a separate
 * later step that turns an unlocked state into elite points. Records, ids and conditions sit in
 * parallel vectors sharing one index, while the states live in Global under the id as text.
 */
#include "game/meta/achievement_manager.h"

#include <algorithm>
#include <ctime>

#include "engine/input_limits.h"

#include "game/core/game.h"
#include "game/state/global.h"

namespace veltrano {

// Loading uses the game's content cache, resources and log, so these must be usable before the
// manager is built.
AchievementManager::AchievementManager(Game& game) : game_(game), notifications_(game) { load_achievements(); }

// Number and text forms end up as one key: 7, "7" and "007" all give "7", so load_achievements
// sees them as duplicates.
std::string AchievementManager::id_of(const Value& record) {
  const Value& id = get(record, "id");
  if (id.is_number_integer() || id.is_number_unsigned()) return std::to_string(to_int(id));
  if (!id.is_string()) return "";
  const std::string text = id.get<std::string>();
  const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  return digits ? std::to_string(std::stoll(text)) : "";
}

std::shared_ptr<const Value> AchievementManager::parse_achievements_file() const {
  if (auto shared = game_.content_cache().find(FILE_PATH)) return shared;
  // A file too large or too deeply nested to read counts as one that cannot
  // be opened.
  const engine::TextFile file = game_.resources().read_text(FILE_PATH, engine::input_limits::MAX_CONTENT_FILE_BYTES);
  if (!file.text || engine::input_limits::nesting_exceeds(*file.text)) {
    game_.log().error("Failed to open achievements.json");
    return nullptr;
  }
  try {
    // Only a successful parse reaches the cache, because parse throws before keep is called. After
    // a failure the next load reads the file again.
    return game_.content_cache().keep(FILE_PATH, Value::parse(*file.text));
  } catch (const Value::exception&) {
    game_.log().error("Failed to parse achievements.json");
    return nullptr;
  }
}

// Everything is emptied first, so a failed load leaves no achievements rather than the old ones.
// The pointers in achievements_data_ lead into table_, so both must be replaced together.
void AchievementManager::load_achievements() {
  table_.reset();
  achievements_data_.clear();
  ids_.clear();
  by_number_.clear();
  conditions_.clear();
  failed_.clear();
  index_.clear();
  std::shared_ptr<const Value> table = parse_achievements_file();
  if (!table) return;
  if (!table->is_array()) {
    game_.log().error("Failed to parse achievements.json");
    return;
  }
  table_ = std::move(table);
  for (const Value& record : *table_) {
    const std::string id = id_of(record);
    const Value& condition = get(record, "condition");
    std::optional<achievements::Condition> read = achievements::read_condition(condition);
    if (id.empty()) {
      game_.log().errorf("成就缺少数字id，已跳过: %s", record.dump());
    } else if (index_.count(id)) {
      game_.log().errorf("成就id重复，已跳过: %s", id);
    } else if (!read) {
      game_.log().errorf("成就%s的条件无效，已跳过: %s", id, achievements::condition_problem(condition));
    } else {
      // The index is taken before the push, so it is the position the record is about to get. The
      // three pushes must stay together, since the other methods use one index for all these
      // vectors. Of records with the same id, the first valid one wins.
      index_[id] = achievements_data_.size();
      achievements_data_.push_back(&record);
      ids_.push_back(id);
      conditions_.push_back(std::move(*read));
    }
  }
  std::vector<long long> numbers;
  for (const std::string& id : ids_) {
    numbers.push_back(std::stoll(id));
    // The size before each push fills the vector with 0, 1, 2 and so on, ready to be sorted.
    by_number_.push_back(by_number_.size());
  }
  // Ids "10", "2", "7" give the order 1, 2, 0, that is 2, 7, 10; compared as text, "10" would come
  // first.
  std::sort(by_number_.begin(), by_number_.end(), [&numbers](std::size_t a, std::size_t b) { return numbers[a] < numbers[b]; });
}

const Value* AchievementManager::find(const std::string& id) const {
  const auto it = index_.find(id);
  return it == index_.end() ? nullptr : achievements_data_[it->second];
}

// Looks the id up before using [], which would otherwise add an empty state for an id that was
// only asked about. The pointer leads into Global, so writing through it changes what is saved.
Value* AchievementManager::state_of(const std::string& id) const {
  Global* global = game_.global();
  if (!global || !global->achievements.is_object() || !has(global->achievements, id)) return nullptr;
  Value& state = global->achievements[id];
  return state.is_object() ? &state : nullptr;
}

bool AchievementManager::is_achievement_unlocked(const std::string& id) const {
  const Value* state = state_of(id);
  return state && get_bool(*state, "unlocked", false);
}

bool AchievementManager::is_achievement_claimed(const std::string& id) const {
  const Value* state = state_of(id);
  return state && get_bool(*state, "claimed", false);
}

std::string AchievementManager::get_achievement_name(const std::string& id) const {
  const Value* record = find(id);
  return record ? get_str(*record, "name") : "";
}

long long AchievementManager::counter(const std::string& key) const {
  const Global* global = game_.global();
  return global ? get_int(global->achievement_counters, key, 0) : 0;
}

// An absent counter reads as 0, so its first raise stores 1. This does not check any goals; count
// does that once its keys are raised.
void AchievementManager::increment_counter(const std::string& key) {
  Global* global = game_.global();
  if (!global) return;
  if (!global->achievement_counters.is_object()) global->achievement_counters = Value::object();
  global->achievement_counters[key] = counter(key) + 1;
}

// The provided count replaces the one over the save's students entirely; the two are never added
// together.
long long AchievementManager::friends_at_least(long long threshold) const {
  if (friend_count_) return friend_count_(threshold);
  const Global* global = game_.global();
  if (!global || !global->npcs.is_object()) return 0;
  long long friends = 0;
  for (const auto& [id, npc] : global->npcs.items()) friends += get_int(npc, "affection", 0) >= threshold ? 1 : 0;
  return friends;
}

bool AchievementManager::all_shop_items_owned() const {
  const Global* global = game_.global();
  if (!global || !shop_.read(game_)) return false;
  // Each item owned takes an entry of its own.
  if (global->purchased_items.size() < shop_.ids().size()) return false;
  return std::all_of(shop_.ids().begin(), shop_.ids().end(), [global](const std::string& id) { return global->has_item(id); });
}

// The callbacks keep a reference to global and to this manager, so the facts must not outlive
// either. Counters and attributes are read at the time of each test, but the union position is
// copied here.
achievements::RunFacts AchievementManager::run_facts(const Global& global) const {
  achievements::RunFacts facts;
  facts.counter = [this](const std::string& key) { return counter(key); };
  facts.attribute = [&global](const std::string& key) { return get_int(global.attrs, key, 0); };
  facts.union_position = get_int(global.student_union_data, "position", 0);
  facts.friends_at_least = [this](long long threshold) { return friends_at_least(threshold); };
  facts.all_shop_items_owned = [this] { return all_shop_items_owned(); };
  return facts;
}

bool AchievementManager::check_condition(const Value& condition) const {
  const Global* global = game_.global();
  return global && achievements::condition_holds(condition, run_facts(*global));
}

namespace {

// The flags of a kept state, each false unless it is true. A state holds
// "unlocked", "claimed" and "date": their lengths tell them apart.
AchievementManager::State read_state(const Value& state) {
  AchievementManager::State read;
  for (const auto& [key, flag] : state.get_ref<const Value::object_t&>()) {
    if (!flag.is_boolean()) continue;
    if (key == std::string_view("unlocked")) read.unlocked = flag.get<bool>();
    else if (key == std::string_view("claimed")) read.claimed = flag.get<bool>();
  }
  return read;
}

}  // namespace

// The result has one entry per record, in the order of ids(). Records without a kept state stay
// locked and unclaimed, and kept states whose id is not in the table are passed over.
std::vector<AchievementManager::State> AchievementManager::record_states() const {
  std::vector<State> states(ids_.size());
  const Global* global = game_.global();
  if (!global || !global->achievements.is_object()) return states;
  const Value::object_t& kept = global->achievements.get_ref<const Value::object_t&>();
  // Every check reads the states, which change little between checks: the
  // record each was found for last time is tried first, and the index is
  // asked only when that record's id is another.
  record_of_state_.resize(kept.size(), ids_.size());
  std::size_t place = 0;
  for (const auto& [id, state] : kept) {
    std::size_t& record = record_of_state_[place++];
    // A remembered index is used only after its id has been compared again, so a state added in
    // between or a reloaded table costs a lookup but cannot give a wrong record. The value
    // ids_.size() fails the range test, so an unknown id is looked up each time.
    if (record >= ids_.size() || ids_[record] != id) {
      const auto found = index_.find(id);
      record = found == index_.end() ? ids_.size() : found->second;
    }
    if (record < ids_.size() && state.is_object()) states[record] = read_state(state);
  }
  return states;
}

void AchievementManager::check_achievements() {
  const Global* global = game_.global();
  if (!global) return;
  // Only the achievement being unlocked changes state during the pass, so
  // the states are read once at its start.
  const std::vector<State> states = record_states();
  const achievements::RunFacts facts = run_facts(*global);
  // The failures are forgotten as soon as any counter differs or the table has been reloaded. The
  // counters are copied, since the comparison needs their values at the time of the failures.
  if (failed_.size() != conditions_.size() || !identical(global->achievement_counters, failed_on_counters_)) {
    failed_on_counters_ = global->achievement_counters;
    failed_.assign(conditions_.size(), false);
  }
  for (std::size_t i = 0; i < conditions_.size(); ++i) {
    if (states[i].unlocked || failed_[i]) continue;
    const bool holds = achievements::condition_holds(conditions_[i], facts);
    // Only counter goals are remembered. Attributes, position, friends and owned items can change
    // while the counters stay the same, so those goals are tested on every check.
    if (conditions_[i].kind == achievements::Condition::Kind::Counter) failed_[i] = !holds;
    if (holds) unlock_achievement(ids_[i]);
  }
}

// Local time without a zone offset. With a four-digit year the text takes 19 characters, so it
// fits the buffer with its terminator.
std::string AchievementManager::now_text() const {
  const std::time_t now = static_cast<std::time_t>(game_.platform().unix_time());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// While suppress_auto_save is set the change stays in memory, and nothing here saves it later.
void AchievementManager::request_save() {
  Global* global = game_.global();
  if (global && !global->suppress_auto_save) global->save_game();
}

// Does not test the condition; the caller decides that. The check for an existing unlock comes
// before the writes, because they reset "claimed" and would let the reward be taken twice.
bool AchievementManager::unlock_achievement(const std::string& id) {
  Global* global = game_.global();
  const Value* record = find(id);
  if (!global || !record || is_achievement_unlocked(id)) return false;
  if (!global->achievements.is_object()) global->achievements = Value::object();
  Value& state = global->achievements[id];
  if (!state.is_object()) state = Value::object();
  state["unlocked"] = true;
  state["claimed"] = false;
  state["date"] = now_text();
  const std::string name = get_str(*record, "name");
  achievement_unlocked.emit(id, name);
  show_unlock_notification(id);
  // Comes after the signal, so what a listener changes in Global directly is part of this save.
  request_save();
  return true;
}

void AchievementManager::show_unlock_notification(const std::string& id) {
  if (const Value* record = find(id)) notifications_.show(get_str(*record, "name"), get_str(*record, "icon_path"));
}

// Works from the kept state alone, so an id no longer in the table can still be claimed. The state
// is marked and the point added before the save, so both are stored together.
bool AchievementManager::claim_reward(const std::string& id) {
  Global* global = game_.global();
  Value* state = state_of(id);
  if (!global || !state || !get_bool(*state, "unlocked", false) || get_bool(*state, "claimed", false)) return false;
  (*state)["claimed"] = true;
  global->jingyingdian += REWARD;
  request_save();
  reward_claimed.emit(id, REWARD);
  return true;
}

int AchievementManager::claimable_count() const {
  const Global* global = game_.global();
  if (!global || !global->achievements.is_object()) return 0;
  int claimable = 0;
  for (const auto& [id, state] : global->achievements.items())
    claimable += get_bool(state, "unlocked", false) && !get_bool(state, "claimed", false) ? 1 : 0;
  return claimable;
}

// Marks all states first, then pays, saves and signals once: three claimable states give three
// points, one save and one signal with the id "all". With nothing to claim it neither saves nor
// signals.
int AchievementManager::claim_all() {
  Global* global = game_.global();
  if (!global || !global->achievements.is_object()) return 0;
  int claimed = 0;
  for (auto& [id, state] : global->achievements.items()) {
    if (!state.is_object() || !get_bool(state, "unlocked", false) || get_bool(state, "claimed", false)) continue;
    state["claimed"] = true;
    ++claimed;
  }
  if (claimed == 0) return 0;
  global->jingyingdian += claimed * REWARD;
  request_save();
  reward_claimed.emit("all", claimed);
  return claimed;
}

// --- hooks ----------------------------------------------------------------------------

void AchievementManager::count(std::initializer_list<std::string> keys) {
  for (const std::string& key : keys) increment_counter(key);
  check_achievements();
}

void AchievementManager::on_job_completed(const std::string& job_name) {
  // Completing "兼职" raises both "part_time_job_count" and "job_兼职"; the second is the counter that
  // "job" conditions name.
  count({"part_time_job_count", "job_" + job_name});
}
void AchievementManager::on_shopping() { count({"shopping_count"}); }
void AchievementManager::on_scholarship() { count({"scholarship_count"}); }
void AchievementManager::on_club_activity() { count({"club_activity_count"}); }
void AchievementManager::on_campus_activity() { count({"campus_activity_count"}); }
void AchievementManager::on_entertainment() { count({"entertainment_count"}); }
void AchievementManager::on_organize_activity() { count({"organize_count"}); }
void AchievementManager::on_charity() { count({"charity_count"}); }
void AchievementManager::on_beauty() { count({"beauty_count"}); }
void AchievementManager::on_internship() { count({"internship_work_count"}); }
void AchievementManager::on_stat_changed() { check_achievements(); }
void AchievementManager::on_position_changed() { check_achievements(); }
void AchievementManager::on_friends_changed() { check_achievements(); }

}  // namespace veltrano
