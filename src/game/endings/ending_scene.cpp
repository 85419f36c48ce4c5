/*
 * Runs the closing screen as a one-way chain of stages. Construction fixes the ending record and
 * the whole story, then a timer that renews itself moves one line at a time into the shown list.
 * When no line is left the buttons take over, each accepted in a single stage, and the controls
 * and the description are read from that same stage. The last button pays the reward, saves, and
 * asks for the main menu.
 */
#include "game/endings/ending_scene.h"

#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/core/screen_names.h"
#include "game/endings/ending_manager.h"
#include "game/endings/ending_record.h"
#include "game/state/global.h"

namespace veltrano {

// The record comes first because the story is built from it, and the timer last because its
// callback reads the finished story.
EndingScene::EndingScene(Game& game) : game_(game) {
  take_ending();
  text_sequence_ = endings::story_lines(game_, ending_data_);
  schedule_next_line();
}

EndingScene::~EndingScene() {
  // The pending callback captures this object, so it must not outlive it; an id of 0 means that
  // nothing is pending.
  if (text_timer_) game_.scheduler().cancel(text_timer_);
}

void EndingScene::take_ending() {
  const Global* global = game_.global();
  if (global && !global->final_ending.empty()) {
    ending_data_ = global->final_ending;
    return;
  }
  game_.log().error("未找到结局数据，使用默认结局兜底");
  if (const EndingManager* endings = game_.ending_manager())
    ending_data_ = endings->get_default_ending();
  else
    ending_data_ = endings::builtin_ending(endings::UNKNOWN_ENDING, "结局数据异常，已使用兜底结局。");
}

// --- the story --------------------------------------------------------------------

void EndingScene::schedule_next_line() {
  text_timer_ = game_.scheduler().after(LINE_INTERVAL, [this] {
    // Cleared before the handler runs, since the handler may store the id of the next timer here.
    text_timer_ = 0;
    on_text_timer();
  });
}

void EndingScene::on_text_timer() {
  if (current_text_index_ < text_sequence_.size()) {
    shown_lines_.push_back(text_sequence_[current_text_index_++]);
    schedule_next_line();
  } else {
    // Reached one tick after the last line: eight lines need nine ticks, so the button appears
    // after 9 × 0.8 = 7.2 s. No timer is started from here.
    stage_ = Stage::StoryTold;
  }
  changed.emit();
}

// --- the buttons ------------------------------------------------------------------

std::vector<std::string> EndingScene::controls() const {
  switch (stage_) {
    case Stage::StoryTold: return {"check_ending"};
    case Stage::EndingPanel: return {"check_transcript"};
    case Stage::Transcript: return {"confirm"};
    default: return {};
  }
}

bool EndingScene::press(const std::string& control) {
  if (control == "check_ending" && stage_ == Stage::StoryTold) {
    on_check_ending_pressed();
    return true;
  }
  if (control == "check_transcript" && stage_ == Stage::EndingPanel) {
    on_check_transcript_pressed();
    return true;
  }
  if (control == "confirm" && stage_ == Stage::Transcript) {
    on_confirm_pressed();
    return true;
  }
  return false;
}

void EndingScene::on_check_ending_pressed() {
  if (stage_ != Stage::StoryTold) return;
  stage_ = Stage::EndingPanel;
  changed.emit();
}

void EndingScene::on_check_transcript_pressed() {
  if (stage_ != Stage::EndingPanel) return;
  // Built once and kept, because making the card can draw the income at random; building it in
  // describe() could change the figure at each call.
  transcript_ = endings::make_transcript_card(game_, ending_data_);
  stage_ = Stage::Transcript;
  changed.emit();
}

void EndingScene::on_confirm_pressed() {
  // Only the first press pays: the screen changes at the end of the frame,
  // and a second tap before then must not pay again.
  if (stage_ != Stage::Transcript) return;
  stage_ = Stage::Left;
  if (Global* global = game_.global()) {
    // Points and the finished mark are set before the save so that it is written with them. The
    // reward is read from the scene's own copy of the ending, which emptying final_ending does not
    // touch.
    global->jingyingdian += get_int(ending_data_, "reward", 0);
    global->run_finished = true;
    global->save_game_immediate();
    global->final_ending = Value::object();
  }
  changed.emit();
  change_screen_at_frame_end(game_, screen_names::MAIN_MENU);
}

std::string EndingScene::ending_title() const {
  const std::string title = get_str(ending_data_, "name", "");
  return title.empty() ? endings::UNKNOWN_ENDING : title;
}

std::string EndingScene::ending_description() const {
  // A validated ending always has the key; an empty text counts as missing.
  const std::string description = get_str(ending_data_, "description", "");
  return description.empty() ? "暂无结局描述。" : description;
}

Value EndingScene::describe() const {
  Value out{{"stage", static_cast<int>(stage_)}, {"lines", shown_lines_}};
  if (stage_ == Stage::EndingPanel) {
    out["title"] = ending_title();
    out["description"] = ending_description();
  }
  if (stage_ == Stage::Transcript) {
    out["fields"] = transcript_.field_texts();
    out["reward"] = transcript_.reward_line;
  }
  return out;
}

}  // namespace veltrano
