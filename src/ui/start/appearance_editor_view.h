#pragma once
// The appearance editor: the portrait on the left, the name field and (on
// the appearance tab) the sex toggle on the right, below them the attribute
// grid or the six part selectors, and the random and confirm buttons.
#include <QWidget>

#include <map>
#include <memory>
#include <string>

#include "ui/framework/model_link.h"
#include "ui/framework/view_registry.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace veltrano {
class AppearanceEditor;
}

namespace veltrano::ui {

class AttributeGrid;
class PortraitView;

class AppearanceEditorView : public QWidget {
  Q_OBJECT
 public:
  AppearanceEditorView(ViewContext& ctx, AppearanceEditor& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void build_selectors();
  void refresh();

  AppearanceEditor& model_;
  PortraitView* portrait_ = nullptr;
  QLineEdit* name_field_ = nullptr;
  QPushButton* attr_tab_ = nullptr;
  QPushButton* face_tab_ = nullptr;
  QPushButton* sex_ = nullptr;
  QLabel* hint_ = nullptr;
  QLabel* sex_caption_ = nullptr;
  AttributeGrid* grid_ = nullptr;
  QWidget* selectors_ = nullptr;
  std::map<std::string, QLabel*> part_numbers_;
  std::unique_ptr<ModelLink> link_;
};

}  // namespace veltrano::ui
