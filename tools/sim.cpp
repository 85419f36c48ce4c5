#include "sim.h"

#include <chrono>
#include <map>
#include <ostream>

#include "game/calendar/time_manager.h"
#include "game/campus/campus_autoplay.h"
#include "game/campus/main_screen.h"
#include "game/career/career_autoplay.h"
#include "game/messages/tips_manager.h"
#include "game/start/main_menu.h"
#include "game/state/global.h"
#include "headless_session.h"

namespace fs = std::filesystem;

namespace veltrano::cli {

namespace {

// Closes whatever the week opened (messages, confirmations answered yes).
void dismiss_popups(engine::HeadlessHost& host) {
  for (int guard = 0; guard < 64; ++guard) {
    auto top = host.top_popup();
    if (!top) return;
    const auto controls = top->controls();
    if (controls.empty() || !top->press(controls.front())) top->close();
  }
}

// Ends the week as a player does: the main screen's next-week button, and
// yes to the question about unused action points.
void end_week(engine::HeadlessHost& host) {
  engine::UiModel* screen = host.current_model();
  if (!screen || screen->name() != "main") return;
  screen->press("next_week");
  auto question = std::dynamic_pointer_cast<PopTips>(host.top_popup());
  if (question && question->text() == MainScreen::UNUSED_ENERGY_QUESTION) question->press_yes();
}

// The term summary: read it page by page, then go on to the next term (or
// the end of the run).
void leave_term_summary(engine::HeadlessHost& host) {
  for (int page = 0; page < 8; ++page) {
    engine::UiModel* screen = host.current_model();
    if (!screen || screen->name() != "final_summary" || !screen->press("next")) return;
    dismiss_popups(host);
  }
}

}  // namespace

RunResult play_run(const SimOptions& options, std::uint64_t seed) {
  std::optional<ScratchDir> scratch;
  fs::path data_dir = options.data_dir;
  if (data_dir.empty()) data_dir = scratch.emplace("sim").path();

  HeadlessSession session(options.assets_dir, data_dir, seed);
  Game& game = session.game();
  engine::HeadlessHost& host = session.host();
  game.log().add_sink(engine::stderr_sink(/*errors_only=*/true));
  session.run_frames(1);

  // A new run as a player starts one, from the main menu; the run then
  // saves itself as the game does (the main screen, every week end).
  Global& global = *game.global();
  host.change_screen(MainMenu::NAME);
  host.current_model()->press(MainMenu::NEW_GAME);
  session.run_frames(2);  // the main screen opens at the end of the frame

  RunResult result;
  CareerAutoplay career(game);
  CampusAutoplay campus(game);
  while (result.weeks_played < options.weeks && global.final_ending.empty()) {
    dismiss_popups(host);
    const int week = global.current_week;
    career.play_week();
    campus.play_week();
    dismiss_popups(host);
    end_week(host);
    session.run_frames(3);
    dismiss_popups(host);
    leave_term_summary(host);
    session.run_frames(3);
    ++result.weeks_played;
    if (global.current_week == week) break;  // the term end took over; nothing more to play yet
  }
  dismiss_popups(host);
  session.run_frames(120);
  result.ending = global.final_ending.empty() ? "-" : get_str(global.final_ending, "name", "-");
  result.errors = game.log().error_count();
  result.terms_with_courses = career.tally().terms_chosen;
  result.lessons = career.tally().lessons;
  result.weeks_employed = career.tally().weeks_employed;
  return result;
}

int run_sim(const SimOptions& options, std::ostream& out) {
  std::map<std::string, int> endings;
  int total_errors = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int k = 1; k <= options.runs; ++k) {
    const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(k) - 1;
    const RunResult r = play_run(options, seed);
    out << "run " << k << " seed " << seed << " weeks " << r.weeks_played << " ending " << r.ending << " errors "
        << r.errors << " courses " << r.terms_with_courses << " lessons " << r.lessons << " job_weeks "
        << r.weeks_employed << "\n";
    if (r.ending != "-") ++endings[r.ending];
    total_errors += r.errors;
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  for (auto& [name, count] : endings) out << "ending " << name << " " << count << "\n";
  out << "runs " << options.runs << " weeks " << options.weeks << " errors " << total_errors << " ms_per_run "
      << static_cast<long long>(ms / std::max(1, options.runs) + 0.5) << "\n";
  return total_errors == 0 ? 0 : 1;
}

}  // namespace veltrano::cli
