#pragma once
// A collection's picture, in colour once its entry is reached and greyed and
// dimmed before, keeping the shape.
#include <QPixmap>

#include <string>

namespace veltrano::ui {

class AssetLocator;

// Null when the picture is missing.
QPixmap lit_picture(AssetLocator& assets, const std::string& path, bool lit, int size);

}  // namespace veltrano::ui
