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

}  // namespace veltrano::ui
