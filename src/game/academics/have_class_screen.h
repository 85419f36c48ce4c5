#pragma once
// The class screen `have_class`, opened over the main screen: one row per
// course of the term with its attribute line and mastery rating. Pressing a
// row attends one lesson of that course.
#include "engine/ui_model.h"

#include <string>
#include <vector>

namespace veltrano {

class Game;

class HaveClass : public engine::PopupModel {
 public:
  static constexpr const char* CLASS_MODE = "class";
  static constexpr const char* TITLE = "上课";
  static constexpr const char* NO_ENERGY_TIP = "行动点不足，请进入下周";
  static constexpr const char* SICK_TIP = "你生病了，请去医务室治疗";
  static constexpr long long SICK_HEALTH = 50;
  static constexpr const char* FATIGUE = "疲劳";
  static constexpr const char* MOOD = "心情";

  struct Row {
    std::string course_name;
    std::string attr_line;
    std::string rating;
    bool known = true;  // false for a course the catalogue lacks: an empty row
  };

  // Opening: lists the five courses of the term, or shows the refusal and
  // stays empty when they are not chosen.
  explicit HaveClass(Game& game, std::string mode = CLASS_MODE);

  static constexpr const char* NAME = "have_class";
  std::string name() const override { return NAME; }
  // "course:<name>" for each row that can be attended, and "close".
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;
  // The title, then a row a line: the course, its attribute line, its rating.
  std::string text() const override;
  std::vector<engine::ShownControl> shown_controls() const override;

  const std::string& mode() const { return mode_; }
  const std::vector<Row>& rows() const { return rows_; }

  // A row pressed: the checks, a random class event or one lesson.
  void on_course_pressed(const std::string& course_name);
  // One lesson: the grade, the attribute changes, the score, fatigue and
  // mood, then the result popup.
  void execute_course_event(const std::string& course_name);
  // The attribute part of a lesson: raises the attribute `raised` names and
  // lowers the one `lowered` names ("" for none); Chinese attribute name ->
  // change drawn.
  Value process_attribute_changes(const std::string& raised, const std::string& lowered,
                                  const std::string& event_result);
  // Adds to the attribute a Chinese name stands for, within its bounds;
  // a name the student has no attribute for changes nothing.
  void apply_attribute_change(const std::string& attr_name, long long value);
  // Draws and adds the score gain of a lesson; returns the new score.
  long long update_estimated_score(const std::string& course_name, const std::string& event_result);

 private:
  void build_rows();
  void refresh_rating(Row& row);
  long long add_fatigue();
  long long lower_mood();

  Game& game_;
  std::string mode_;
  // The catalogue's bounds of the two resources every lesson writes.
  long long tired_max_;
  long long feeling_min_;
  // What never changes of a course while the screen is open, worked out
  // once.
  struct CourseEntry {
    const Value* config;  // the catalogue's entry; an empty object for a course it lacks
    std::string attr_line;
    // The Chinese names of the attributes a lesson raises and lowers.
    std::string raised, lowered;
  };
  static CourseEntry entry_of(const Value& config);
  // The entry of a listed course; one read from the catalogue for another.
  const CourseEntry& entry_for(const std::string& course_name);
  std::vector<std::string> courses_;
  std::vector<CourseEntry> entries_;  // one per course of courses_
  CourseEntry unlisted_{};
  std::vector<Row> rows_;
};

}  // namespace veltrano
