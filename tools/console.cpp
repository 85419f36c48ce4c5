/*
 * Plays the game from script lines, without a window. run_console feeds each line to Console::run,
 * which splits off the command and dispatches it to a handler; the handler prints its outcome
 * through ok, error or fail. Handlers for input press a control on the model of the popup or
 * screen, run a frame and report an error the game logged meanwhile, while others read models or
 * state fields. A failed line does not stop the script, but it turns the exit code to 1.
 */
#include "console.h"

#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

#include "engine/input_limits.h"
#include "engine/scratch_dir.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/ads/ad_manager.h"
#include "game/ads/scripted_ad_plugin.h"
#include "game/autoplay/creation_autoplay.h"
#include "game/autoplay/headless_session.h"
#include "game/campus/main_screen.h"
#include "game/messages/tips_manager.h"
#include "game/people/npc_manager.h"
#include "game/saving/run_bounds.h"
#include "game/start/main_menu.h"
#include "game/start/privacy_gate.h"
#include "game/state/game_save.h"
#include "game/state/global.h"
#include "game/state/global_fields.h"
#include "npc_paths.h"

namespace veltrano::cli {

namespace {

using engine::trim;

// Splits off the first word; the rest keeps its inner blanks (JSON, texts).
std::pair<std::string, std::string> first_word(const std::string& s) {
  // For `set other_attrs.money 5` this gives `set` and `other_attrs.money 5`; a second call on the
  // rest separates the path from the JSON.
  const auto sp = s.find_first_of(" \t");
  if (sp == std::string::npos) return {s, ""};
  return {s.substr(0, sp), std::string(trim(std::string_view(s).substr(sp + 1)))};
}

// A value of a script line: nested no deeper than a save may be, so that
// nothing the console sets can make the next save unreadable (and a hostile
// line cannot exhaust the stack).
std::optional<Value> parse_json(const std::string& text) {
  if (engine::input_limits::nesting_exceeds(text)) return std::nullopt;
  try {
    // Empty text is a parse error as well, so a value left out also ends as nullopt.
    return Value::parse(text);
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

// The field a path starts with: "other_attrs" of "other_attrs.money".
std::string first_word_of_path(const std::string& path) { return path.substr(0, path.find('.')); }

// `a OP b`: numbers compare by value, everything else only by == and !=.
std::optional<bool> compare(const Value& a, const std::string& op, const Value& b) {
  // Numbers are read as double first, so 5 and 5.0 count as equal.
  if (op == "==") return a.is_number() && b.is_number() ? a.get<double>() == b.get<double>() : a == b;
  if (op == "!=") return a.is_number() && b.is_number() ? a.get<double>() != b.get<double>() : a != b;
  // Order needs two numbers; nullopt lets expect report a line it cannot judge, which is not the
  // same as a comparison that came out false.
  if (!a.is_number() || !b.is_number()) return std::nullopt;
  const double x = a.get<double>(), y = b.get<double>();
  if (op == "<") return x < y;
  if (op == "<=") return x <= y;
  if (op == ">") return x > y;
  if (op == ">=") return x >= y;
  return std::nullopt;
}

// One session lives as long as the console, so each line acts on the state the earlier lines left
// behind.
class Console {
 public:
  // Without a data directory a scratch one is made and its path handed to the session. This relies
  // on scratch_ being declared, and so built, before session_.
  Console(const ConsoleOptions& options, std::ostream& out)
      : scratch_(options.data_dir.empty() ? std::make_optional<engine::ScratchDir>("play") : std::nullopt),
        session_(options.assets_dir, options.data_dir.empty() ? scratch_->path() : options.data_dir, options.seed),
        out_(out) {
    session_.run_frames(1);  // the first frame starts every service
    session_.host().change_screen(first_screen(session_.game()));
  }

  // Runs one script line; false when the script should stop.
  bool run(int line_no, const std::string& raw) {
    line_ = line_no;
    const std::string line(trim(raw));
    // Blank and comment lines leave before texts_from_ moves, so they may stand between an action
    // and the expect-text that checks it.
    if (line.empty() || line[0] == '#') return true;
    auto [command, rest] = first_word(line);
    // Commands that only look keep the window of texts the last action showed.
    if (!only_looks(command)) texts_from_ = session_.host().history().size();
    // quit leaves failed_ as it is, so earlier failures still decide the exit code.
    if (command == "quit") {
      out_ << "ok quit\n";
      return false;
    }
    // A count that rises during the command means that a save it set off has failed. The save
    // command is left out below because it compares the count itself. For other commands this
    // error may follow an ok line already printed.
    const int failed_before = global().failed_saves();
    dispatch(command, rest);
    if (global().failed_saves() > failed_before && command != "save")
      error("'" + command + "' saved the run, and the save failed; the stored run is the one before");
    return true;
  }

  int exit_code() const { return failed_ ? 1 : 0; }

 private:
  Global& global() { return *session_.game().global(); }

  void ok(const std::string& what) { out_ << "ok " << what << "\n"; }
  void error(const std::string& what) {
    out_ << "error line " << line_ << ": " << what << "\n";
    failed_ = true;
  }

  // A command not listed here moves texts_from_ to the end of the history, so even an unknown word
  // empties the stretch that popups and expect-text look through. A new command that only reads
  // belongs in the list.
  static bool only_looks(const std::string& command) {
    for (const char* looking : {"popups", "expect", "expect-text", "get", "screen", "state", "controls",
                                "expect-control", "expect-no-control"})
      if (command == looking) return true;
    return false;
  }

  // The handlers return void, so `return error(...)` prints the result and leaves in one step,
  // which keeps a handler to one result line.
  void dispatch(const std::string& command, const std::string& rest) {
    if (command == "screen") return screen();
    if (command == "new") return create_run(true, "new");
    if (command == "create") return create_run(false, "create");
    if (command == "continue") return press_screen_control(MainMenu::NAME, MainMenu::CONTINUE, "continue");
    if (command == "tap") return tap(rest);
    if (command == "press") return press(rest);
    if (command == "answer") return answer(rest);
    if (command == "popups") return popups();
    if (command == "get") return get(rest);
    if (command == "set") return set(rest);
    if (command == "tick") return tick(rest);
    if (command == "wait") return wait(rest);
    if (command == "state") return state();
    if (command == "expect") return expect(rest);
    if (command == "expect-text") return expect_text(rest);
    if (command == "controls") return controls();
    if (command == "expect-control") return expect_control(rest, true);
    if (command == "expect-no-control") return expect_control(rest, false);
    if (command == "save") return save();
    if (command == "ads") return ads(rest);
    error("unknown command '" + command + "'");
  }

  // A tap on a control of the screen or popup, then the frame it starts.
  // An error the game logged meanwhile (a popup nobody registered) fails
  // the command: false then.
  bool after_input(const std::string& what) {
    // The frame runs before the log is read, so errors from what the press started count too.
    // Callers clear input_log_ before they press, or errors of an earlier command would be blamed
    // on this one. Only the first error is printed.
    session_.run_frames(1);
    const std::vector<std::string> errors = input_log_.errors();
    if (errors.empty()) return true;
    error(what + ": " + errors.front());
    return false;
  }

  engine::UiModel* screen_model() { return session_.host().current_model(); }

  void press_screen_control(const std::string& screen, const std::string& control, const std::string& what) {
    if (session_.host().current_screen() != screen) {
      return error("'" + what + "' needs the screen " + screen + ", the current screen is '" +
                   session_.host().current_screen() + "'");
    }
    // The press below goes straight to the screen model, past any popup, so an open one has to be
    // refused here.
    if (session_.host().top_popup()) return error("a popup is open; answer it first");
    engine::UiModel* model = screen_model();
    input_log_.clear();
    if (!model || !model->press(control)) return error("the screen " + screen + " has no control " + control);
    if (after_input(what)) ok(what + " -> " + session_.host().current_screen());
  }

  // The new-game button; `new` then walks the creation screens as a player
  // in a hurry would, `create` stops on the appearance editor.
  void create_run(bool to_main_screen, const std::string& what) {
    if (session_.host().current_screen() != MainMenu::NAME)
      return error("'" + what + "' needs the screen " + MainMenu::NAME + ", the current screen is '" +
                   session_.host().current_screen() + "'");
    if (session_.host().top_popup()) return error("a popup is open; answer it first");
    CreationAutoplay player(session_.game());
    input_log_.clear();
    const bool created = to_main_screen ? player.create_hurried() : player.open_editor();
    // The log is looked at before created, so an error the game logged is reported in preference
    // to the screen where creation stopped.
    if (!after_input(what)) return;
    if (!created) return error("the new run stopped on the screen '" + session_.host().current_screen() + "'");
    ok(what + " -> " + session_.host().current_screen());
  }

  void tap(const std::string& name) {
    if (name.empty()) return error("tap needs a tile name");
    if (session_.host().top_popup()) return error("a popup is open; answer it first");
    // The cast gives null both when there is no screen model and when a different screen is open,
    // so one check covers both.
    auto* main = dynamic_cast<MainScreen*>(screen_model());
    if (!main || !main->location_menus()) return error("tap needs the main screen, the current screen is '" + session_.host().current_screen() + "'");
    input_log_.clear();
    if (!main->location_menus()->press(name)) {
      // The names are joined with blanks, so the error shows the script's writer what could have
      // been tapped instead.
      std::string shown;
      for (auto& tile : main->location_menus()->controls()) shown += (shown.empty() ? "" : " ") + tile;
      return error("no tile named '" + name + "' here; the tiles are: " + shown);
    }
    if (after_input("tap " + name)) ok("tap " + name);
  }

  void press(const std::string& control) {
    if (control.empty()) return error("press needs a control name");
    input_log_.clear();
    // The topmost popup takes the press when there is one, and the screen is not tried after it,
    // so a control underneath cannot be reached by mistake.
    if (auto popup = session_.host().top_popup()) {
      if (!popup->press(control)) return error("the popup " + popup->name() + " has no control '" + control + "'");
    } else {
      engine::UiModel* model = screen_model();
      if (!model || !model->press(control))
        return error("the screen '" + session_.host().current_screen() + "' has no control '" + control + "'");
    }
    if (after_input("press " + control)) ok("press " + control);
  }

  void answer(const std::string& how) {
    auto popup = session_.host().top_popup();
    if (!popup) return error("no popup to answer");
    std::string control = how;
    if (how == "confirm" || how == "1") control = "yes";
    else if (how == "cancel" || how == "2") control = "no";
    else if (how != "close") return error("answer takes confirm, cancel, close, 1 or 2");
    input_log_.clear();
    // `answer 1` presses yes and, if the popup refuses that, tries close. `answer close` gets no
    // second try, as it would only repeat the same press.
    if (!popup->press(control)) {
      // Boxes without buttons close on any tap.
      if (how == "close" || !popup->press("close")) return error("the popup " + popup->name() + " cannot be answered with '" + how + "'");
    }
    if (after_input("answer " + how)) ok("answer " + how);
  }

  void screen() {
    const engine::UiModel* model = screen_model();
    // dump quotes the text and escapes its line breaks, so the result stays on one line; without a
    // model the text is empty.
    ok("screen " + session_.host().current_screen() + " text " + Value(model ? model->text() : "").dump());
  }

  // What input reaches: the topmost popup that takes it, else the screen.
  const engine::UiModel* input_model() {
    // The result is a borrowed pointer; controls and expect_control finish with it before another
    // frame runs.
    if (auto popup = session_.host().top_popup()) return popup.get();
    return screen_model();
  }

  void controls() {
    // Stays an empty array when there is neither a popup nor a screen model, and the command still
    // succeeds.
    Value shown = Value::array();
    if (const engine::UiModel* model = input_model())
      for (const auto& control : model->shown_controls())
        shown.push_back(Value{{"name", control.name}, {"label", control.label}, {"enabled", control.enabled}});
    ok("controls " + shown.dump());
  }

  // `expect-control NAME [enabled|disabled]`: a control of that name or
  // label is shown (and in that state); `expect-no-control NAME`: none is.
  void expect_control(const std::string& rest, bool wanted) {
    // Only one word can name the control, since what follows it is read as the state.
    auto [name, state] = first_word(rest);
    if (name.empty()) return error("expect-control needs a control name or label");
    // A state makes no sense for a control that should be absent, so `expect-no-control yes
    // enabled` is an error in the line and not a failed expectation.
    if (!state.empty() && (!wanted || (state != "enabled" && state != "disabled")))
      return error("expect-control takes a name and perhaps enabled or disabled; expect-no-control a name");
    const engine::UiModel* model = input_model();
    const std::string where = session_.host().top_popup() ? "the popup " + session_.host().top_popup()->name()
                                                          : "the screen " + session_.host().current_screen();
    // The loop does not stop at a match: if several controls share the name or label, the last one
    // is kept and its enabled flag is compared.
    std::optional<engine::ShownControl> found;
    if (model)
      for (const auto& control : model->shown_controls())
        if (control.name == name || control.label == name) found = control;
    const std::string command = wanted ? "expect-control " : "expect-no-control ";
    if (!wanted) return found ? fail(where + " shows the control '" + name + "'") : ok(command + name);
    if (!found) return fail(where + " shows no control '" + name + "'");
    // For `disabled` the right side is false, so a control that is enabled differs from it and
    // fails.
    if (!state.empty() && found->enabled != (state == "enabled"))
      return fail("the control '" + name + "' of " + where + " is " + (found->enabled ? "enabled" : "disabled"));
    ok(command + rest);
  }

  void popups() {
    // Floating tips are kept out of the open list, even while they are open, and reported from the
    // history below.
    Value open = Value::array();
    for (auto& p : session_.host().open_popups())
      if (p->name() != FloatTip::NAME) open.push_back(Value{{"kind", p->name()}, {"text", p->text()}});
    Value floats = Value::array();
    const auto& history = session_.host().history();
    // If the history held 7 entries when the last acting command began, the loop starts at index 7
    // and skips the tips of earlier commands.
    for (std::size_t i = texts_from_; i < history.size(); ++i)
      if (history[i]->name() == FloatTip::NAME) floats.push_back(history[i]->text());
    ok("popups " + open.dump() + " floats " + floats.dump());
  }

  // A field of the run, or of the roster of students.
  std::optional<Value> read(const std::string& path) {
    // Without a roster even a path like npcs.0 is looked up among the fields of the run.
    NPCManager* npcs = session_.game().npc_manager();
    if (npcs && is_npc_path(path)) return get_npc_path(*npcs, path);
    return get_global_path(global(), path);
  }

  void get(const std::string& path) {
    auto value = read(path);
    if (!value) return error("no value at '" + path + "'");
    ok(path + " " + value->dump());
  }

  void set(const std::string& rest) {
    auto [path, json] = first_word(rest);
    // parse_json makes the same test but answers with a plain nullopt, as it does for broken JSON;
    // testing here first gives deep nesting its own message.
    if (engine::input_limits::nesting_exceeds(json))
      return error("the value is nested deeper than " + std::to_string(engine::input_limits::MAX_NESTING) +
                   " levels, more than a save can hold");
    auto value = parse_json(json);
    if (path.empty() || !value) return error("set needs a path and a JSON value");
    if (NPCManager* npcs = session_.game().npc_manager(); npcs && is_npc_path(path)) {
      if (!set_npc_path(*npcs, path, *value)) return error("cannot set '" + path + "' to " + json);
      // Roster values are finished here, so the bounds check and the undo below apply only to
      // fields of the run.
      return ok("set " + path + " " + value->dump());
    }
    const std::string field = first_word_of_path(path);
    // The whole top field is kept, not just the value at the path: for other_attrs.money that is
    // all of other_attrs, so the undo puts back the entire object.
    const std::optional<Value> before = get_global_path(global(), field);
    if (!set_global_path(global(), path, *value)) return error("cannot set '" + path + "' to " + json);
    // What a load would make of it: a value the game's rules cannot reach
    // is refused, and the run stays as it was.
    run_bounds::apply(session_.game(), global());
    // Read back after the bounds were applied. Say a script asks for 500 and the bounds cut it to
    // 100: held is 100, not the value asked for, so the change is undone and the error names 100.
    const std::optional<Value> held = get_global_path(global(), path);
    if (held != value) {
      if (before) set_global_path(global(), field, *before);
      // The bounds are applied again because the field was just written back, so the run is left
      // as they would have it.
      run_bounds::apply(session_.game(), global());
      return error("'" + path + "' cannot be " + value->dump() + ": the game holds it at " +
                   (held ? held->dump() : "nothing"));
    }
    ok("set " + path + " " + value->dump());
  }

  void tick(const std::string& rest) {
    int frames = 1;
    if (!rest.empty()) {
      auto n = parse_json(rest);
      // The range is tested as long long before the value is narrowed to int, so a huge count is
      // refused instead of wrapping. 0 is accepted, while 2.5 is not an integer and is refused.
      if (!n || !n->is_number_integer() || n->get<long long>() < 0 || n->get<long long>() > 1'000'000)
        return error("tick takes a whole number of frames");
      frames = n->get<int>();
    }
    session_.run_frames(frames);
    ok("tick " + std::to_string(frames));
  }

  void wait(const std::string& rest) {
    // An empty rest does not parse, so wait, unlike tick, has no default. The upper limit is one
    // day in seconds.
    auto s = parse_json(rest);
    if (!s || !s->is_number() || s->get<double>() < 0 || s->get<double>() > 86400)
      return error("wait takes a number of seconds");
    session_.wait(s->get<double>());
    ok("wait " + rest);
  }

  // The run as the save record would hold it.
  void state() {
    if (!global().has_save_record()) return error("no run yet: start one with new or continue");
    // Copies the live values into the record first; otherwise the output could show the record as
    // it was at an earlier sync.
    global().sync_all_data_to_save();
    const GameSave& record = global().game_data;
    ok("state " + Value{{"player_basic_attrs", record.player_basic_attrs},
                        {"game_attrs", record.game_attrs},
                        {"npc_attrs", record.npc_attrs()}}.dump());
  }

  void expect(const std::string& rest) {
    std::istringstream words(rest);
    std::string path, op;
    words >> path >> op;
    std::string json;
    // Takes the whole remainder of the line, so JSON with blanks in it, such as [1, 2], stays in
    // one piece; reading it with >> would cut it at the first blank.
    std::getline(words, json);
    auto want = parse_json(std::string(trim(json)));
    if (path.empty() || op.empty() || !want) return error("expect needs PATH OP JSON");
    auto have = read(path);
    if (!have) return fail(path + " has no value");
    // There are three outcomes. With a value of 3, `== 3` is ok and `> 5` prints FAIL, because the
    // game differs from what was expected; `> "a"` is an error, because the line itself cannot be
    // judged.
    auto holds = compare(*have, op, *want);
    if (!holds) return error("'" + op + "' cannot compare " + have->dump() + " with " + want->dump());
    if (!*holds) return fail(path + " is " + have->dump() + ", expected " + op + " " + want->dump());
    ok("expect " + path + " " + op + " " + want->dump());
  }

  // Searches the popups and floating tips the last acting command showed,
  // and what the screen and the open popups show now.
  void expect_text(const std::string& text) {
    // find matches an empty text anywhere, so without this check the command could pass without
    // testing anything.
    if (text.empty()) return error("expect-text needs a text");
    const auto shows = [&text](const engine::UiModel& model) { return model.text().find(text) != std::string::npos; };
    const auto& history = session_.host().history();
    for (std::size_t i = texts_from_; i < history.size(); ++i)
      if (shows(*history[i])) return ok("expect-text " + text);
    for (const auto& popup : session_.host().open_popups())
      if (shows(*popup)) return ok("expect-text " + text);
    if (const engine::UiModel* model = screen_model(); model && shows(*model)) return ok("expect-text " + text);
    fail("no screen, popup or floating tip showed '" + text + "'");
  }

  // A save request is carried out by the next frame, as in the game.
  void save() {
    // Taken before the request, so that no failure is missed. An accepted request says nothing
    // about the result: the frame below carries it out, and only a higher count shows that it
    // failed.
    const int failed_before = global().failed_saves();
    if (!global().save_game()) return error("the save was not requested");
    session_.run_frames(1);
    if (global().failed_saves() > failed_before)
      return error("the save failed (see the log); the stored run is the one before");
    ok("save");
  }

  // From here on the game runs on a phone whose scripted plugin ends every
  // ad as named; a start-up menu gives way to the consent gate, as on a
  // phone's first start.
  void ads(const std::string& word) {
    const auto outcome = ScriptedAdPlugin::outcome_named(word);
    if (!outcome) return error(std::string("ads takes one of: ") + ScriptedAdPlugin::outcome_words());
    Game& game = session_.game();
    // The platform, plugin and ad manager are installed once, by the first valid ads command;
    // later ones only change the outcome of the plugin already in place.
    if (!ad_plugin_) {
      ad_plugin_ = std::make_unique<ScriptedAdPlugin>(game.scheduler(), *outcome);
      game.set_platform(&phone_);
      game.set_ad_plugin(ad_plugin_.get());
      game.install_ad_manager(std::make_unique<AdManager>(game, ScriptedAdPlugin::settings()));
      // Only a main menu with no popup over it is replaced, so a run in progress keeps its screen.
      if (session_.host().current_screen() == MainMenu::NAME && !session_.host().top_popup())
        session_.host().change_screen(first_screen(game));
    }
    ad_plugin_->set_outcome(*outcome);
    ok("ads " + word + " -> " + session_.host().current_screen());
  }

  // For an expectation that does not hold, where error is for a line that could not be carried
  // out; both set failed_.
  void fail(const std::string& what) {
    out_ << "FAIL line " << line_ << ": " << what << "\n";
    failed_ = true;
  }

  // Empty when the caller named a data directory. Declared before session_, so it is destroyed
  // after it and the directory object is still there while the session ends.
  std::optional<engine::ScratchDir> scratch_;
  // Before the session, which may still hold them while it ends.
  PhonePlatform phone_;
  // Null until the first valid ads command. The game is handed only a raw pointer, so the plugin
  // is owned here.
  std::unique_ptr<ScriptedAdPlugin> ad_plugin_;
  HeadlessSession session_;
  // Declared after session_, whose log it is given, so it is built later and goes away before that
  // log does.
  engine::LogCapture input_log_{session_.game().log()};  // what the last input logged
  std::ostream& out_;
  int line_ = 0;
  // Not reset between lines, so one bad line is enough for exit code 1.
  bool failed_ = false;
  std::size_t texts_from_ = 0;  // popups opened before the last acting command
};

}  // namespace

int run_console(const ConsoleOptions& options, std::istream& script, std::ostream& out) {
  Console console(options, out);
  std::string line;
  int line_no = 0;
  while (std::getline(script, line)) {
    // Blank and comment lines are counted too, so the number in an error matches the line of the
    // script.
    if (!console.run(++line_no, line)) break;
  }
  return console.exit_code();
}

}  // namespace veltrano::cli
