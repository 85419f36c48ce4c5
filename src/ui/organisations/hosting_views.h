#pragma once
// The three screens of a hosted campus event: the empty screen with the way
// to plan one, the setup with its radio groups and steppers, and the status
// of the preparation.
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "game/organisations/hosting_screens.h"
#include "ui/career/desk_popup_view.h"
#include "ui/framework/view_registry.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace veltrano::ui {

class HostingEmptyView : public DeskPopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 600, HEIGHT = 700;
  HostingEmptyView(ViewContext& ctx, HostingEventEmpty& model, QWidget* parent);
  bool confirm() override;

 private:
  HostingEventEmpty& model_;
};

class HostingSetupView : public DeskPopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 660, HEIGHT = 1120;
  HostingSetupView(ViewContext& ctx, HostingEventSetup& model, QWidget* parent);
  bool confirm() override;
  const std::vector<QPushButton*>& type_buttons() const { return types_; }
  const std::vector<QPushButton*>& scale_buttons() const { return scales_; }
  QLabel* budget() const { return budget_; }
  QLabel* headcount() const { return headcount_; }
  QPushButton* confirm_button() const { return confirm_; }

 private:
  // A row of radio buttons, one per name, pressing the model's control of that name.
  std::vector<QPushButton*> radio_row(const std::vector<std::string>& names, int top, int columns);
  // "- value +" under a caption; returns the value label.
  QLabel* stepper(const QString& caption, const char* name, int top, const char* down, const char* up);
  void refresh();

  HostingEventSetup& model_;
  std::vector<QPushButton*> types_;
  std::vector<QPushButton*> scales_;
  QLabel* budget_;
  QLabel* headcount_;
  QPushButton* confirm_;
};

class HostingStatusView : public DeskPopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 640, HEIGHT = 1120;
  HostingStatusView(ViewContext& ctx, HostingEventStatus& model, QWidget* parent);
  QLabel* info() const { return info_; }
  const std::vector<QLabel*>& stage_states() const { return states_; }
  QLabel* invitees() const { return invitees_; }
  QVBoxLayout* students() const { return students_; }
  QLabel* no_students() const { return no_students_; }
  QPushButton* hold_button() const { return hold_; }
  QLabel* hint() const { return hint_; }

 private:
  void refresh();
  void refresh_students();
  // A student the player knows, with the button that invites them.
  QWidget* student_row(const HostingEventStatus::Candidate& student);

  HostingEventStatus& model_;
  QLabel* info_;
  std::vector<QLabel*> names_;
  std::vector<QLabel*> states_;
  QLabel* invitees_;
  QVBoxLayout* students_;
  QLabel* no_students_;
  // Each row's student id and invite button, in list order.
  std::vector<std::pair<std::string, QPushButton*>> invite_buttons_;
  QPushButton* hold_;
  QLabel* hint_;
};

}  // namespace veltrano::ui
