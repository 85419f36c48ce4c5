#pragma once
// The rules' texts are UTF-8 std::string; views show them as QString.
#include <QString>

#include <string>

namespace veltrano::ui {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace veltrano::ui
