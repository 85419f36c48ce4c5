/*
 * Scales a picture to fit a square of `size`, keeping its proportions, and recolours it pixel by
 * pixel when it is not lit.
 */
#include "ui/widgets/lit_picture.h"

#include <QImage>

#include "ui/framework/asset_locator.h"

namespace veltrano::ui {

QPixmap lit_picture(AssetLocator& assets, const std::string& path, bool lit, int size) {
  const QPixmap picture = assets.pixmap(path);
  if (picture.isNull()) return picture;
  QImage image = picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32);
  if (!lit) {
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        // Keeps 45 percent of the brightness with a slight blue tint: grey 200 becomes 90, 90, 98.
        // The highest blue is 114 + 8 = 122, so nothing overflows, and the alpha is kept.
        const int grey = qGray(line[x]) * 45 / 100;
        line[x] = qRgba(grey, grey, grey + 8, qAlpha(line[x]));
      }
    }
  }
  return QPixmap::fromImage(image);
}

}  // namespace veltrano::ui
