#pragma once
// The attribute grid `attrs`: one box `attr` per attribute, the eight basic
// ones on their light plate and the eight skills on the warm one, each with
// its name and value.
#include <QWidget>

#include <vector>

#include "engine/value.h"

class QLabel;

namespace veltrano::ui {

class AssetLocator;

class AttributeGrid : public QWidget {
  Q_OBJECT
 public:
  static constexpr int COLUMNS = 4;
  AttributeGrid(AssetLocator& assets, QWidget* parent);
  void set_attributes(const Value& attrs);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The plates behind the boxes.
  void paintEvent(QPaintEvent* event) override;

 private:
  AssetLocator& assets_;
  std::vector<QLabel*> boxes_;
};

}  // namespace veltrano::ui
