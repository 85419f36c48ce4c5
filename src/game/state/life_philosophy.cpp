/*
 * Holds the table of life philosophies, answers which option the run has chosen, and applies the
 * two options that change attributes once. Choices are looked up in the run's player data at each
 * query, so nothing is cached here. Storing a choice applies deep_diver on the spot, while
 * broad_interests takes effect only when its trigger check is called and the condition holds.
 */
#include "game/state/life_philosophy.h"

#include <fmt/printf.h>

#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"

namespace veltrano {

// Position matters: a group's index is the key its choice is stored under, and the option id is
// the stored value. Reordering groups or renaming an id makes earlier choices read as none. The
// figures in the texts are typed by hand, so the 200 and 50 here must follow the constants in the
// class.
const std::array<PhilosophyGroup, 4> LifePhilosophyManager::GROUPS{{
    {1000,
     {{{"step_by_step", "按部就班", "你上课认真听讲，按时完成作业，紧跟老师的步伐前进。你觉得这样的生活也不错。",
        "上课获得的上课熟练度提升 20%", "上课更轻松"},
       {"follow_heart", "随心所欲",
        "你不愿意将美好的大学时光浪费在课堂和作业上，经常翘课去玩，认为享受生活才是人生的最终追求。",
        "毕业时无视修满学分的毕业限制，可正常解锁对应结局", "无视学分限制"}}}},
    {1500,
     {{{"fame_seeker", "逐名趋势", "你喜欢表现自己，提高自己的声望，认为自己每一天的生活都处于聚光灯下。",
        "获得声望的效率提升 20%", "获得声望的效率增加"},
       {"calm_collected", "宠辱不惊", "你无意与他人比较，遇到事情也不喜欢和别人争论，不会因为自己的得失影响心情。",
        "心情降低速度减慢 10%", "心情降低的更慢"}}}},
    {2000,
     {{{"realist", "现实主义", "你为了攒钱，一直勤工俭学，不舍得去消费和玩乐，都存了起来。",
        "打工获得的金钱增加 20%", "打工赚的钱更多"},
       {"idealist", "理想主义", "你享受当下，愿意在承担的起的范围内给自己更好的生活。", "心情上限增加 20 点",
        "更高的心情上限"}}}},
    {2500,
     {{{"broad_interests", "爱好广泛", "你的爱好广泛，对什么都很感兴趣，了解不同领域的知识让你感到快乐。",
        "当多个属性达到 200 时，所有属性 + 50，仅生效一次", "多个属性达到指定数值时会额外增加数值"},
       {"deep_diver", "潜心钻研", "你喜欢潜心钻研一种事物，专心的学习一种东西使你更平静。",
        "当前最高的单项属性 + 200", "给最高的属性额外加数值"}}}},
}};

namespace {

// The run's record of choices, or null when nothing was ever chosen. Before
// a run is in memory the record holds the defaults, which choose nothing.
const Value* stored_choices(const Game& game) {
  const Global* global = game.global();
  if (!global) return nullptr;
  const Value& choices = get(global->game_data.player_basic_attrs, LifePhilosophyManager::CHOICES_KEY);
  return choices.is_object() ? &choices : nullptr;
}

bool valid_group(int group_index) {
  // The size is cast to int so that the comparison stays signed.
  return group_index >= 0 && group_index < static_cast<int>(LifePhilosophyManager::GROUPS.size());
}

}  // namespace

// Ids must be unique across all groups, since the first match wins. The group index is written
// only on a hit, so callers start it at -1.
const PhilosophyOption* LifePhilosophyManager::find_option(std::string_view option_id, int* group_index) {
  for (std::size_t g = 0; g < GROUPS.size(); ++g)
    for (const PhilosophyOption& option : GROUPS[g].options)
      if (option.id == option_id) {
        if (group_index) *group_index = static_cast<int>(g);
        return &option;
      }
  return nullptr;
}

std::string LifePhilosophyManager::get_selected_option(const Game& game, int group_index) {
  const Value* choices = stored_choices(game);
  if (!choices || !valid_group(group_index)) return "";
  // The stored id is checked against the table: "realist" under key "0" yields "", because that
  // option belongs to group 2.
  const std::string chosen = get_str(*choices, std::to_string(group_index));
  int group = -1;
  return find_option(chosen, &group) && group == group_index ? chosen : "";
}

bool LifePhilosophyManager::is_active(const Game& game, std::string_view option_id) {
  int group = -1;
  // The lookup must come first: it supplies the group, and it rejects an empty id, which would
  // otherwise equal the "" of a group without a choice.
  return find_option(option_id, &group) && get_selected_option(game, group) == option_id;
}

long long LifePhilosophyManager::get_total_attributes(const Game& game) {
  const Global* global = game.global();
  if (!global || !global->attrs.is_object()) return 0;
  long long total = 0;
  for (const auto& [key, value] : global->attrs.items()) total += to_int(value);
  return total;
}

bool LifePhilosophyManager::is_group_open(const Game& game, int group_index) {
  // The index check guards the array access. The total is computed afresh, so a group can close
  // again when attributes fall, but a choice already stored stays active.
  return valid_group(group_index) && get_total_attributes(game) >= GROUPS[group_index].unlock_score;
}

// The unlock score is not tested here; is_group_open answers that separately.
bool LifePhilosophyManager::set_selected_option(Game& game, int group_index, std::string_view option_id) {
  Global* global = game.global();
  int group = -1;
  if (!global || !global->has_save_record() || !find_option(option_id, &group) || group != group_index) return false;
  // A stored id that does not fit the group reads as "", so it is overwritten instead of blocking
  // the choice.
  if (!get_selected_option(game, group_index).empty()) return false;
  Value& record = global->game_data.player_basic_attrs;
  // Anything but a dictionary is replaced first, as the next line indexes by a text key.
  if (!get(record, CHOICES_KEY).is_object()) record[CHOICES_KEY] = Value::object();
  record[CHOICES_KEY][std::to_string(group_index)] = std::string(option_id);
  if (option_id == "deep_diver") raise_highest_attribute(game);
  return true;
}

// Needs a run in memory; set_selected_option has checked that before calling.
void LifePhilosophyManager::raise_highest_attribute(Game& game) {
  Global& global = *game.global();
  if (!global.attrs.is_object() || global.attrs.empty()) return;
  // The first of equal highest values, in the order the attributes are kept.
  std::string best;
  long long best_value = 0;
  // The first attribute is taken whatever its value, so negative values work too. With 120, 340,
  // 340 the first 340 becomes 540.
  for (const auto& [key, value] : global.attrs.items())
    if (best.empty() || to_int(value) > best_value) best = key, best_value = to_int(value);
  global.attrs[best] = best_value + DEEP_DIVER_BONUS;
  float_tip(game, fmt::sprintf("潜心钻研生效：%s +%d", get_attr_name_cn(best), DEEP_DIVER_BONUS));
}

void LifePhilosophyManager::check_broad_interests_trigger(Game& game) {
  Global* global = game.global();
  if (!global || !is_active(game, "broad_interests")) return;
  Value& record = global->game_data.player_basic_attrs;
  // The flag sits in the player data beside the choices, so the bonus is given once per run, not
  // once per session.
  if (get_bool(record, BROAD_INTERESTS_FLAG, false) || !global->attrs.is_object()) return;
  int high = 0;
  for (const auto& [key, value] : global->attrs.items()) high += to_int(value) >= BROAD_INTERESTS_LEVEL ? 1 : 0;
  // Exactly 200 counts as high: 200, 250 and 199 make two, which is one short of the three needed.
  if (high < BROAD_INTERESTS_ATTRIBUTES) return;
  // Each attribute is raised, not just the high ones, and the result is floored at zero: -80
  // becomes 0, not -30.
  for (auto& [key, value] : global->attrs.edit().items()) value = std::max(0LL, to_int(value) + BROAD_INTERESTS_BONUS);
  record[BROAD_INTERESTS_FLAG] = true;
  float_tip(game, fmt::sprintf("爱好广泛生效：所有属性 +%d", BROAD_INTERESTS_BONUS));
}

std::string LifePhilosophyManager::get_attr_name_cn(std::string_view attr_id) {
  for (const AttrName& attr : ALL_ATTRS)
    if (attr.key == attr_id) return std::string(attr.name);
  return std::string(attr_id);
}

void LifePhilosophyManager::forget_unknown_choices(Game& game) {
  Global* global = game.global();
  // Also ensures the key exists as a dictionary, so the lookup below does not insert an empty
  // entry.
  if (!global || !stored_choices(game)) return;
  Value& choices = global->game_data.player_basic_attrs[CHOICES_KEY];
  Value kept = Value::object();
  for (const auto& [group, chosen] : choices.items()) {
    int option_group = -1;
    // The text check comes first because get<std::string>() throws on other kinds. The key must be
    // the exact index text, so "02" is dropped even with an option of group 2.
    const bool known = chosen.is_string() && find_option(chosen.get<std::string>(), &option_group) &&
                       std::to_string(option_group) == group;
    if (known) kept[group] = chosen;
    else game.log().errorf("未知的人生观选择，已忽略: %s = %s", group, chosen.dump());
  }
  // Replaced only after the loop, which is still iterating over the old dictionary.
  choices = std::move(kept);
}

}  // namespace veltrano
