#pragma once
// The student's portrait (the bodies b_body and g_body): the body picture
// and the six LIHUI parts of the outfit record stacked in drawing order.
// Any screen that shows a student uses it; a missing picture leaves its
// layer out, and with no pictures at all a soft silhouette stands in.
#include <QWidget>

#include <string>
#include <vector>

#include "engine/value.h"

namespace veltrano {
class GameData;
}

namespace veltrano::ui {

class AssetLocator;

// Bottom to top.
inline constexpr const char* PORTRAIT_LAYERS[] = {"cloth", "nose", "mouth", "eyes", "eyebrush", "hair"};

// The pictures of a portrait, bottom first: the body, then for each part
// with a non-empty list the picture at the outfit's index (a missing or
// negative index is 0, one past the list shows the first picture).
std::vector<std::string> portrait_layers(const GameData* data, const std::string& sex, const Value& outfits);

class PortraitView : public QWidget {
  Q_OBJECT
 public:
  PortraitView(AssetLocator& assets, const GameData* data, QWidget* parent = nullptr);
  // sex "女" draws g_body, anything else b_body.
  void set_portrait(const std::string& sex, const Value& outfits);
  const std::vector<std::string>& layers() const { return layers_; }

 Q_SIGNALS:
  void pressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  AssetLocator& assets_;
  const GameData* data_;
  std::vector<std::string> layers_;
  bool female_ = false;
};

}  // namespace veltrano::ui
