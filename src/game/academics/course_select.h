#pragma once
// The course selection popup `course_select`: the term's offered courses in
// pages of 15, the chosen list, the credit sum and the confirm button. The
// choice lives here until it is confirmed; only then it becomes the term's
// selection in Global.course_selection.
#include "engine/ui_model.h"

#include <string>
#include <vector>

namespace veltrano {

class Game;

class CourseSelect : public engine::PopupModel {
 public:
  static constexpr int PAGE_SIZE = 15;
  static constexpr const char* TOO_MANY_TIP = "最多只能选择5门课程";
  static constexpr const char* NEED_FIVE_TIP = "请选择5门课程";
  static constexpr const char* DONE_MESSAGE = "你已完成选课，请积极去学院上课";
  static constexpr const char* CONFIRM_CAPTION = "确认选课";

  // An offered course on the current page; a chosen one is disabled and dimmed.
  struct Item {
    std::string course_name;
    bool disabled = false;
  };

  // Opening: reads the offer of the term and shows page 0.
  explicit CourseSelect(Game& game);

  static constexpr const char* NAME = "course_select";
  std::string name() const override { return NAME; }
  // "choose:<course>" for each enabled item of the page, "remove:<course>"
  // for each chosen course, "prev"/"next" when enabled, "confirm", "close".
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;
  // Every item of the page and the page buttons, greyed out where the view
  // greys them.
  std::vector<engine::ShownControl> shown_controls() const override;

  // --- what the view shows -------------------------------------------------
  std::vector<Item> page_items() const;
  const std::vector<std::string>& chosen() const { return chosen_; }
  const std::vector<std::string>& offered() const { return offered_; }
  int page() const { return page_; }
  int page_count() const { return page_count_; }
  bool prev_enabled() const { return page_ > 0; }
  bool next_enabled() const { return page_ < page_count_ - 1; }
  bool confirm_enabled() const;
  long long credit_sum() const { return credit_sum_; }
  std::string credit_text() const;

  // --- controls -------------------------------------------------------------
  // Shows page p; nothing happens outside 0 .. page count - 1.
  void show_page(int p);
  void on_prev_pressed() { if (prev_enabled()) show_page(page_ - 1); }
  void on_next_pressed() { if (next_enabled()) show_page(page_ + 1); }
  // Pressing an offered item adds it to the chosen list.
  void on_course_selected(const std::string& course_name);
  // Pressing a chosen item takes it out again.
  void on_chosen_pressed(const std::string& course_name);
  void on_confirm_pressed();
  // Discards the choice.
  void on_close_pressed() { close(); }

 private:
  bool is_chosen(const std::string& course_name) const;
  bool is_offered(const std::string& course_name) const;
  void refresh();

  Game& game_;
  std::vector<std::string> offered_;
  std::vector<std::string> chosen_;
  int page_ = 0;
  int page_count_ = 0;
  long long credit_sum_ = 0;
};

}  // namespace veltrano
