#pragma once
// The term summary screen: a header with the term, four dots for the four
// steps, the step's card (the exam notice, the scores, the ranking, the
// growth of the term) and the step's one button.
#include <QWidget>

#include <memory>

#include "ui/framework/model_link.h"
#include "ui/framework/view_registry.h"

class QLabel;
class QPushButton;

namespace veltrano {
class TermSummary;
}

namespace veltrano::ui {

void register_term_summary_view(ViewRegistry& views);

class TermSummaryView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int CONTENT_FADE_MS = 260;

  TermSummaryView(ViewContext& ctx, TermSummary& model, QWidget* parent);
  ~TermSummaryView() override;

  QPushButton* next_button() const { return next_; }
  // The card of the step shown now.
  QWidget* content() const { return content_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();
  void show_step();
  void build_intro(QWidget* card);
  void build_scores(QWidget* card);
  void build_ranking(QWidget* card);
  void build_growth(QWidget* card);

  TermSummary& model_;
  QWidget* card_ = nullptr;
  QWidget* content_ = nullptr;
  QWidget* dots_ = nullptr;
  QPushButton* next_ = nullptr;
  int shown_step_ = 0;
  std::unique_ptr<ModelLink> link_;
};

}  // namespace veltrano::ui
