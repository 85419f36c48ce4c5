/*
 * Runs the main campus screen as a cached view of the current run. Calendar and resource signals
 * mark the bars and the panel stale and emit changed, and the accessors read Global again only
 * when a value is next asked for. Opening takes two steps: the constructor connects the signals
 * and defers initialize, which waits for a loaded run, fills the menus, starts the calendar and
 * finally sets ready_. Button names arrive through press, whose handlers open popups, show or hide
 * the help, or move the week on.
 */
#include "game/campus/main_screen.h"

#include <fmt/printf.h>

#include "game/calendar/time_manager.h"
#include "game/campus/attribute_popup.h"
#include "game/campus/role_attr.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/messages/tips_manager.h"
#include "game/messages/tips_panel.h"
#include "game/organisations/student_union_manager.h"
#include "game/people/npc_manager.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"
#include "game/state/run_diary_popup.h"
#include "game/state/settings_popup.h"

namespace veltrano {

namespace {

// Both flags are kept in Global's ui_tips_shown and not in the screen, so a newly built screen on
// the same run neither shows the help again nor initialises the calendar a second time.
constexpr const char* FIRST_OPENING_FLAG = "first_main_scene";
constexpr const char* CALENDAR_STARTED_FLAG = "time_system_initialized";
// The week the fallback allowance was last paid in (a per-week flag, not saved).
constexpr const char* FALLBACK_PAID_WEEK = "fallback_allowance_week";
constexpr int DEFAULT_MAX_WEEK = 64;
constexpr int FALLBACK_DIVISOR = 4;

// Takes an attribute's upper limit from the data catalogue, and dflt when there is no DataManager
// or the entry has no max_value.
long long catalogue_max(const Game& game, const char* key, long long dflt) {
  const DataManager* data = game.data_manager();
  if (!data) return dflt;
  return get_int(get(data->attributes_data, key), "max_value", dflt);
}

}  // namespace

template <typename Fn>
auto MainScreen::guarded(Fn fn) {
  // The lambda holds only a weak reference to alive_, so it does not keep the screen alive. The
  // check must come before fn runs, because fn captures a raw this that dangles once the screen is
  // destroyed.
  return [alive = std::weak_ptr<int>(alive_), fn = std::move(fn)] {
    if (alive.lock()) fn();
  };
}

MainScreen::MainScreen(Game& game) : game_(game) {
  update_attrs();
  // These connections end with the screen (the destructor cuts them, and a
  // signal never calls a cut one), so unlike the deferred calls they need
  // no guard: resources change many times a week.
  if (TimeManager* time = game_.time_manager())
    calendar_connection_ = time->display_refresh_requested.connect([this] {
      // This is the only path that writes calendar_text_, so the label stays empty until the
      // calendar first asks for a refresh.
      update_time_label();
      update_attrs();
    });
  if (TipsManager* tips = game_.tips_manager())
    tips_connection_ = tips->tips_updated.connect([this] { changed.emit(); });
  // Every change of a resource, whoever makes it, reaches the screen.
  if (Global* global = game_.global())
    resources_connection_ = global->resources_changed.connect([this] { update_attrs(); });
  redraw_connection_ = game_.redraw_requested.connect([this] {
    // The redraw request is shared by the whole game, so a main screen that is not the host's
    // current model ignores it.
    if (const engine::ScreenHost* host = game_.screen_host(); host && host->current_model() == this) update_attrs();
  });
  // Deferred so that whoever builds the screen can still call set_location_menus first; initialize
  // loads only the menus it finds when it runs.
  game_.scheduler().defer(guarded([this] { initialize(); }));
}

// Each lambda connected in the constructor captures this, so all four connections must be cut
// here, or a later signal would call into a destroyed screen.
MainScreen::~MainScreen() {
  if (TimeManager* time = game_.time_manager()) time->display_refresh_requested.disconnect(calendar_connection_);
  if (TipsManager* tips = game_.tips_manager()) tips->tips_updated.disconnect(tips_connection_);
  game_.redraw_requested.disconnect(redraw_connection_);
  if (Global* global = game_.global()) global->resources_changed.disconnect(resources_connection_);
}

void MainScreen::set_location_menus(std::unique_ptr<LocationMenus> menus) {
  menus_ = std::move(menus);
  changed.emit();
}

// --- opening ------------------------------------------------------------------

void MainScreen::initialize() {
  Global* global = game_.global();
  // No run in memory yet: wait, one frame at a time.
  if (!global || global->current_week <= 0) {
    game_.scheduler().defer(guarded([this] { initialize(); }));
    return;
  }
  // The menus are loaded here, before show_initial_locations below, which needs the catalogue
  // entries to have something to show.
  if (menus_) menus_->load_locations_and_events();
  show_portrait();
  if (!get_bool(global->ui_tips_shown, FIRST_OPENING_FLAG)) {
    show_player_tips();
    global->ui_tips_shown[FIRST_OPENING_FLAG] = true;
  }
  if (menus_) menus_->show_initial_locations();
  if (StudentUnionManager* union_manager = game_.student_union_manager()) union_manager->check_kick_notification();
  // Must run before the weekly popup check, so that the popup works from a calendar that is
  // initialised or already matched to the run's week.
  start_calendar();
  if (TimeManager* time = game_.time_manager()) time->check_and_show_weekly_popup();
  update_attrs();
  player_name_ = global->player_name;
  update_panel_display();
  // A short roster (an old save, a damaged one) is made whole again.
  if (NPCManager* npcs = game_.npc_manager(); npcs && npcs->size() < NPCManager::ROSTER_SIZE)
    npcs->generate_initial_npcs();
  // The first save of a new run is made when the player first reaches the campus.
  if (global->current_week == 1) {
    // Comes after the roster repair and after the opening flags are set, so the save of week 1
    // already contains both.
    global->ensure_initial_snapshots();
    global->save_game();
  }
#ifdef VELTRANO_DEV_TOOLS
  // Looks at the calendar once more after the deferred calls have had their turn, logs a week that
  // still differs from the run's, and corrects it. Developer builds only.
  game_.scheduler().defer(guarded([this] {
    TimeManager* time = game_.time_manager();
    Global* g = game_.global();
    if (!time || !g || time->current_week == g->current_week) return;
    game_.log().infof("日历周数与存档不一致: %d / %d", time->current_week, g->current_week);
    align_calendar_with_global();
  }));
#endif
  if (TipsManager* tips = game_.tips_manager()) tips->refresh_weekly_tips();
  // Set last, so a view that waits for ready() never sees a half-opened screen.
  ready_ = true;
  changed.emit();
}

void MainScreen::show_portrait() {
  const Global* global = game_.global();
  sex_ = global->player_sex;
  // Any value other than "女", an empty one included, gives the male body.
  body_ = sex_ == "女" ? "g_body" : "b_body";
  outfits_ = global->outfits;
}

// Takes one of two paths. The first time in a run it initialises the calendar and sets the flag,
// or starts the retries when there is no TimeManager yet. Later it only refreshes the display and,
// if the weeks differ, aligns the calendar. The caller must have checked that Global exists.
void MainScreen::start_calendar() {
  Global* global = game_.global();
  TimeManager* time = game_.time_manager();
  if (!get_bool(global->ui_tips_shown, CALENDAR_STARTED_FLAG)) {
    if (!time) {
      game_.scheduler().defer(guarded([this] { retry_time_system_init(1); }));
      return;
    }
    time->initialize_time_system();
    global->ui_tips_shown[CALENDAR_STARTED_FLAG] = true;
    return;
  }
  if (!time) return;
  time->update_time_display();
  if (time->current_week != global->current_week) align_calendar_with_global();
}

// Looks for the TimeManager on attempts 1 to CALENDAR_RETRIES. With 10 attempts and 0.5 seconds
// between them, the tenth look comes about 4.5 seconds after the first and logs the error if it
// fails too. The flag then stays unset, so the next opening of the screen tries again.
void MainScreen::retry_time_system_init(int attempt) {
  if (TimeManager* time = game_.time_manager()) {
    time->initialize_time_system();
    if (Global* global = game_.global()) global->ui_tips_shown[CALENDAR_STARTED_FLAG] = true;
    return;
  }
  if (attempt >= CALENDAR_RETRIES) {
    game_.log().error("时间系统初始化失败");
    return;
  }
  game_.scheduler().after(CALENDAR_RETRY_SECONDS, guarded([this, attempt] { retry_time_system_init(attempt + 1); }));
}

// The run is the authority: week and diet are copied from Global into the calendar, never the
// other way, and the display is refreshed only after both are set.
void MainScreen::align_calendar_with_global() {
  TimeManager* time = game_.time_manager();
  const Global* global = game_.global();
  if (!time || !global) return;
  time->current_week = global->current_week;
  time->current_diet = global->diet_mode;
  time->update_time_display();
}

// --- redraws ------------------------------------------------------------------

void MainScreen::update_time_label() {
  if (const TimeManager* time = game_.time_manager()) calendar_text_ = time->get_semester_name();
}

// Emits changed through update_panel_display, after the bars are marked, so a listener that reads
// them at once gets fresh values. Without a Global nothing is marked or emitted.
void MainScreen::update_attrs() {
  if (game_.global()) bars_stale_ = true;
  update_panel_display();
}

void MainScreen::update_panel_display() {
  if (!game_.global()) return;
  panel_stale_ = true;
  changed.emit();
}

// Refills the cache only if it is stale. Without a Global the last values are returned and the
// mark stays, so the read happens once a run exists.
const MainScreen::Bars& MainScreen::bars() const {
  const Global* global = game_.global();
  if (!bars_stale_ || !global) return bars_;
  bars_stale_ = false;
  bars_.fatigue = {global->other_int("tired", 0), catalogue_max(game_, "tired", 100)};
  // Unlike fatigue, whose limit comes from the catalogue, the limits of mood and health belong to
  // the run and can differ between runs.
  bars_.mood = {global->other_int("feeling", 100), global->family_feeling_max};
  bars_.health = {global->other_int("health", 100), global->family_health_max};
  // Multiplying instead of dividing keeps the thirds exact in integers. With a maximum of 100,
  // fatigue warns from 67 (201 > 200) but not at 66 (198), and mood or health warns at 33 (99 <
  // 100) but not at 34 (102).
  bars_.fatigue.warning = bars_.fatigue.value * 3 > bars_.fatigue.max * 2;
  bars_.mood.warning = bars_.mood.value * 3 < bars_.mood.max;
  bars_.health.warning = bars_.health.value * 3 < bars_.health.max;
  bars_.sick = global->is_player_sick();
  return bars_;
}

const MainScreen::Panel& MainScreen::panel() const {
  const Global* global = game_.global();
  if (!panel_stale_ || !global) return panel_;
  panel_stale_ = false;
  const TimeManager* time = game_.time_manager();
  // Weeks count from 1, so one is taken off before the remainder and added back after it. The last
  // week of a term thus shows WEEKS_PER_TERM and not 0, and the week after it shows 1.
  const int week_in_term = time ? time->week_in_term : (global->current_week - 1) % TimeManager::WEEKS_PER_TERM + 1;
  panel_.week_text = fmt::sprintf("第%d周", week_in_term);
  panel_.energy = global->other_int("energy", 0);
  panel_.money = global->other_int("money", 0);
  panel_.reputation = global->other_int("reputation", 0);
  return panel_;
}

void MainScreen::show_player_tips() {
  help_visible_ = true;
  changed.emit();
}

void MainScreen::hide_player_tips() {
  // Hiding a help that is not shown emits nothing, which spares the view a redraw.
  if (!help_visible_) return;
  help_visible_ = false;
  changed.emit();
}

bool MainScreen::has_unread_tips() const {
  const TipsManager* tips = game_.tips_manager();
  return tips && tips->has_unread_tips();
}

// --- controls -----------------------------------------------------------------

std::vector<std::string> MainScreen::controls() const {
  // These names must match the branches of press; a name added here alone would be offered but
  // refused.
  std::vector<std::string> out{"next_week",   "energy_plus", "money_plus", "reputation_plus",
                               "tip",         "setting",     "portrait",   "tips_button", "diary"};
  if (help_visible_) out.push_back("player_tips");
#ifdef VELTRANO_DEV_TOOLS
  out.push_back("debug_btn");
#endif
  return out;
}

// True means the name was recognised, not that something happened: a handler may still do nothing
// when its manager is missing. "player_tips" counts only while the help is visible, as in
// controls().
bool MainScreen::press(const std::string& control) {
  if (control == "next_week") on_next_week_pressed();
  else if (control == "energy_plus") on_plus_pressed("energy");
  else if (control == "money_plus") on_plus_pressed("money");
  else if (control == "reputation_plus") on_plus_pressed("reputation");
  else if (control == "tip") show_player_tips();
  else if (control == "setting") on_setting_pressed();
  else if (control == "portrait") on_portrait_pressed();
  else if (control == "tips_button") on_tips_button_pressed();
  else if (control == "diary") on_diary_pressed();
#ifdef VELTRANO_DEV_TOOLS
  else if (control == "debug_btn") on_debug_pressed();
#endif
  else if (control == "player_tips" && help_visible_) hide_player_tips();
  else return false;
  return true;
}

Value MainScreen::describe() const {
  return Value{{"kind", name()},
               {"ready", ready_},
               {"body", body_},
               {"name", player_name_},
               {"time", calendar_text_},
               {"week", week_text()},
               {"energy", energy()},
               {"money", money()},
               {"reputation", reputation()},
               {"tired", Value{fatigue().value, fatigue().max}},
               {"feeling", Value{mood().value, mood().max}},
               {"health", Value{health().value, health().max}},
               {"help", help_visible_}};
}

std::string MainScreen::text() const {
  const auto shown = [](const char* key, const std::string& value) {
    return std::string(attr_name_of_key(key)) + " " + value;
  };
  const auto bar = [&shown](const char* key, const Bar& b) {
    return shown(key, std::to_string(b.value) + "/" + std::to_string(b.max));
  };
  return calendar_text_ + " " + week_text() + "\n" + player_name_ + "\n" +
         shown("energy", std::to_string(energy())) + " " + shown("money", std::to_string(money())) + " " +
         shown("reputation", std::to_string(reputation())) + "\n" + bar("tired", fatigue()) + " " +
         bar("feeling", mood()) + " " + bar("health", health());
}

std::vector<engine::ShownControl> MainScreen::shown_controls() const {
  std::vector<engine::ShownControl> out = UiModel::shown_controls();
  // Only the week button gets its label here; the other controls keep what UiModel gives them.
  for (engine::ShownControl& control : out)
    if (control.name == "next_week") control.label = NEXT_WEEK_CONFIRM;
  return out;
}

void MainScreen::on_next_week_pressed() {
  const Global* global = game_.global();
  if (!global) return;
  TipsManager* tips = game_.tips_manager();
  // The question is asked only if energy is left and there is a TipsManager to ask it; otherwise
  // the week advances at once. The confirm callback is guarded because the screen may be gone by
  // the time the player answers.
  if (global->other_int("energy", 0) > 0 && tips) {
    tips->show_confirm(UNUSED_ENERGY_QUESTION, guarded([this] { advance_week(); }), nullptr, "",
                       NEXT_WEEK_CONFIRM, NEXT_WEEK_CANCEL);
    return;
  }
  advance_week();
}

void MainScreen::advance_week() {
  if (TimeManager* time = game_.time_manager()) {
    time->advance_to_next_week();
    return;
  }
  pay_fallback_allowance();
}

// Without the calendar the week cannot end: the button pays an allowance
// instead, once per week, so pressing it again cannot print money.
void MainScreen::pay_fallback_allowance() {
  Global* global = game_.global();
  const DataManager* data = game_.data_manager();
  const long long max_week = data ? to_int(data->get_config("max_week", DEFAULT_MAX_WEEK), DEFAULT_MAX_WEEK)
                                  : DEFAULT_MAX_WEEK;
  // The last week itself still pays; only weeks beyond max_week do not.
  if (global->current_week > max_week) return;
  if (get_int(global->turn_date, FALLBACK_PAID_WEEK, 0) == global->current_week) return;
  // A quarter of the family money left after food, with the fraction cut off: 1002 and 600 leave
  // 402, which gives 100.5 and pays 100. If food costs more than the family gives, the amount is
  // negative and money goes down.
  const long long allowance = static_cast<long long>((global->family - global->foodpay) / double(FALLBACK_DIVISOR));
  global->set_other_attr("money", global->other_int("money", 0) + allowance);
  // Stores the week number rather than a yes or no, so the mark expires by itself when
  // current_week changes.
  global->turn_date[FALLBACK_PAID_WEEK] = global->current_week;
  update_attrs();
}

void MainScreen::on_plus_pressed(const std::string& type) {
  if (TipsManager* tips = game_.tips_manager()) tips->open_named(AttributePopup::NAME, Value{{"type", type}});
}

void MainScreen::on_setting_pressed() {
  if (TipsManager* tips = game_.tips_manager()) tips->open_named(SettingsPopup::NAME);
}

// The character panel: the main screen already shows the student, so the
// panel leaves out its own portrait.
void MainScreen::on_portrait_pressed() {
  TipsManager* tips = game_.tips_manager();
  if (!tips) return;
  // Closing the panel only frees it: the main screen stays as it was.
  static const Value WITHOUT_PORTRAIT{{"hide_portrait", true}};  // opened every week by the simulated players
  // The cast gives null if the panel could not be opened. The empty callback matters: without one,
  // RoleAttr changes the screen to main when it closes, which would replace this screen.
  if (auto panel = std::dynamic_pointer_cast<RoleAttr>(tips->open_named(RoleAttr::NAME, WITHOUT_PORTRAIT)))
    panel->close_callback = [] {};
}

void MainScreen::on_tips_button_pressed() {
  TipsManager* tips = game_.tips_manager();
  if (!tips) return;
  tips->open_named(TipsPanel::NAME);
  tips->mark_tips_as_read();
}

void MainScreen::on_diary_pressed() {
  if (TipsManager* tips = game_.tips_manager()) tips->open_named(RunDiaryPopup::NAME);
}

void MainScreen::on_debug_pressed() {
#ifdef VELTRANO_DEV_TOOLS
  if (TipsManager* tips = game_.tips_manager()) tips->open_named("debug_panel");
#endif
}

}  // namespace veltrano
