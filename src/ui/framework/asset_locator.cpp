#include "ui/framework/asset_locator.h"

#include <QImageReader>

#include "engine/files.h"
#include "ui/framework/qt_text.h"

namespace veltrano::ui {

bool AssetLocator::exists(const std::string& rel) const {
  if (!engine::is_safe_relative_path(rel)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(root_ / rel, ec);
}

QPixmap AssetLocator::pixmap(const std::string& rel) {
  const QString key = qs(rel);
  if (auto it = cache_.constFind(key); it != cache_.constEnd()) return *it;
  QPixmap pm;
  if (exists(rel)) {
    // Read as what its suffix says: left to guess, Qt would load every
    // picture plugin to ask each whether it knows the file.
    const std::filesystem::path file = root_ / rel;
    QImageReader reader(qs(file.string()), QByteArray::fromStdString(file.extension().string()).mid(1).toLower());
    reader.setAutoDetectImageFormat(false);
    pm = QPixmap::fromImage(reader.read());
  }
  cache_.insert(key, pm);
  return pm;
}

std::string AssetLocator::existing_or(const std::string& rel, const std::string& fallback) const {
  return exists(rel) ? rel : fallback;
}

}  // namespace veltrano::ui
