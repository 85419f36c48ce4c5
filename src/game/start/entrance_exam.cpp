/*
 * Runs the exam as a walk through a drawn list of questions, with index_ marking the current one
 * and score_ growing along the way. Each answer goes through on_option_pressed(), which scores it,
 * advances, and after the last question hands the score to the university table and the letter.
 * From then on letter_.shown() switches the whole screen: question and options come back empty and
 * only the letter's confirm button works.
 */
#include "game/start/entrance_exam.h"

#include <algorithm>
#include <iterator>

#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/data/question_draw.h"
#include "game/meta/elite_points.h"
#include "game/start/exam_intro.h"
#include "game/state/global.h"

namespace veltrano {

EntranceExam::EntranceExam(Game& game)
    : game_(game), universities_(UniversityTable::from_catalogue(game.data_manager(), game.log())), letter_(game) {
  // The score is set here and not in choose_exam(), so drawing questions again does not reset it.
  score_ = get_initial_score();
  choose_exam();
}

void EntranceExam::choose_exam(std::size_t num_questions) {
  static const Value no_questions = Value::array();
  const DataManager* data = game_.data_manager();
  const Value& table = data ? data->questions_data : no_questions;
  questions_ = draw_questions(table, num_questions, game_.rng());
  // A short table does not stop the exam: it is logged, and the sitting ends after the questions
  // there are.
  if (questions_.size() < num_questions)
    game_.log().errorf("考试题目不足: 需要 %d 道, 只有 %d 道", num_questions, questions_.size());
  index_ = 0;
}

long long EntranceExam::get_initial_score() const {
  const DataManager* data = game_.data_manager();
  return data ? to_int(data->get_config("exam_initial_score", 200), 200) : 200;
}

// With the defaults, 200 to start and 50 per question, seven right answers give 550 and ten give
// 700.
long long EntranceExam::get_score_per_question() const {
  const DataManager* data = game_.data_manager();
  return data ? to_int(data->get_config("exam_score_per_question", 50), 50) : 50;
}

const Value& EntranceExam::current() const { return questions_[std::min(index_, questions_.size() - 1)]; }

std::string EntranceExam::question_text() const {
  if (letter_.shown()) return "";
  return get_str(current(), "question", "");
}

std::vector<std::string> EntranceExam::option_texts() const {
  std::vector<std::string> out;
  if (letter_.shown()) return out;
  for (const Value& option : current().at("options")) {
    // Stops at as many options as there are button names, which keeps OPTIONS[i] in controls()
    // within its array.
    if (out.size() == std::size(OPTIONS)) break;
    out.push_back(DataManager::format_question_option_display(option));
  }
  return out;
}

std::vector<std::string> EntranceExam::controls() const {
  if (letter_.shown()) return {LETTER_CONFIRM};
  std::vector<std::string> out{BACK};
  for (std::size_t i = 0; i < option_texts().size(); ++i) out.emplace_back(OPTIONS[i]);
  return out;
}

bool EntranceExam::press(const std::string& control) {
  if (letter_.shown()) {
    if (control != LETTER_CONFIRM) return false;
    on_letter_confirm_pressed();
    return true;
  }
  if (control == BACK) {
    on_back_pressed();
    return true;
  }
  for (std::size_t i = 0; i < std::size(OPTIONS); ++i)
    if (control == OPTIONS[i]) return on_option_pressed(i);
  return false;
}

Value EntranceExam::describe() const {
  Value out{{"screen", NAME}, {"letter_shown", letter_.shown()}};
  if (letter_.shown()) {
    out["letter"] = letter_.text();
    return out;
  }
  Value options = Value::array();
  for (const std::string& o : option_texts()) options.push_back(o);
  // Shown from 1, whereas question_number() returns the index from 0.
  out["question_number"] = index_ + 1;
  out["question"] = question_text();
  out["options"] = options;
  return out;
}

bool EntranceExam::on_option_pressed(std::size_t option) {
  // A question with two options accepts "a" and "b" and refuses "c", without scoring or moving on.
  if (letter_.shown() || option >= option_texts().size()) return false;
  // An answer outside the options scores for no button.
  if (get_int(current(), "answer", -1) == static_cast<long long>(option)) score_ += get_score_per_question();
  // Advances after scoring, so the last answer is already in the score when the letter is written.
  // Of ten questions, the tenth answer brings index_ to 10 and ends the exam.
  if (++index_ >= questions_.size())
    show_result();
  // Emitted after show_result(), so a view that refreshes now already finds the letter.
  changed.emit();
  return true;
}

void EntranceExam::show_result() {
  letter_.show(score_, universities_.assign_university(score_, game_.rng()));
}

void EntranceExam::on_back_pressed() {
  if (letter_.shown()) return;
  change_screen_now(game_, ExamIntro::NAME);
}

void EntranceExam::on_letter_confirm_pressed() {
  const Global* global = game_.global();
  if (!global) return;
  // The charges are read at the moment of confirming and passed on before confirm() sets them to
  // zero.
  letter_.confirm(pending_elite_charges(*global), /*save=*/false);
}

}  // namespace veltrano
