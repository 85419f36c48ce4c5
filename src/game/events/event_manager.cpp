/*
 * Carries out one action of the player: it checks that the action is possible, charges its price,
 * picks a grade, applies the changes of that grade and reports them. The catalogue record mostly
 * says which values move and in which direction, while the amounts are drawn here from ranges
 * chosen by grade and kind of action. Each applied change is also recorded, and that record feeds
 * the diary and the popup. The amusement park bypasses the table and uses its own rides, but joins
 * the same path for the checks that follow a change.
 */
#include "game/events/event_manager.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/events/action_prices.h"
#include "game/events/event_tip.h"
#include "game/events/generic_event_groups.h"
#include "game/messages/change_line.h"
#include "game/messages/tips_manager.h"
#include "game/meta/achievement_manager.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"
#include "game/state/life_philosophy.h"
#include "game/state/run_diary.h"

namespace veltrano {

namespace {

using namespace generic_events;

// Stands in for the catalogue when there is no data manager, so events_data_ is never null and
// lookups simply find nothing.
const CatalogueTable EMPTY_TABLE{Value::object()};

struct Range {
  int lo, hi;
};
// One range per grade: 好, 中, 坏.
using ByGrade = std::array<Range, 3>;

constexpr ByGrade MASSAGE_MOOD{{{9, 12}, {7, 9}, {5, 7}}};
constexpr ByGrade MASSAGE_REST{{{18, 22}, {13, 16}, {8, 10}}};
constexpr ByGrade TRAINING_GAIN{{{12, 15}, {8, 12}, {5, 8}}};
constexpr ByGrade CHARITY_GAIN{{{3, 4}, {2, 3}, {1, 1}}};
constexpr ByGrade EARNING_GAIN{{{5, 7}, {2, 4}, {1, 2}}};
constexpr ByGrade PAID_GAIN{{{9, 12}, {5, 8}, {2, 3}}};
constexpr ByGrade OTHER_GAIN{{{6, 8}, {3, 5}, {1, 2}}};

// Most keys an action adds to the changes its grade lists.
constexpr std::size_t ADDED_CHANGES = 4;

// Anything other than 好 or 坏 counts as the middle grade, so the index always fits the three ranges
// of a ByGrade table.
std::size_t grade_index(const std::string& grade) {
  if (grade == "好") return 0;
  if (grade == "坏") return 2;
  return 1;
}

// Pass +1 to ask for income and -1 to ask for a cost. An amount of 0, or a missing or non-numeric
// one, is neither.
bool lists_money_with_sign(const Value& attributes, int sign) {
  const Value& money = get(attributes, "money");
  return is_number(money) && to_int(money) * sign > 0;
}

bool is_charity_virtue(const std::string& key) { return key == "pinde" || key == "ganshou" || key == "yongqi"; }

struct PaidJob {
  std::string_view event;
  const char* job;
};
constexpr PaidJob PAID_JOBS[] = {{"勤工俭学", "勤工俭学"}, {"兼职", "兼职"}, {"当群演", "群演"}};

struct Ride {
  const char* attr;
  const char* text;
};
constexpr Ride RIDES[] = {
    {"yongqi", "游玩鬼屋过程中，你的尖叫把扮鬼的工作人员吓了一跳。"},
    {"ganshou", "你紧张地坐上了过山车，肾上腺素飙升，结束之后久久不能回神。"},
    {"shenmei", "你玩了几轮旋转木马，这对小学生来说可能有些幼稚，但对大学生来说刚刚好。"},
};

}  // namespace

EventManager::EventManager(Game& game) : game_(game), events_data_(&EMPTY_TABLE) {
  if (const DataManager* data = game_.data_manager()) {
    // Keeps a pointer into the data manager's table, not a copy, so that table has to outlive this
    // object.
    events_data_ = &data->generic_events_data;
  } else {
    game_.log().error("EventManager: DataManager未初始化");
  }
}

bool EventManager::has_event(const std::string& event_name) const { return has(events_data(), event_name); }

long long EventManager::resource(const std::string& key) const {
  const Global* global = game_.global();
  return global ? global->other_int(key) : 0;
}

void EventManager::change_resource(const std::string& key, long long delta) {
  if (Global* global = game_.global()) global->set_other_attr(key, global->other_int(key) + delta);
}

void EventManager::refuse_with_float(const std::string& text) {
  if (auto* tips = game_.tips_manager()) tips->show_float(text);
  else game_.log().info(text);
}

void EventManager::show_message(const std::string& text) {
  if (auto* tips = game_.tips_manager()) tips->show_message(text);
  else game_.log().info(text);
}

// Returns the grade when the action took place and nothing when it was refused. Sickness, action
// points and money are all checked before anything is deducted, so a refusal leaves the player
// unchanged.
std::optional<std::string> EventManager::process_generic_event(const std::string& event_name,
                                                               const Value& extra_changes) {
  Global* global = game_.global();
  if (!global) return std::nullopt;
  if (global->is_player_sick() && in(SICK_BLOCKED, event_name)) {
    if (auto* tips = game_.tips_manager()) tips->show_message("你生病了，请休息或去看医生。");
    return std::nullopt;
  }
  Value extra = extra_changes.is_object() ? extra_changes : Value::object();
  const ActionPrice price = action_price(event_name);
  if (resource("energy") < price.energy) {
    refuse_with_float("行动点不足，请进入下周");
    return std::nullopt;
  }
  // A paid action whose caller passes its own "money" entry is not charged here, which keeps it
  // from being paid twice. Beauty and massage are charged here in any case, and their entry is
  // overwritten below.
  const bool charges_itself =
      in(BEAUTY_OR_MASSAGE, event_name) || (in(PAID_200, event_name) && !has(extra, "money"));
  if (charges_itself) {
    if (resource("money") < price.money) {
      refuse_with_float(money_refusal(price));
      return std::nullopt;
    }
    change_resource("money", -price.money);
    // The negative entry has two effects: apply_table_grade skips the record's own money, and the
    // loop below puts the price into the reported changes.
    extra["money"] = -price.money;
  }
  change_resource("energy", -price.energy);

  // The amusement park has one fixed grade and makes no draw for it.
  const std::string grade = event_name == "游玩" ? "好" : calculate_event_result();
  // The grade's record is looked up once, for its changes and its popup.
  const Value* record = grade_record(event_name, grade);
  Applied applied = apply_grade(event_name, grade, record, extra);
  // The extras are only merged into the reported changes, not applied to the player. An extra of
  // -200 beside a recorded +50 under the same key is shown as -150.
  for (const auto& [key, amount] : extra.items()) {
    Value& shown = applied.changes[key];
    shown = is_number(shown) ? Value(to_int(shown) + to_int(amount)) : amount;
  }
  count_for_achievements(event_name);
  // The diary and the popup share the change line.
  const std::string line = build_attribute_text(game_, applied.changes);
  note_in_diary(game_, DiaryKind::Action, event_name, line, grade);
  if (record) show_grade_result(*record, grade, applied.changes, line, applied.text);
  return grade;
}

// At most one counter is told per action; the jobs return from the loop, and a name that matches
// nothing counts nowhere.
void EventManager::count_for_achievements(const std::string& event_name) {
  AchievementManager* achievements = game_.achievement_manager();
  if (!achievements) return;
  // The jobs count under their own names; the extra's job is "群演".
  for (const PaidJob& job : PAID_JOBS)
    if (event_name == job.event) return achievements->on_job_completed(job.job);
  if (event_name == "购物") achievements->on_shopping();
  else if (event_name == "参加活动") achievements->on_campus_activity();
  else if (event_name == "玩游戏" || event_name == "游玩") achievements->on_entertainment();
  else if (event_name == "公益活动") achievements->on_charity();
  else if (event_name == "美容") achievements->on_beauty();
  else if (event_name == "实习") achievements->on_internship();
}

std::string EventManager::calculate_event_result() {
  const Global* global = game_.global();
  // A sick player gets the worst grade without a draw.
  if (!global || global->is_player_sick()) return "坏";
  const double mood = to_real(global->get_other_attr("feeling", 50), 50);
  const double health = to_real(global->get_other_attr("health", 50), 50);
  // Health weighs four times as much as mood. With both at 50, good is 0.1 + 0.4 = 0.5: draws
  // below 0.5 give 好, those from there up to 0.95 give 中, and the rest give 坏.
  const double good = mood / 100.0 * 0.2 + health / 100.0 * 0.8;
  const double r = game_.rng().randf();
  if (r < good) return "好";
  return r < 0.95 ? "中" : "坏";
}

std::string EventManager::pick_outcome_text(const Value& grade) {
  // The one "text" comes first, then the variants of "texts"; a grade with a
  // single text draws nothing from the run's random source.
  std::vector<const std::string*> pool;
  // The pool holds pointers into the grade record, so only the chosen text is copied. Empty
  // entries and entries that are not strings are passed over.
  auto add = [&pool](const Value& text) {
    if (!text.is_string()) return;
    const std::string& shown = text.get_ref<const std::string&>();
    if (!shown.empty()) pool.push_back(&shown);
  };
  add(get(grade, "text"));
  if (const Value& texts = get(grade, "texts"); texts.is_array())
    for (const Value& text : texts) add(text);
  if (pool.empty()) return "";
  return pool.size() == 1 ? *pool.front() : *pool[game_.rng().pick_index(pool.size())];
}

// Applies a given grade without charging, diary entry or popup. The extra changes serve only to
// decide whether the record's money is skipped; they are not part of the result.
Value EventManager::apply_event_effects(const std::string& event_name, const std::string& result,
                                        const Value& extra_changes) {
  return apply_grade(event_name, result, grade_record(event_name, result), extra_changes).changes;
}

// Null stands for an unknown event as well as for a missing grade; apply_table_grade tells the two
// apart for the log.
const Value* EventManager::grade_record(const std::string& event_name, const std::string& result) const {
  const Value* grades = member(events_data(), event_name);
  return grades ? member(*grades, result) : nullptr;
}

// Global is dereferenced without a test, so it must exist; apply_grade checks that first.
EventManager::Applied EventManager::ride_amusement_park() {
  Global& global = *game_.global();
  engine::Rng& rng = game_.rng();
  // The draws 1 to 3 map to the indexes 0 to 2, so the upper bound must change together with the
  // number of rides.
  const Ride& ride = RIDES[rng.randi_range(1, 3) - 1];
  const long long fatigue = rng.randi_range(6, 9);
  change_resource("tired", fatigue);
  // The fixed 3 comes on top of the draw: a draw of 6 raises the ride's attribute by 9.
  const long long gain = rng.randi_range(6, 8) + 3;
  global.attrs[ride.attr] = get_int(global.attrs, ride.attr) + gain;
  const long long mood = rng.randi_range(6, 8);
  change_resource("feeling", mood);
  Applied applied;
  applied.changes = Value{{"tired", fatigue}, {ride.attr, gain}, {"feeling", mood}};
  applied.text = ride.text;
  return applied;
}

EventManager::Applied EventManager::apply_grade(const std::string& event_name, const std::string& result,
                                                const Value* record, const Value& extra_changes) {
  if (!game_.global()) return {};
  Applied applied =
      event_name == "游玩" ? ride_amusement_park() : apply_table_grade(event_name, result, record, extra_changes);
  // The attributes changed: goals on them, and the one-time bonus of a
  // broad mind, are checked again.
  if (AchievementManager* achievements = game_.achievement_manager()) achievements->on_stat_changed();
  LifePhilosophyManager::check_broad_interests_trigger(game_);
  return applied;
}

EventManager::Applied EventManager::apply_table_grade(const std::string& event_name, const std::string& result,
                                                      const Value* record, const Value& extra_changes) {
  Global* global = game_.global();
  if (!record) {
    if (!has_event(event_name))
      game_.log().error("EventManager: 未找到事件配置 - " + event_name);
    else
      game_.log().error("EventManager: 未找到结果配置 - " + event_name + ":" + result);
    return {};
  }
  const Value& attributes = get(*record, "attributes");

  engine::Rng& rng = game_.rng();
  auto draw = [&](const ByGrade& table) {
    const Range& r = table[grade_index(result)];
    return rng.randi_range(r.lo, r.hi);
  };
  const bool beauty_or_massage = in(BEAUTY_OR_MASSAGE, event_name);
  const bool massage = event_name == "按摩";
  const bool training = in(TRAINING, event_name);
  // Income and cost are recognised by the sign of the record's money. When both flags hold, for an
  // action in PAID that also earns, the earning range wins because it is tested first below.
  const bool earning = lists_money_with_sign(attributes, +1);
  const bool paid = in(PAID, event_name) || lists_money_with_sign(attributes, -1);
  // A negative money entry from outside means that the price is already settled, so the record's
  // money must be left out.
  const bool charged_by_caller = lists_money_with_sign(extra_changes, -1);

  Applied applied;
  Value& actual = applied.changes;
  // The grade's keys and the few added to them (fatigue, mood, health, the
  // caller's money): a growing record would copy its members at every step.
  actual.get_ref<Value::object_t&>().reserve(entry_count(attributes) + ADDED_CHANGES);
  // Routes a change by its key: main attributes are written to attrs, and values such as mood or
  // money go through change_resource. A key of neither kind is logged and changes nothing on the
  // player.
  auto apply = [&](const std::string& key, long long change) {
    if (is_attr_key(key)) {
      Value& attribute = global->attrs[key];
      attribute = to_int(attribute) + change;
    } else if (is_other_attr_key(key)) {
      change_resource(key, change);
    } else {
      game_.log().error("EventManager: 未知属性 - " + key);
    }
  };

  // Set only by a listed gain in a main attribute; it decides whether the side effects after the
  // loop apply.
  bool gained_attribute = false;
  if (attributes.is_object()) {
    for (const auto& [key, base_value] : attributes.items()) {
      // Skipped keys are neither applied nor recorded: training ignores a listed mood change, and
      // money already charged must not be taken again.
      if ((training && key == "feeling") || (key == "money" && (charged_by_caller || beauty_or_massage))) continue;
      const long long base = to_int(base_value);
      long long change = base;
      if (beauty_or_massage && key == "feeling") {
        change = massage ? draw(MASSAGE_MOOD) : rng.randi_range(2, 5);
      } else if (massage && key == "tired") {
        // The ranges hold positive sizes and the minus turns them into relief: a draw of 20 lowers
        // fatigue by 20.
        change = -draw(MASSAGE_REST);
      } else if (base > 0 && is_attr_key(key)) {
        // For a gain only the sign of the listed number matters; its size is replaced by a draw.
        // The tests run from the most specific kind of action to the general one, so their order
        // decides which range applies.
        gained_attribute = true;
        if (training) change = draw(TRAINING_GAIN);
        else if (event_name == "公益活动" && is_charity_virtue(key)) change = draw(CHARITY_GAIN);
        else if (earning) change = draw(EARNING_GAIN);
        else if (paid) change = draw(PAID_GAIN);
        else change = draw(OTHER_GAIN);
      } else if (base < 0 && is_attr_key(key)) {
        // A listed loss of a main attribute also keeps only its sign and costs 1 to 3 points.
        change = -rng.randi_range(1, 3);
      } else if (base != 0) {
        const long long size = std::llabs(base);
        // Small amounts vary by one but keep their direction: a base of 1 with a draw of -1 would
        // give 0 and is held at 1, and a base of -1 is held at -1 likewise.
        if (size <= 3) {
          change = base + rng.randi_range(-1, 1);
          change = base > 0 ? std::max(1LL, change) : std::min(-1LL, change);
        } else {
          // Larger amounts vary by a fifth, cut to a whole number but at least 1: a base of 50
          // moves by up to 10, a base of 4 by up to 1. The spread stays below the base, so the
          // sign cannot flip.
          const long long spread = std::max(1LL, static_cast<long long>(size * 0.2));
          change = base + rng.randi_range(-spread, spread);
        }
      }
      // The realist bonus is worked out after the variation and cut to a whole number: 33 earns 6
      // more and becomes 39.
      if (key == "money" && change > 0 && LifePhilosophyManager::is_active(game_, "realist"))
        change += static_cast<long long>(change * 0.2);
      // Beauty and massage may relieve fatigue but never add to it.
      if (beauty_or_massage && key == "tired" && change > 0) change = 0;
      actual[key] = change;
      apply(key, change);
    }
  }

  // Adds to an amount already recorded instead of replacing it: a recorded health change of 2 and
  // a further 4 are reported as 6, which matches what the player received.
  auto add_recorded = [&](const std::string& key, long long change) {
    actual[key] = get_int(actual, key) + change;
    apply(key, change);
  };
  // Gaining an attribute has side effects, added only for keys the record does not list itself.
  // Beauty and massage lift the mood, training tires, and other actions tire and also lower the
  // mood.
  if (gained_attribute) {
    const bool lists_tired = has(attributes, "tired");
    const bool lists_feeling = has(attributes, "feeling");
    if (beauty_or_massage) {
      if (!lists_feeling) add_recorded("feeling", rng.randi_range(2, 5));
    } else if (training) {
      if (!lists_tired) add_recorded("tired", rng.randi_range(5, 8));
    } else {
      if (!lists_tired)
        add_recorded("tired", in(LIGHT_FATIGUE, event_name) ? rng.randi_range(3, 6) : rng.randi_range(5, 8));
      if (!lists_feeling) add_recorded("feeling", -rng.randi_range(2, 5));
    }
  }
  // Outside the block above, so a massage improves health even when no main attribute was gained.
  if (massage) add_recorded("health", rng.randi_range(3, 5));
  return applied;
}

void EventManager::show_grade_result(const Value& grade, const std::string& result, const Value& actual_attributes,
                                     const std::string& actual_line, const std::string& text_override) {
  if (!grade.is_object()) return;
  std::string message = text_override.empty() ? pick_outcome_text(grade) : text_override;
  const bool has_actual = actual_attributes.is_object() && !actual_attributes.empty();
  // When nothing was recorded, the line falls back to the changes listed in the grade's record.
  const std::string line = has_actual ? actual_line : build_attribute_text(game_, get(grade, "attributes"));
  if (!line.empty()) message += "\n" + line;
  show_event_tip(game_, message, result);
}

}  // namespace veltrano
