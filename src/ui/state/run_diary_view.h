#pragma once
// The popup "大学日志": a card with the heading and the close button over a
// list that scrolls, one block per week, newest first. Each entry shows its
// kind on a coloured tag, its title with the grade of an action, and its
// changes or details below. A press on the backdrop closes it too.
#include "ui/framework/popup_view.h"
#include "ui/framework/view_registry.h"

namespace veltrano {
class RunDiaryPopup;
struct DiaryEntry;
}

namespace veltrano::ui {

void register_run_diary_view(ViewRegistry& views);

class RunDiaryView : public PopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 660, HEIGHT = 1120;

  RunDiaryView(ViewContext& ctx, RunDiaryPopup& model, QWidget* parent);
  bool dismiss() override;

 protected:
  void on_pressed(bool on_panel) override;

 private:
  QWidget* entry_row(const DiaryEntry& entry, QWidget* parent) const;

  RunDiaryPopup& model_;
};

}  // namespace veltrano::ui
