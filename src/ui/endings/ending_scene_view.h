#pragma once
// The ending screen: the story told line by line over an evening sky, each
// line fading in; then the ending panel with its name and story; then the
// transcript panel with the portraits, the ten fields, the chart of the
// four years, the elite points and the way back to the main menu.
#include <QWidget>

#include <memory>
#include <vector>

#include "ui/framework/model_link.h"
#include "ui/framework/view_registry.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace veltrano {
class EndingScene;
}

namespace veltrano::ui {

class RunChart;

void register_ending_scene_view(ViewRegistry& views);

class EndingSceneView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int LINE_FADE_MS = 500;

  EndingSceneView(ViewContext& ctx, EndingScene& model, QWidget* parent);
  ~EndingSceneView() override;

  const std::vector<QLabel*>& story_lines() const { return lines_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void build_ending_panel();
  void build_transcript_panel();
  void fill_transcript();
  void refresh();

  ViewContext& ctx_;
  EndingScene& model_;
  QWidget* story_ = nullptr;
  QVBoxLayout* story_layout_ = nullptr;
  std::vector<QLabel*> lines_;
  QPushButton* check_ending_ = nullptr;
  QPushButton* check_transcript_ = nullptr;
  QWidget* ending_panel_ = nullptr;
  QLabel* ending_icon_ = nullptr;
  QLabel* ending_title_ = nullptr;
  QLabel* ending_description_ = nullptr;
  QWidget* transcript_panel_ = nullptr;
  QWidget* portraits_ = nullptr;
  QWidget* fields_ = nullptr;
  QLabel* reward_ = nullptr;
  RunChart* run_chart_ = nullptr;
  bool transcript_filled_ = false;
  std::unique_ptr<ModelLink> link_;
};

}  // namespace veltrano::ui
