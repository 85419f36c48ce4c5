#pragma once
// The settings popup: two volume rows of ten steps, the text size in five
// steps, the high-contrast switch, a close button and the button that
// abandons the run. A press on the backdrop closes it too.
#include <string>

#include <cstddef>
#include <memory>
#include <optional>

#include "ui/framework/model_link.h"
#include "ui/framework/popup_view.h"
#include "ui/framework/view_registry.h"
#include "ui/theme/theme.h"

class QLabel;
class QPushButton;

namespace veltrano {
class SettingsPopup;
}

namespace veltrano::ui {

class LevelPips;

void register_state_views(ViewRegistry& views);

class SettingsView : public PopupView {
  Q_OBJECT
 public:
  SettingsView(ViewContext& ctx, SettingsPopup& model, QWidget* parent);
  ~SettingsView() override;
  bool dismiss() override;

 protected:
  void on_pressed(bool on_panel) override;

 private:
  struct Row {
    QLabel* level = nullptr;
    LevelPips* pips = nullptr;
  };
  // A strip of an icon and caption, its value, and the buttons `dec` and
  // `inc` around `steps` pips.
  Row add_row(QWidget* card, int y, std::optional<theme::Glyph> glyph, const QString& caption, const std::string& dec,
              const std::string& inc, int steps);
  QPushButton* add_switch(QWidget* card, int y, const QString& caption, const std::string& control);
  void refresh();

  SettingsPopup& model_;
  Row music_, sound_, text_size_;
  QPushButton* contrast_ = nullptr;
  std::unique_ptr<ModelLink> link_;
  std::size_t display_connection_;
};

}  // namespace veltrano::ui
