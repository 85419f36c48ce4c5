/*
 * Declares two popup views that sit over models they do not own. Each view keeps a reference to
 * its model and pointers to the widgets that show it, with the drawing gathered in a private
 * `refresh()`. The public getters hand out some of those widgets directly, not copies of their
 * text.
 */
#pragma once
// The club building's two popups: joining or practising in `MyClubPopup`,
// and the week's competition in `club_activity_popup`.
#include <QWidget>

#include <vector>

#include "ui/career/desk_popup_view.h"
#include "ui/framework/view_registry.h"

class QLabel;
class QPushButton;

namespace veltrano {
// Forward declarations are enough here because the views hold their models only by reference.
class MyClubPopup;
class ClubActivityPopup;
}  // namespace veltrano

namespace veltrano::ui {

class MyClubView : public DeskPopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 620, HEIGHT = 860;
  MyClubView(ViewContext& ctx, MyClubPopup& model, QWidget* parent);
  QLabel* welcome() const { return welcome_; }
  QLabel* info() const { return info_; }
  const std::vector<QPushButton*>& club_buttons() const { return clubs_; }
  QPushButton* practice_button() const { return practice_; }
  QLabel* practice_hint() const { return hint_; }

 private:
  void refresh();

  // Bound for the view's whole life, so the model must outlive the view.
  MyClubPopup& model_;
  QLabel* welcome_;
  QLabel* info_;
  std::vector<QPushButton*> clubs_;
  QPushButton* practice_;
  QLabel* hint_;
};

class ClubActivityView : public DeskPopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 620, HEIGHT = 820;
  ClubActivityView(ViewContext& ctx, ClubActivityPopup& model, QWidget* parent);
  // Only this one of the two views overrides `confirm()`.
  bool confirm() override;
  QLabel* competition() const { return competition_; }
  QLabel* strength() const { return strength_; }
  QLabel* participated_label() const { return participated_; }
  QPushButton* participate_button() const { return participate_; }

 private:
  void refresh();

  ClubActivityPopup& model_;
  QWidget* contest_;
  QLabel* competition_;
  QLabel* description_;
  QLabel* strength_;
  QLabel* participated_;
  QPushButton* participate_;
};

}  // namespace veltrano::ui
