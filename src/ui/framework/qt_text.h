#pragma once
// The rules' texts are UTF-8 std::string; views show them as QString.
#include <QString>

#include <string>

namespace veltrano::ui {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

// The text with every change such as "心情+1" or "金钱-200" bound into one
// piece, so that a wrapped line never breaks inside it (the joiners added
// are invisible).
QString keep_changes_whole(const QString& text);

}  // namespace veltrano::ui
