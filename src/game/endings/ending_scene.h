#pragma once
// The ending screen `ending_scene`, where every run ends: the story of the
// four years told one line every 0.8 s, then the ending's name and
// description, then the one-page transcript, and finally the way back to
// the main menu, which pays the ending's elite points once.
#include <string>
#include <vector>

#include "engine/scheduler.h"
#include "engine/ui_model.h"
#include "engine/value.h"
#include "game/endings/ending_record.h"
#include "game/endings/ending_story.h"

namespace veltrano {

class Game;

class EndingScene : public engine::UiModel {
 public:
  static constexpr double LINE_INTERVAL = 0.8;
  static constexpr const char* CHECK_ENDING_TEXT = "查看结局";
  static constexpr const char* CHECK_TRANSCRIPT_TEXT = "查看你的大学成绩单";
  static constexpr const char* CONFIRM_TEXT = "返回主菜单";

  // The screen goes forward only.
  enum class Stage { Story, StoryTold, EndingPanel, Transcript, Left };

  // Opening: takes the run's ending (or a fallback), builds the story and
  // starts the line timer.
  explicit EndingScene(Game& game);
  ~EndingScene() override;

  static constexpr const char* NAME = "ending_scene";
  std::string name() const override { return NAME; }
  std::vector<std::string> controls() const override;
  // "check_ending", "check_transcript", "confirm"
  bool press(const std::string& control) override;
  Value describe() const override;

  void on_check_ending_pressed();
  void on_check_transcript_pressed();
  void on_confirm_pressed();

  Stage stage() const { return stage_; }
  const Value& ending_data() const { return ending_data_; }
  // Every line of the story, and the ones told so far.
  const std::vector<std::string>& text_sequence() const { return text_sequence_; }
  const std::vector<std::string>& shown_lines() const { return shown_lines_; }
  std::string ending_title() const;
  std::string ending_description() const;
  // The medal of the ending panel, matching the ending's rank.
  std::string ending_picture() const { return endings::medal_picture(ending_data_); }
  // Filled when the transcript is shown.
  const endings::TranscriptCard& transcript() const { return transcript_; }

 private:
  void take_ending();
  void schedule_next_line();
  void on_text_timer();

  Game& game_;
  Stage stage_ = Stage::Story;
  Value ending_data_ = Value::object();
  std::vector<std::string> text_sequence_;
  std::vector<std::string> shown_lines_;
  std::size_t current_text_index_ = 0;
  engine::Scheduler::Id text_timer_ = 0;
  endings::TranscriptCard transcript_;
};

}  // namespace veltrano
