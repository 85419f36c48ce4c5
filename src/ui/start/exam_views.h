#pragma once
// The exam introduction and the exam. Both end on the admission letter,
// which covers the screen and hides everything else.
#include <QWidget>

#include <memory>
#include <vector>

#include "ui/framework/model_link.h"
#include "ui/framework/view_registry.h"

class QLabel;
class QPushButton;

namespace veltrano {
class EntranceExam;
class ExamIntro;
}  // namespace veltrano

namespace veltrano::ui {

class AdmissionLetterView;
class EliteCounterButton;

class ExamIntroView : public QWidget {
  Q_OBJECT
 public:
  ExamIntroView(ViewContext& ctx, ExamIntro& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();

  ExamIntro& model_;
  QWidget* introduction_ = nullptr;  // everything the letter hides
  EliteCounterButton* counter_ = nullptr;
  AdmissionLetterView* letter_ = nullptr;
  std::unique_ptr<ModelLink> link_;
};

class EntranceExamView : public QWidget {
  Q_OBJECT
 public:
  EntranceExamView(ViewContext& ctx, EntranceExam& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();

  EntranceExam& model_;
  QWidget* exam_ = nullptr;  // everything the letter hides
  QLabel* progress_ = nullptr;
  QLabel* question_ = nullptr;
  std::vector<QPushButton*> options_;
  AdmissionLetterView* letter_ = nullptr;
  std::unique_ptr<ModelLink> link_;
};

}  // namespace veltrano::ui
