/*
 * Decides whether an action gives way to a random event and carries that event through to its
 * result. The constructor groups the table's events by action; try_trigger_event filters that
 * group, draws one event, rolls its chance, takes the energy and hands over to trigger_event. That
 * records the id and opens a popup, whose answer comes back through process_option. There the
 * player's attributes choose success or failure, apply_effects changes them, and the change line
 * goes to the diary and the outcome message. The state lives in Global, which must exist before
 * the helpers here are called.
 */
#include "game/events/random_event_manager.h"

#include <algorithm>

#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/events/random_event_table.h"
#include "game/messages/change_line.h"
#include "game/messages/tips_manager.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr const char* TRIGGERED_KEY = "triggered_random_events";

struct Label {
  std::string_view key, name;
};
constexpr Label LABELS[] = {
    {"zhishang", "智商"}, {"sheji", "设计"},   {"qingshang", "情商"}, {"guanli", "管理"}, {"shenmei", "审美"},
    {"jisuanji", "计算机"}, {"tizhi", "体质"}, {"yongqi", "勇气"},   {"xiezuo", "写作"}, {"ganshou", "感受"},
    {"money", "金钱"},    {"energy", "精力"},  {"feeling", "心情"},  {"health", "健康"}, {"tired", "疲劳"},
    {"biaoyan", "表演"},  {"pinde", "品德"},   {"meili", "魅力"},    {"yinyue", "音乐"}, {"waiyu", "外语"},
};

// Resources that cannot go below nothing, whatever an outcome says.
bool floored_at_zero(const std::string& key) {
  // Money is not listed, so a loss larger than the player's money is passed on as a negative
  // amount. Health 4 with an effect of -10 ends at 0.
  return key == "energy" || key == "health" || key == "feeling" || key == "tired";
}

// A value that is no array counts as an empty list. The type test stands before get_ref so that an
// entry of another type is skipped instead of read as a string.
bool contains(const Value& list, const std::string& id) {
  return list.is_array() && std::any_of(list.begin(), list.end(), [&](const Value& v) {
           return v.is_string() && v.get_ref<const std::string&>() == id;
         });
}

}  // namespace

// The entries point into the table instead of copying it, which works because the table is a
// constant static that is never rebuilt.
RandomEventManager::RandomEventManager(Game& game) : game_(game), events_config_(random_events_config()) {
  for (const auto& [id, event] : events_config_.items())
    by_action_[get_str(event, "trigger_action")].push_back(entry_of(id, event));
}

RandomEventManager::Entry RandomEventManager::entry_of(const std::string& id, const Value& event) {
  Entry entry{id, &event, get_bool(event, "once_only"), &get(event, "trigger_check"), {}};
  for (const Value& option : get(event, "options")) entry.option_money.push_back(get_option_required_money(option));
  return entry;
}

// The reference leads into the save record itself, so a push_back on it changes what gets saved.
// Ask again instead of keeping it, since adding members to the record may move the list.
Value& RandomEventManager::sync_triggered_events() {
  Value& record = game_.global()->game_data.player_basic_attrs;
  if (!record.is_object()) record = Value::object();
  // Every action asks, and the list comes after the record's own fields (it
  // is added at the first action of a run): it is looked for from the end.
  Value::object_t& members = record.get_ref<Value::object_t&>();
  const auto kept = std::find_if(members.rbegin(), members.rend(),
                                 [](const auto& entry) { return entry.first == TRIGGERED_KEY; });
  // A missing key is added at the record's end as null, and the next step turns that, or a value
  // of another type, into an empty list.
  Value& list = kept != members.rend() ? kept->second : record[TRIGGERED_KEY];
  if (!list.is_array()) list = Value::array();
  return list;
}

// When a key stands in both groups, the value in attrs wins.
long long RandomEventManager::player_value(const std::string& key) const {
  const Global& global = *game_.global();
  if (const Value* attribute = member(global.attrs, key)) return to_int(*attribute);
  return get_int(global.other_attrs, key);
}

// Every listed value must be reached, and equality is enough: a check of tired 80 passes at 80 and
// fails at 79. An empty or absent check passes.
bool RandomEventManager::check_attributes(const Value& checks) const {
  if (!checks.is_object()) return true;
  for (const auto& [key, required] : checks.items())
    if (player_value(key) < to_int(required)) return false;
  return true;
}

// Only a loss counts as a need: money -50 gives 50, money +200 gives 0.
long long RandomEventManager::get_required_money_from_effects(const Value& effects) {
  const long long money = get_int(effects, "money");
  return money < 0 ? -money : 0;
}

// Takes the largest of the check and both outcomes' costs, so the player can pay whichever outcome
// comes. An option that gains 10 on success and loses 50 on failure needs 50, even for a player
// who would pass its check.
long long RandomEventManager::get_option_required_money(const Value& option) {
  return std::max({get_int(get(option, "check"), "money"),
                   get_required_money_from_effects(get(get(option, "success"), "effects")),
                   get_required_money_from_effects(get(get(option, "failure"), "effects")), 0LL});
}

// The test for a need of zero comes first so that a player in debt can still take a free option.
bool RandomEventManager::affordable(const Value& option) const {
  const long long need = get_option_required_money(option);
  return need <= 0 || game_.global()->other_int("money") >= need;
}

// The money rule repeats affordable() on the amounts stored at construction, so a change to one
// belongs in both. An event without options is never a candidate.
bool RandomEventManager::is_candidate(const Entry& entry, const Value& happened) const {
  if (entry.once_only && contains(happened, entry.id)) return false;
  if (!check_attributes(*entry.trigger_check)) return false;
  // An event whose options the player can afford neither of is not offered:
  // its popup would have no way out.
  const long long money = game_.global()->other_int("money");
  return std::any_of(entry.option_money.begin(), entry.option_money.end(),
                     [money](long long need) { return need <= 0 || money >= need; });
}

bool RandomEventManager::try_trigger_event(const std::string& action_name) {
  Global* global = game_.global();
  if (!global) return false;
  // Asked before the lookup, so the list is created even for an action that has no events.
  const Value& happened = sync_triggered_events();
  const auto raised = by_action_.find(action_name);
  if (raised == by_action_.end()) return false;
  std::vector<const Entry*> candidates;
  for (const Entry& entry : raised->second)
    if (is_candidate(entry, happened)) candidates.push_back(&entry);
  if (candidates.empty()) return false;

  // One event is drawn first and only its own chance is rolled, so more candidates do not make an
  // event likelier: two at 0.1 still give about one event in ten actions, not two.
  const Entry& picked = *candidates[game_.rng().pick_index(candidates.size())];
  const std::string& chosen = picked.id;
  const Value& event = *picked.event;
  if (game_.rng().randf() >= get_real(event, "probability", 0.1)) return false;
  // The energy is taken only after the roll has succeeded. With too little of it nothing is marked
  // or changed, and the action goes ahead.
  const long long cost = get_int(event, "cost_energy", 1);
  if (global->other_int("energy") < cost) return false;
  global->set_other_attr("energy", global->other_int("energy") - cost);
  trigger_event(chosen);
  return true;
}

// Tests neither the trigger check nor the chance; those belong to try_trigger_event. The id is
// recorded before the popup opens, so an event left unanswered still counts as happened.
void RandomEventManager::trigger_event(const std::string& event_id) {
  if (!has(events_config_, event_id) || !game_.global()) return;
  Value& happened = sync_triggered_events();
  if (!contains(happened, event_id)) happened.push_back(event_id);

  const Value& event = events_config_[event_id];
  const Value& options = event["options"];
  auto popup = std::make_shared<PopTips>(game_, get_str(event, "description"), get_str(options[0], "text"),
                                         get_str(options[1], "text"));
  // Affordability is judged here, as the popup is built; process_option does not test money again.
  popup->set_block_reason(affordable(options[0]) ? "" : "金钱不足", affordable(options[1]) ? "" : "金钱不足");
  // The id is captured by copy because the parameter is only a reference and the answer comes
  // later. The manager itself must outlive the popup's handlers.
  popup->pressYES.connect([this, event_id] { process_option(event_id, 0); });
  popup->pressNO.connect([this, event_id] { process_option(event_id, 1); });
  open_popup(game_, popup);
}

void RandomEventManager::process_option(const std::string& event_id, int option_index) {
  const Value& options = get(get(events_config_, event_id), "options");
  if (!options.is_array() || option_index < 0 || option_index >= static_cast<int>(options.size())) return;
  const Value& option = options[option_index];
  // The check uses the attributes at the moment of the answer, and is settled before apply_effects
  // changes them.
  const Value& outcome = get(option, check_attributes(get(option, "check")) ? "success" : "failure");
  const std::string line = apply_effects(get(outcome, "effects"));
  note_in_diary(game_, DiaryKind::Event, get_str(get(events_config_, event_id), "title", event_id),
                "选择「" + get_str(option, "text") + "」" + (line.empty() ? "" : "，" + line));
  std::string message = get_str(outcome, "text");
  if (!line.empty()) message += "\n\n" + line;
  if (auto* tips = game_.tips_manager()) tips->show_message(message);
  else game_.log().info(message);
}

// Works on a copy because the table is constant and the gains are replaced. Losses, and amounts on
// keys outside the attribute group, keep the table's numbers. Effects that are no object still
// grant points, through the fallback key.
std::string RandomEventManager::apply_effects(const Value& effects) {
  Value copy = effects.is_object() ? effects : Value::object();
  std::vector<std::string> gaining;
  for (const auto& [key, value] : copy.items())
    if (is_attr_key(key) && to_int(value) > 0) gaining.push_back(key);
  // Keeps the list from being empty, which the division below relies on. An outcome of only
  // feeling -5 thus gives ganshou the whole total.
  if (gaining.empty()) gaining.push_back("ganshou");

  // Every outcome grants 10..20 attribute points in all, shared among the
  // gaining keys; the table's values only mark which keys gain.
  const long long total = game_.rng().randi_range(10, 20);
  const long long n = static_cast<long long>(gaining.size());
  const long long share = total / n;
  // The first keys take the remainder, one point each: a total of 17 over three keys gives 6, 6
  // and 5.
  for (long long i = 0; i < n; ++i) copy[gaining[i]] = share + (i < total - n * share ? 1 : 0);

  Global& global = *game_.global();
  std::string line;
  for (const auto& [key, value] : copy.items()) {
    const long long amount = to_int(value);
    if (amount == 0) continue;
    if (is_attr_key(key)) {
      global.attrs[key] = get_int(global.attrs, key) + amount;
    } else if (is_other_attr_key(key)) {
      long long result = global.other_int(key) + amount;
      if (floored_at_zero(key)) result = std::max(0LL, result);
      global.put_other_attr(key, result);
    }
    // The line reports the outcome's own amount, even where the floor at zero made the real change
    // smaller.
    append_change(line, get_attribute_name(key), value);
  }
  return line;
}

// A key without a label is shown as it is.
std::string RandomEventManager::get_attribute_name(const std::string& key) {
  for (const auto& label : LABELS)
    if (label.key == key) return std::string(label.name);
  return key;
}

}  // namespace veltrano
