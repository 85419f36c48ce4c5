#pragma once
// Pictures of the resource directory: exists-tests and a cache, so a picture
// is read from disk once and a missing one is an empty pixmap, never a crash.
#include <QHash>
#include <QPixmap>
#include <QString>

#include <filesystem>
#include <string>

namespace veltrano::ui {

class AssetLocator {
 public:
  explicit AssetLocator(std::filesystem::path root) : root_(std::move(root)) {}

  // Only relative paths inside the resource directory count.
  bool exists(const std::string& rel) const;
  // The picture, or a null pixmap when it is missing or unreadable.
  QPixmap pixmap(const std::string& rel);
  // The path of a picture if it exists, else the fallback's.
  std::string existing_or(const std::string& rel, const std::string& fallback) const;
  std::size_t cached() const { return cache_.size(); }

 private:
  std::filesystem::path root_;
  QHash<QString, QPixmap> cache_;
};

}  // namespace veltrano::ui
