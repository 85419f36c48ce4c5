#include "game/autoplay/whole_run_autoplay.h"

#include "game/autoplay/popup_answerer.h"
#include "game/campus/main_screen.h"
#include "game/core/game.h"
#include "game/endings/ending_scene.h"
#include "game/autoplay/creation_autoplay.h"

namespace veltrano {

namespace {
constexpr int FRAMES_AFTER_A_WEEK = 3;
// Every step of a term summary or of the ending screen gets a story line's
// time: the ending screen needs it, the summary does not mind it.
constexpr int TERM_END_STEPS = 64;
}  // namespace

WholeRunAutoplay::WholeRunAutoplay(Game& game)
    : game_(game),
      style_(draw_play_style(game.rng())),
      career_(game, style_),
      organisations_(game, style_),
      people_(game, style_),
      campus_(game, style_),
      meta_(game, style_),
      run_end_(game) {}

WholeRunAutoplay::Result WholeRunAutoplay::play(int max_weeks) {
  Result result;
  start_new_game();
  while (result.weeks_played < max_weeks && run_end_.ending().empty()) {
    answer_open_popups(game_);
    career_.play_week();
    organisations_.play_week();
    people_.play_week();
    meta_.play_week();
    campus_.play_week();
    answer_open_popups(game_);
    end_week();
    frames(FRAMES_AFTER_A_WEEK);
    ++result.weeks_played;
    if (week_observer_) week_observer_(result.weeks_played);
    read_term_end();
  }
  result.ending = run_end_.ending();
  return result;
}

ActionCounts WholeRunAutoplay::action_counts() const {
  ActionCounts counts = campus_.action_counts();
  add_counts(counts, career_.action_counts());
  return counts;
}

// A new run as a player starts one, from the main menu through the
// creation screens, with choices that vary from run to run.
void WholeRunAutoplay::start_new_game() {
  CreationAutoplay(game_).create_varied();
  frames(2);  // the main screen opens at the end of the frame
}

// The main screen's next-week button, and yes to the question about unused
// action points.
void WholeRunAutoplay::end_week() {
  engine::ScreenHost* screens = game_.screen_host();
  engine::UiModel* screen = screens ? screens->current_model() : nullptr;
  if (!screen || screen->name() != MainScreen::NAME) return;
  screen->press("next_week");
  answer_open_popups(game_);
}

void WholeRunAutoplay::read_term_end() {
  for (int step = 0; step < TERM_END_STEPS && run_end_.step(); ++step)
    game_.scheduler().tick(EndingScene::LINE_INTERVAL);
  frames(FRAMES_AFTER_A_WEEK);
}

void WholeRunAutoplay::frames(int n) {
  for (int i = 0; i < n; ++i) game_.scheduler().tick();
}

}  // namespace veltrano
