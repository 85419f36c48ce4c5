/*
 * Lets the player assemble a term's courses from a paged list and stores them in the run on
 * confirmation. The offered list is fixed in the constructor; picks and removals change chosen_
 * and then call refresh, which recounts the credits and tells the view. Button names carry the
 * course behind a prefix, and press takes them apart again to reach the same handlers. The list of
 * chosen names stays in the popup until on_confirm_pressed writes it.
 */
#include "game/academics/course_select.h"

#include <fmt/printf.h>

#include <algorithm>

#include "game/academics/course_rules.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr std::string_view CHOOSE = "choose:";
constexpr std::string_view REMOVE = "remove:";

}  // namespace

CourseSelect::CourseSelect(Game& game) : game_(game) {
  const DataManager* data = game_.data_manager();
  const Global* global = game_.global();
  if (!data || !global || entry_count(data->get_all_courses()) == 0) {
    game_.log().error("课程数据为空");
    return;
  }
  offered_ = offered_courses(data->get_all_courses(), global->course_selection);
  // A catalogue that runs dry leaves a term that cannot be completed; the
  // player still sees what there is and the refusal when confirming.
  if (offered_.size() < COURSES_PER_TERM)
    game_.log().errorf("第%d学期可选课程只有%d门，不足%d门", get_int(global->course_selection, "current_semester", 1),
                       static_cast<int>(offered_.size()), static_cast<int>(COURSES_PER_TERM));
  // Rounds up, so a last page that is only partly filled still counts; nothing offered gives 0
  // pages, and show_page then refuses even page 0.
  page_count_ = static_cast<int>((offered_.size() + PAGE_SIZE - 1) / PAGE_SIZE);
  show_page(0);
  refresh();
}

std::vector<CourseSelect::Item> CourseSelect::page_items() const {
  std::vector<Item> items;
  const std::size_t first = static_cast<std::size_t>(page_) * PAGE_SIZE;
  const std::size_t last = std::min(first + PAGE_SIZE, offered_.size());
  // The second field is `disabled`: a course already chosen stays on its page but cannot be picked
  // again. The items are rebuilt on each call, so the flag follows chosen_ without being kept in
  // step.
  for (std::size_t i = first; i < last; ++i) items.push_back({offered_[i], is_chosen(offered_[i])});
  return items;
}

bool CourseSelect::confirm_enabled() const { return chosen_.size() == COURSES_PER_TERM; }

std::string CourseSelect::credit_text() const { return fmt::sprintf("共计学分：%d", credit_sum_); }

void CourseSelect::show_page(int p) {
  if (p < 0 || p >= page_count_) return;
  page_ = p;
  changed.emit();
}

void CourseSelect::on_course_selected(const std::string& course_name) {
  // Names not offered or already chosen are ignored silently, before the limit is tested, so
  // pressing a chosen course again brings no tip about too many courses.
  if (!is_offered(course_name) || is_chosen(course_name)) return;
  // With five chosen, a sixth is refused and the list stays as it is; one has to be removed first.
  if (chosen_.size() >= COURSES_PER_TERM) {
    float_tip(game_, TOO_MANY_TIP);
    return;
  }
  if (const DataManager* data = game_.data_manager()) float_tip(game_, course_tip(data->get_course_by_name(course_name)));
  chosen_.push_back(course_name);
  refresh();
}

void CourseSelect::on_chosen_pressed(const std::string& course_name) {
  auto it = std::find(chosen_.begin(), chosen_.end(), course_name);
  if (it == chosen_.end()) return;
  // The remaining courses keep their order, which is the order the confirmed list is stored in.
  chosen_.erase(it);
  refresh();
}

void CourseSelect::on_confirm_pressed() {
  // Checked here although confirm_enabled() exists, because press passes "confirm" on with any
  // number chosen; the player then gets the tip as the answer.
  if (chosen_.size() != COURSES_PER_TERM) {
    float_tip(game_, NEED_FIVE_TIP);
    return;
  }
  message_box(game_, DONE_MESSAGE);
  // Replaces the stored list as a whole. Closing the popup without confirming never gets here, so
  // an earlier selection survives.
  if (Global* global = game_.global()) global->course_selection["selected_courses"] = Value(chosen_);
  close();
}

bool CourseSelect::is_chosen(const std::string& course_name) const {
  return std::find(chosen_.begin(), chosen_.end(), course_name) != chosen_.end();
}

bool CourseSelect::is_offered(const std::string& course_name) const {
  return std::find(offered_.begin(), offered_.end(), course_name) != offered_.end();
}

// The credit sum is written into the run whenever it is shown; nothing
// reads it back, the term change overwrites it.
void CourseSelect::refresh() {
  // Summed afresh from chosen_ rather than adjusted, so picking and removing share one path and
  // the sum cannot drift from the list.
  credit_sum_ = 0;
  if (const DataManager* data = game_.data_manager())
    for (const std::string& course : chosen_) credit_sum_ += course_credits(data->get_course_by_name(course));
  if (Global* global = game_.global()) global->course_selection["total_credits"] = credit_sum_;
  changed.emit();
}

std::vector<std::string> CourseSelect::controls() const {
  std::vector<std::string> out;
  // Chosen courses are left out here, whereas shown_controls keeps them with enabled false, as the
  // view shows them greyed out.
  for (const Item& item : page_items())
    if (!item.disabled) out.push_back(std::string(CHOOSE) + item.course_name);
  for (const std::string& course : chosen_) out.push_back(std::string(REMOVE) + course);
  if (prev_enabled()) out.push_back("prev");
  if (next_enabled()) out.push_back("next");
  // Listed even with too few courses, since pressing it is answered with a tip; shown_controls
  // marks it disabled until five are chosen.
  out.push_back("confirm");
  out.push_back("close");
  return out;
}

std::vector<engine::ShownControl> CourseSelect::shown_controls() const {
  std::vector<engine::ShownControl> out;
  for (const Item& item : page_items())
    out.push_back({std::string(CHOOSE) + item.course_name, item.course_name, !item.disabled});
  // The enabled flag is omitted and defaults to true: a chosen course can be removed from any
  // page.
  for (const std::string& course : chosen_) out.push_back({std::string(REMOVE) + course, course});
  out.push_back({"prev", "‹", prev_enabled()});
  out.push_back({"next", "›", next_enabled()});
  out.push_back({"confirm", CONFIRM_CAPTION, confirm_enabled()});
  out.push_back({"close", engine::CLOSE_LABEL});
  return out;
}

bool CourseSelect::press(const std::string& control) {
  // A popup that has closed takes no more presses, so a late "confirm" cannot write the selection
  // again.
  if (is_closed()) return false;
  if (control.starts_with(CHOOSE)) {
    const std::string course = control.substr(CHOOSE.size());
    const auto items = page_items();
    // A course counts as pressable only on the page being shown; one on another page is refused
    // until the player turns to it, as with the real buttons.
    const bool enabled_on_page =
        std::any_of(items.begin(), items.end(), [&](const Item& i) { return i.course_name == course && !i.disabled; });
    if (!enabled_on_page) return false;
    on_course_selected(course);
  } else if (control.starts_with(REMOVE)) {
    // Tested before the handler runs, because on_chosen_pressed returns nothing and press has to
    // report false for a course that was not chosen.
    if (!is_chosen(control.substr(REMOVE.size()))) return false;
    on_chosen_pressed(control.substr(REMOVE.size()));
  } else if (control == "prev") on_prev_pressed();
  else if (control == "next") on_next_pressed();
  else if (control == "confirm") on_confirm_pressed();
  else if (control == "close") on_close_pressed();
  else return false;
  return true;
}

Value CourseSelect::describe() const {
  Value page = Value::array();
  for (const Item& item : page_items()) page.push_back(Value{{"course", item.course_name}, {"disabled", item.disabled}});
  // page_ counts from 0 inside the model and is reported from 1 here.
  return Value{{"kind", name()},       {"page", page_ + 1},           {"pages", page_count_},
               {"courses", page},      {"chosen", Value(chosen_)},    {"credits", credit_text()},
               {"confirm", confirm_enabled()}};
}

}  // namespace veltrano
