#pragma once
// The settings popup: two volume rows of ten steps, a close button and the
// button that abandons the run. A press on the backdrop closes it too.
#include <string>

#include <memory>

#include "ui/framework/model_link.h"
#include "ui/framework/popup_view.h"
#include "ui/framework/view_registry.h"
#include "ui/theme/theme.h"

class QLabel;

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
  bool dismiss() override;

 protected:
  void on_pressed(bool on_panel) override;

 private:
  struct Row {
    QLabel* level = nullptr;
    LevelPips* pips = nullptr;
  };
  Row add_row(QWidget* card, int y, theme::Glyph glyph, const QString& caption, const std::string& control);
  void refresh();

  SettingsPopup& model_;
  Row music_, sound_;
  std::unique_ptr<ModelLink> link_;
};

}  // namespace veltrano::ui
