/*
 * Declares two popup views that switch between panels inside one card as their model moves on. The
 * getters give out the panels, labels and buttons that the constructor or refresh made; they pass
 * no ownership. Each view keeps a reference to its model, which must outlive it.
 */
#pragma once
// The school-wide activity's two screens: the skill contest `CampusStar`
// (eight skills, then the result with the first three places) and the quiz
// `OneStop` (start, the questions one by one, the result).
#include <QWidget>

#include <vector>

#include "ui/career/desk_popup_view.h"
#include "ui/framework/view_registry.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace veltrano {
class CampusStar;
class OneStop;
}  // namespace veltrano

namespace veltrano::ui {

class CampusStarView : public DeskPopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 660, HEIGHT = 1000;
  CampusStarView(ViewContext& ctx, CampusStar& model, QWidget* parent);
  QWidget* main_panel() const { return main_; }
  QWidget* result_panel() const { return result_; }
  // In the order of CampusStar::SKILL_MAP, and unchanged after construction.
  const std::vector<QPushButton*>& skill_buttons() const { return skills_; }
  QLabel* result_text() const { return result_text_; }
  QLabel* places() const { return places_; }

 private:
  void refresh();

  CampusStar& model_;
  QWidget* main_;
  QWidget* result_;
  std::vector<QPushButton*> skills_;
  QLabel* result_text_;
  QLabel* places_;
};

class OneStopView : public DeskPopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 660, HEIGHT = 1000;
  OneStopView(ViewContext& ctx, OneStop& model, QWidget* parent);
  QWidget* start_panel() const { return start_; }
  QWidget* quiz_panel() const { return quiz_; }
  QWidget* result_panel() const { return result_; }
  QLabel* question() const { return question_; }
  QLabel* progress() const { return progress_; }
  // Refilled with new buttons on each refresh of the quiz, so pointers kept from an earlier
  // question are stale.
  const std::vector<QPushButton*>& option_buttons() const { return options_; }
  QLabel* result_text() const { return result_text_; }

 private:
  void refresh();
  void rebuild_options();

  OneStop& model_;
  // No initial values here: the constructor sets these pointers before it calls enter.
  QWidget* start_;
  QWidget* quiz_;
  QWidget* result_;
  QLabel* question_;
  QLabel* progress_;
  QVBoxLayout* option_list_;
  std::vector<QPushButton*> options_;
  QLabel* result_text_;
};

}  // namespace veltrano::ui
