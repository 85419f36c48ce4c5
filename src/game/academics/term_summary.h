#pragma once
// The term summary `final_summary`, entered after the last week of every
// term: the exam scores, the class ranking with its scholarship, and how the
// attributes and credits grew, shown in four steps, each with one button.
// The last step starts the next term or, after the eighth, ends the run.
// Also the generated ranking students and the term-end snapshots.
#include <string>
#include <vector>

#include "engine/ui_model.h"
#include "engine/value.h"

namespace veltrano {

class Game;
class Global;

namespace engine {
class Rng;
}

// The 20 ranking students kept in Global.ranking_students.
namespace ranking_students {
inline constexpr int COUNT_PER_GENDER = 10;
// A grade point drawn around 3.0, held within 2.4..3.9, one decimal.
double generate_random_gpa(engine::Rng& rng);
Value generate_ranking_student(Game& game, const std::string& gender);
// Ten boys then ten girls, unless 20 or more are kept already.
void ensure_ranking_students_generated(Game& game);
}  // namespace ranking_students

// Takes the attributes and credits as the last term's snapshot.
void update_last_term_snapshots(Global& global);

class TermSummary : public engine::UiModel {
 public:
  enum class Step { Intro = 1, Scores, Ranking, Growth };

  static constexpr const char* INTRO_TEXT = "请接收期末考试成绩";
  static constexpr int RANKING_LINES = 5;
  static constexpr int MADE_UP_STUDENTS = 20;
  static constexpr int LAST_TERM = 8;
  // Line colours of the growth step: raised, and unchanged or fallen.
  static constexpr const char* RAISED_COLOUR = "a13537";
  static constexpr const char* OTHER_COLOUR = "374961";

  struct CourseScore {
    std::string name;
    long long score = 0;
  };
  struct RankingEntry {
    std::string name;
    double gpa = 0.0;
    bool is_player = false;
  };
  struct AttrChange {
    std::string name;
    long long current = 0;
    long long change = 0;
  };
  struct Line {
    std::string text;
    bool marked = false;  // the player's ranking line; a raised attribute
  };

  // Opening: the ranking students, the scores, the ranking and the changes
  // are all worked out before anything is shown.
  explicit TermSummary(Game& game);

  static constexpr const char* NAME = "final_summary";
  std::string name() const override { return NAME; }
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;  // "next"
  Value describe() const override;

  // The step's button; each works once, and the last one leaves the screen.
  void on_next_pressed();

  Step step() const { return step_; }
  // The term being summed up ("大一上"), "" without a calendar.
  std::string semester_name() const;
  std::string button_text() const;
  std::vector<std::string> score_lines() const;
  std::vector<Line> ranking_lines() const;
  std::string my_rank_text() const;
  std::string credit_line() const;
  std::vector<Line> growth_lines() const;

  const std::vector<CourseScore>& course_scores() const { return scores_; }
  const std::vector<RankingEntry>& ranking() const { return ranking_; }
  const std::vector<AttrChange>& attr_changes() const { return changes_; }
  double player_gpa() const { return player_gpa_; }
  // The player's place, counting from 1.
  int player_place() const;
  long long term_credits() const { return term_credits_; }
  bool is_graduation() const;

 private:
  void work_out_scores();
  void work_out_ranking();
  void work_out_changes();
  void award_scholarship();
  void add_term_credits();
  void enter_next_semester();

  Game& game_;
  Step step_ = Step::Intro;
  bool left_ = false;
  std::vector<CourseScore> scores_;
  std::vector<RankingEntry> ranking_;
  std::vector<AttrChange> changes_;
  double player_gpa_ = 0.0;
  long long term_credits_ = 0;
  long long credits_after_term_ = 0;
};

}  // namespace veltrano
