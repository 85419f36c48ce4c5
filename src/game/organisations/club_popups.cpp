/*
 * Lets the student join a club and practise in it, and enter the week's competition. Neither popup
 * stores progress itself: membership, the practice count and the mark of having taken part live in
 * Global, so texts, controls and press follow it at every call. The practice and competition
 * handlers check their conditions first, then take the cost, and only then draw random results and
 * apply them. A completed action ends with a redraw request and the changed signal.
 */
#include "game/organisations/club_popups.h"

#include <fmt/printf.h>

#include <array>

#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/core/screen_names.h"
#include "game/events/event_tip.h"
#include "game/meta/achievement_manager.h"
#include "game/organisations/clubs.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

struct Range {
  int lo, hi;
};

struct Practice {
  Range gain, fatigue;
};
constexpr Practice GOOD_PRACTICE{{6, 8}, {4, 6}};
constexpr Practice MIDDLE_PRACTICE{{3, 5}, {4, 6}};
// A bad session doubles the fatigue range of the other two, yet still gains a little skill.
constexpr Practice BAD_PRACTICE{{1, 2}, {8, 12}};

std::string good_practice_text(std::string_view club) {
  if (club == "篮球社") return "你参与了社团运动活动，和大家玩得很开心。";
  if (club == "动漫社") return "你完成了一幅满意的画作，受到了大家的称赞。";
  // Every club not tested above gets the singing line, so a new club needs its own test here.
  return "你的歌声打动了在场的每一个人。";
}

// The prizes of ranks 1 to 3; a fourth place wins nothing and costs mood.
struct Prize {
  Range money, skill, mood;
  const char* headline;
};
constexpr std::array<Prize, 3> PRIZES{{
    {{450, 550}, {6, 8}, {6, 9}, "恭喜获得第1名！"},
    {{250, 350}, {3, 5}, {3, 5}, "恭喜获得第2名！"},
    {{80, 120}, {1, 2}, {1, 2}, "恭喜获得第3名！"},
}};
constexpr Range FOURTH_PLACE_MOOD_LOSS{1, 3};
constexpr const char* FOURTH_PLACE_HEADLINE = "很遗憾，你最终未进入前三名。";
// Added to the skill draw of each winning rank: first place draws from 6 to 8 and so ends with 9
// to 11 points.
constexpr int PRIZE_SKILL_BONUS = 3;
// With three opponents the rank runs from 1 to 4, so one headline and one mood loss cover
// everything outside PRIZES.
constexpr int OPPONENTS = 3;
// Factors on the week's strength: at strength 160 an opponent scores roughly between 128 and 192.
constexpr double OPPONENT_LOW = 0.8, OPPONENT_HIGH = 1.2;

// Each call advances the game's own generator, so adding or reordering draws changes the numbers
// that later ones receive.
long long draw(Game& game, Range range) { return game.rng().randi_range(range.lo, range.hi); }

}  // namespace

// --- MyClubPopup ----------------------------------------------------------------

const Club* MyClubPopup::club() const {
  const Global* global = game_.global();
  // A joined_club that matches no entry of CLUB_CONFIG counts as no membership, just like an empty
  // one.
  return global ? find_club(global->joined_club) : nullptr;
}

std::string MyClubPopup::welcome_text() const {
  if (const Club* c = club()) return fmt::sprintf("欢迎加入%s，努力练习你的技能吧！", c->name);
  return WELCOME;
}

std::string MyClubPopup::info_text() const {
  if (const Club* c = club()) return fmt::sprintf("当前增益：每周增加随机%s属性值", c->skill_name);
  return fmt::sprintf("入会费用：%d元", CLUB_FEE);
}

std::string MyClubPopup::practice_label() const {
  const Club* c = club();
  return c ? std::string(c->practice_label) : "";
}

std::string MyClubPopup::practice_hint() const {
  const Global* global = game_.global();
  const long long used = global ? get_int(global->turn_date, "club_practice_count", 0) : 0;
  // The floor of 0 keeps the display from going negative should the stored count ever exceed the
  // limit.
  return fmt::sprintf("本周可用次数：%d/%d", std::max<long long>(0, PRACTICE_MAX_COUNT - used), PRACTICE_MAX_COUNT);
}

std::vector<std::string> MyClubPopup::controls() const {
  if (club()) return {"practice", "close"};
  std::vector<std::string> names;
  for (const Club& c : CLUB_CONFIG) names.emplace_back(c.name);
  names.emplace_back("close");
  return names;
}

bool MyClubPopup::press(const std::string& control) {
  if (is_closed()) return false;
  if (control == "close") {
    close();
    return true;
  }
  // A member can only practise here; club names are turned down before the lookup below.
  if (club()) {
    if (control != "practice") return false;
    on_practice_pressed();
    return true;
  }
  if (!find_club(control)) return false;
  on_club_button_pressed(control);
  return true;
}

void MyClubPopup::on_club_button_pressed(const std::string& club_name) {
  Global* global = game_.global();
  const Club* chosen = find_club(club_name);
  // There is no leaving or changing a club during a run.
  if (!global || !chosen || club()) return;
  // Money and skill are both tested before anything changes, so a refused student pays nothing and
  // stays without a club.
  if (global->other_int("money") < CLUB_FEE) return float_tip(game_, fmt::sprintf("金钱不足，需要%d元", CLUB_FEE));
  if (get_int(global->attrs, chosen->skill, 0) < CLUB_SKILL_NEEDED)
    return message_box(game_, fmt::sprintf("你的%s技能未能通过社团考核，加入失败。需%s>%d", chosen->skill_name,
                                           chosen->skill_name, CLUB_SKILL_NEEDED));
  global->set_other_attr("money", global->other_int("money") - CLUB_FEE);
  // From here on club() finds the membership, which switches the controls from the club names to
  // "practice".
  global->joined_club = std::string(chosen->name);
  message_box(game_, fmt::sprintf("成功加入%s，缴纳社团活动费用%d元。", chosen->name, CLUB_FEE));
  request_redraw(game_);
  changed.emit();
}

void MyClubPopup::on_practice_pressed() {
  Global* global = game_.global();
  const Club* c = club();
  if (!global || !c) return;
  // The limit is tested before the energy, so a student who has used up the week is told that,
  // even with no energy left.
  if (get_int(global->turn_date, "club_practice_count", 0) >= PRACTICE_MAX_COUNT)
    return float_tip(game_, fmt::sprintf("本周社团练习次数已达上限（%d次）", PRACTICE_MAX_COUNT));
  if (global->other_int("energy") < 1) return float_tip(game_, "行动力不足");
  // Energy and one use of the week are spent before the outcome is known, so a bad session costs
  // them too.
  global->set_other_attr("energy", global->other_int("energy") - 1);
  global->turn_date["club_practice_count"] = get_int(global->turn_date, "club_practice_count", 0) + 1;
  perform_practice(*c);
}

void MyClubPopup::perform_practice(const Club& c) {
  // on_practice_pressed, the caller, has already made sure that Global exists.
  Global& global = *game_.global();
  const std::string outcome = global.calculate_event_result_with_state();
  // Any outcome other than "好" and "坏" is treated as a middling session, both here and in the text
  // below.
  const Practice& practice = outcome == "好" ? GOOD_PRACTICE : outcome == "坏" ? BAD_PRACTICE : MIDDLE_PRACTICE;
  const std::string text = outcome == "好"   ? good_practice_text(c.name)
                           : outcome == "坏" ? "今天的练习状态不佳，感觉很累。"
                                             : "你完成了今天的社团练习，感觉还不错。";
  const long long gain = draw(game_, practice.gain);
  const long long fatigue = draw(game_, practice.fatigue);
  const std::string skill(c.skill);
  // Applied before the message is chosen, so the student gets the same gain and fatigue on every
  // screen; only the way of telling it differs.
  global.attrs[skill] = get_int(global.attrs, skill, 0) + gain;
  global.set_other_attr("tired", global.other_int("tired") + fatigue);
  if (game_.current_screen() == screen_names::MAIN)
    show_custom_event_tip(game_, text, outcome, Value{{skill, gain}, {"tired", fatigue}});
  else
    float_tip(game_, fmt::sprintf("%s %s+%d，疲劳+%d", text, c.skill_name, gain, fatigue));
  request_redraw(game_);
  changed.emit();
}

Value MyClubPopup::describe() const {
  Value out{{"kind", NAME}, {"title", TITLE}, {"welcome", welcome_text()}, {"info", info_text()}};
  if (club()) {
    out["practice"] = practice_label();
    out["hint"] = practice_hint();
  }
  return out;
}

// --- club_activity_popup ----------------------------------------------------------

int ClubActivityPopup::week() const {
  const Global* global = game_.global();
  // Without a Global the popup falls back to the first week's competition.
  return global ? global->current_week : 1;
}

bool ClubActivityPopup::participated() const {
  const Global* global = game_.global();
  return global && get_bool(global->turn_date, "is_club_activity");
}

std::string ClubActivityPopup::competition_name() const { return std::string(competition_of_week(week()).name); }

std::string ClubActivityPopup::competition_description() const {
  return std::string(competition_of_week(week()).description);
}

std::string ClubActivityPopup::strength_text() const {
  const Global* global = game_.global();
  // The label compares the opponents with the one skill the week's competition tests, so it can
  // change from week to week even if the student's skills do not.
  const long long skill = global ? get_int(global->attrs, competition_of_week(week()).skill, 0) : 0;
  return fmt::sprintf("对手实力：%s", strength_label(calculate_opponent_strength_range(week()), skill));
}

std::string ClubActivityPopup::text() const { return participated() ? PARTICIPATED_TEXT : competition_description(); }

std::vector<std::string> ClubActivityPopup::controls() const {
  if (participated()) return {"close"};
  return {"participate", "close"};
}

bool ClubActivityPopup::press(const std::string& control) {
  if (is_closed()) return false;
  // "participate" is turned down once the student has taken part, matching what controls offers.
  if (control == "close") close();
  else if (control == "participate" && !participated()) on_participate_pressed();
  else return false;
  return true;
}

void ClubActivityPopup::on_participate_pressed() {
  Global* global = game_.global();
  if (!global || participated()) return;
  // Both costs must be affordable before either is taken, so a refusal leaves money, energy and
  // the week's entry untouched.
  if (global->other_int("money") < COMPETITION_FEE) return float_tip(game_, "金钱不足(需要300)");
  if (global->other_int("energy") < 1) return float_tip(game_, "行动力不足");
  global->set_other_attr("money", global->other_int("money") - COMPETITION_FEE);
  global->set_other_attr("energy", global->other_int("energy") - 1);
  // Set before the competition runs, so by the time changed is emitted the popup already shows the
  // participated text and offers only "close".
  global->turn_date["is_club_activity"] = true;
  if (AchievementManager* achievements = game_.achievement_manager()) achievements->on_club_activity();
  run_competition();
}

void ClubActivityPopup::run_competition() {
  Global& global = *game_.global();
  const ClubCompetition& competition = competition_of_week(week());
  const double strength = calculate_opponent_strength_range(week());
  std::vector<long long> opponents;
  // The cast drops the fraction: strength 124 times 0.99 is 122.76 and counts as 122.
  for (int i = 0; i < OPPONENTS; ++i)
    opponents.push_back(static_cast<long long>(strength * game_.rng().randf_range(OPPONENT_LOW, OPPONENT_HIGH)));
  const std::string skill(competition.skill);
  // The rank is taken from the skill as it stands before the prize is added. A skill of 120
  // against 130, 120 and 100 ranks second, since a tie does not push the player down.
  const int rank = competition_rank(get_int(global.attrs, skill, 0), opponents);

  long long money = 0, skill_gain = 0, mood = 0;
  const char* headline = FOURTH_PLACE_HEADLINE;
  if (rank <= static_cast<int>(PRIZES.size())) {
    const Prize& prize = PRIZES[static_cast<std::size_t>(rank - 1)];
    money = draw(game_, prize.money);
    skill_gain = draw(game_, prize.skill) + PRIZE_SKILL_BONUS;
    mood = draw(game_, prize.mood);
    headline = prize.headline;
  } else {
    // The range holds positive amounts, and the sign is turned here so that the sum below can
    // simply add mood.
    mood = -draw(game_, FOURTH_PLACE_MOOD_LOSS);
  }

  std::vector<std::string> parts;
  if (money > 0) parts.push_back(fmt::sprintf("金钱+%d", money));
  if (skill_gain > 0) parts.push_back(fmt::sprintf("%s+%d", competition.skill_name, skill_gain));
  // A negative number prints its own minus sign, so only the gain needs one written out. Fourth
  // place leaves money and skill_gain at 0, and this is then the sole part shown.
  parts.push_back(mood > 0 ? fmt::sprintf("心情+%d", mood) : fmt::sprintf("心情%d", mood));
  std::string line;
  for (const std::string& part : parts) line += (line.empty() ? "" : " ") + part;

  global.set_other_attr("money", global.other_int("money") + money);
  global.set_other_attr("feeling", global.other_int("feeling") + mood);
  global.attrs[skill] = get_int(global.attrs, skill, 0) + skill_gain;
  message_box(game_, fmt::sprintf("%s\n%s\n\n请下次再来挑战！", headline, line));
  request_redraw(game_);
  changed.emit();
}

Value ClubActivityPopup::describe() const {
  if (participated()) return Value{{"kind", NAME}, {"participated", true}, {"text", PARTICIPATED_TEXT}};
  return Value{{"kind", NAME},
               {"participated", false},
               {"competition", competition_name()},
               {"description", competition_description()},
               {"strength", strength_text()}};
}

}  // namespace veltrano
