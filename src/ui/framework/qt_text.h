#pragma once
// The rules' texts are UTF-8 (std::string, string constants and views);
// views show them as QString through qs, the one conversion.
#include <QString>

#include <string>
#include <string_view>

namespace veltrano::ui {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline QString qs(const char* s) { return QString::fromUtf8(s); }
inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The text with every change such as "心情+1" or "金钱-200" bound into one
// piece, so that a wrapped line never breaks inside it (the joiners added
// are invisible).
QString keep_changes_whole(const QString& text);

}  // namespace veltrano::ui
