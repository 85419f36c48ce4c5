/*
 * Builds the desk's tiles from one constant table and turns a press on a tile into a course
 * screen, another desk popup or an event. The tile list depends on the location and on the items
 * the run's Global holds; it is worked out again when the location is set, not when an item is
 * bought. press accepts an app only if its tile is in that list, then handle_event_click looks the
 * name up in the table and branches on its kind. Course selection and pastimes do nothing without
 * a Global.
 */
#include "game/career/computer_desk.h"

#include "game/academics/course_select.h"
#include "game/career/computer_email.h"
#include "game/career/computer_internship.h"
#include "game/career/computer_resume.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/events/event_manager.h"
#include "game/events/random_event_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr std::string_view APP = "app:";

enum class AppKind { CourseSelect, Internship, Email, Resume, Pastime };

struct AppEntry {
  const char* name;
  const char* item;  // the software it needs, "" for the basic apps
  const char* icon;
  AppKind kind;
};
// The order here is the tile order. A name serves as tile label, control suffix and lookup key,
// and for a pastime it is also the event name passed to the event managers, so renaming one
// changes which event is asked for.
constexpr AppEntry APP_TABLE[] = {
    {"选课", "", "UI/COMPUTER/CourseSelect.png", AppKind::CourseSelect},
    {"找实习", "", "UI/COMPUTER/SendResume.png", AppKind::Internship},
    {"邮件", "", "UI/COMPUTER/Email.png", AppKind::Email},
    {"简历", "", "UI/COMPUTER/consume.png", AppKind::Resume},
    {"画画", "soft_paint", "UI/COMPUTER/Draw.png", AppKind::Pastime},
    {"写代码", "soft_code", "UI/COMPUTER/Code.png", AppKind::Pastime},
    {"写作", "soft_write", "UI/COMPUTER/Write.png", AppKind::Pastime},
    {"看视频", "soft_video", "UI/COMPUTER/WatchVideo.png", AppKind::Pastime},
    {"玩游戏", "soft_game", "UI/COMPUTER/Play.png", AppKind::Pastime},
};

const AppEntry* find_app(const std::string& name) {
  for (const AppEntry& e : APP_TABLE)
    if (name == e.name) return &e;
  return nullptr;
}

// Opens a screen of the desk over the current screen, unless it refused to
// open (the job list before the third year closes at once).
void open_unless_closed(Game& game, std::shared_ptr<engine::PopupModel> popup) {
  if (!popup->is_closed()) open_popup(game, std::move(popup));
}

}  // namespace

const std::vector<DeskApp>& desk_apps() {
  // Built once, on the first call. The views point at the string literals of APP_TABLE, which live
  // as long as the program.
  static const std::vector<DeskApp> apps = [] {
    std::vector<DeskApp> out;
    for (const AppEntry& e : APP_TABLE) out.push_back({e.name, e.item, e.icon});
    return out;
  }();
  return apps;
}

ComputerDesk::ComputerDesk(Game& game, std::string location) : game_(game) { set_location(location); }

void ComputerDesk::set_location(const std::string& place) {
  // The location is stored first because the tile filter reads it.
  location_ = place;
  generate_computer_functions();
}

void ComputerDesk::generate_computer_functions() {
  apps_.clear();
  const Global* global = game_.global();
  for (const AppEntry& e : APP_TABLE) {
    const bool basic = *e.item == '\0';
    // Software is left out in the library, without a Global, or when its item is not held; the
    // null test must come before has_item. In the library the list is therefore just the basic
    // apps.
    if (!basic && (location_ == LIBRARY || !global || !global->has_item(e.item))) continue;
    apps_.push_back({e.name, game_.resources().exists(e.icon) ? e.icon : FALLBACK_ICON});
  }
  changed.emit();
}

void ComputerDesk::handle_event_click(const std::string& app_name) {
  const AppEntry* entry = find_app(app_name);
  if (!entry) return;
  switch (entry->kind) {
    case AppKind::CourseSelect: return choose_courses();
    case AppKind::Internship: return open_unless_closed(game_, std::make_shared<ComputerInternship>(game_));
    case AppKind::Email: return open_unless_closed(game_, std::make_shared<ComputerEmail>(game_));
    case AppKind::Resume: return open_unless_closed(game_, std::make_shared<ComputerResume>(game_));
    case AppKind::Pastime: return run_pastime(app_name);
  }
}

void ComputerDesk::choose_courses() {
  const Global* global = game_.global();
  if (!global) return;
  // One chosen course is enough to block the screen for good measure of the stored selection; an
  // empty selection lets it open.
  if (entry_count(get(global->course_selection, "selected_courses")) > 0) {
    float_tip(game_, ALREADY_CHOSEN_TIP);
    return;
  }
  open_popup(game_, std::make_shared<CourseSelect>(game_));
}

// The software's pastime is a generic event of the same name, unless a
// random event takes its place.
void ComputerDesk::run_pastime(const std::string& app_name) {
  const Global* global = game_.global();
  if (!global) return;
  if (global->is_player_sick()) {
    message_box(game_, SICK_MESSAGE);
    return;
  }
  RandomEventManager* random_events = game_.random_event_manager();
  // Without a random event manager this is false, so the generic event runs.
  const bool replaced = random_events && random_events->try_trigger_event(app_name);
  if (!replaced) {
    if (EventManager* events = game_.event_manager()) events->process_generic_event(app_name);
  }
  request_redraw(game_);
}

std::vector<std::string> ComputerDesk::controls() const {
  std::vector<std::string> out;
  for (const App& app : apps_) out.push_back(std::string(APP) + app.name);
  out.push_back("close");
  return out;
}

bool ComputerDesk::press(const std::string& control) {
  if (is_closed()) return false;
  if (control == "close") {
    close();
    return true;
  }
  if (!control.starts_with(APP)) return false;
  const std::string app = control.substr(APP.size());
  // Checked against the tiles shown, not the table: "app:画画" is refused in the library although
  // find_app knows the name.
  if (std::none_of(apps_.begin(), apps_.end(), [&](const App& a) { return a.name == app; })) return false;
  handle_event_click(app);
  return true;
}

bool ComputerDesk::shows_unread_dot(const std::string& app_name) const {
  const AppEntry* app = find_app(app_name);
  const Global* global = game_.global();
  return app && app->kind == AppKind::Email && global && has_unread_mail(*global);
}

Value ComputerDesk::describe() const {
  Value apps = Value::array();
  for (const App& app : apps_) apps.push_back(app.name);
  Value dots = Value::array();
  for (const App& app : apps_)
    if (shows_unread_dot(app.name)) dots.push_back(app.name);
  return Value{{"kind", name()}, {"location", location_}, {"apps", apps}, {"unread_dot", dots}};
}

}  // namespace veltrano
