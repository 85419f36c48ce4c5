#pragma once
// The entrance exam `exims`: ten questions drawn from the question table,
// each right answer adding a fixed number of points to a starting score; no
// feedback until the admission letter names the score and the university.
// Going back drops the exam; a return starts a new draw.
#include <string>
#include <vector>

#include "engine/ui_model.h"
#include "game/start/admission_letter.h"

namespace veltrano {

class Game;

class EntranceExam : public engine::UiModel {
 public:
  static constexpr const char* NAME = "exims";
  static constexpr const char* BACK = "back";
  static constexpr const char* LETTER_CONFIRM = "confirm";
  static constexpr const char* OPTIONS[] = {"a", "b", "c", "d"};
  static constexpr std::size_t QUESTIONS = 10;

  explicit EntranceExam(Game& game);

  std::string name() const override { return NAME; }
  // During the exam: back and one button per option of the question (at
  // most four); with the letter: confirm.
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  // The questions of this sitting, at most ten.
  void choose_exam(std::size_t num_questions = QUESTIONS);
  long long get_initial_score() const;
  long long get_score_per_question() const;

  std::string question_text() const;
  // The options of the current question as shown on their buttons.
  std::vector<std::string> option_texts() const;
  std::size_t question_number() const { return index_; }
  std::size_t question_count() const { return questions_.size(); }
  long long score() const { return score_; }
  const AdmissionLetter& letter() const { return letter_; }

  // Answers the current question with option 0..3; false for a button the
  // question does not show.
  bool on_option_pressed(std::size_t option);
  void on_back_pressed();
  void on_letter_confirm_pressed();

 private:
  const Value& current() const;
  void show_result();

  Game& game_;
  UniversityTable universities_;
  std::vector<Value> questions_;
  std::size_t index_ = 0;
  long long score_ = 0;
  AdmissionLetter letter_;
};

}  // namespace veltrano
