#pragma once
// The game's rich-text markers as Qt rich text. Everything else in the text
// is escaped, so a "<" in a name stays a "<"; "[lb]" is a literal "[".
#include <QString>

#include <string>

namespace veltrano::ui {

// [color=#rrggbb]..[/color], [center]..[/center], [b]..[/b], "\n" → line break.
QString to_rich_text(const std::string& marked_text);

}  // namespace veltrano::ui
