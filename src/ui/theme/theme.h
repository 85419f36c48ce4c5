#pragma once
// The one look of the game: a warm, soft palette, rounded panels and chunky
// buttons sized for fingers. Every view takes its colours, fonts and icons
// from here; the style sheet gives buttons, panels and bars their faces by
// the dynamic properties "role" (buttons), "panel" (frames) and "bar" (bars).
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

class QApplication;
class QWidget;

namespace veltrano::ui::theme {

// Palette.
inline const QColor INK{0x3d, 0x35, 0x50};          // text
inline const QColor INK_SOFT{0x7a, 0x70, 0x8c};     // captions
inline const QColor PAPER{0xff, 0xfb, 0xf5};        // panels
inline const QColor PAPER_EDGE{0xf0, 0xdc, 0xc4};   // panel borders
inline const QColor SKY_TOP{0xff, 0xf1, 0xdd};      // screen background, top
inline const QColor SKY_BOTTOM{0xdd, 0xee, 0xfb};   // screen background, bottom
inline const QColor CORAL{0xff, 0x8a, 0x65};        // main action
inline const QColor CORAL_DARK{0xe8, 0x6a, 0x45};
inline const QColor SEA{0x6c, 0xb4, 0xe4};          // second action
inline const QColor SEA_DARK{0x4a, 0x94, 0xc8};
inline const QColor GOLD{0xff, 0xc8, 0x57};
inline const QColor FATIGUE{0xa4, 0x8b, 0xf0};
inline const QColor MOOD{0xff, 0xb0, 0x4c};
inline const QColor HEALTH{0x5c, 0xc2, 0x7a};
inline const QColor DIM{0x1f, 0x1a, 0x2e, 120};     // popup backdrop at full strength
inline const QColor TIP_BACK{0x2f, 0x29, 0x40, 230};

// The smallest height of anything a finger presses, in design pixels.
inline constexpr int MIN_TOUCH = 44;

// The game's font at a pixel size.
QFont font(int pixel_size, bool bold = false);
QString style_sheet();
// Fonts and the style sheet for the whole application.
void apply(QApplication& app);
// Sets a button's face ("primary", "secondary", "round", "icon", "ghost").
void set_role(QWidget* widget, const char* role);

enum class Glyph { Gear, Question, Bell, BellDot, Plus, Minus, Close, Music, Speaker, Coin, Bolt, Star };
// A small painted icon, so no button depends on a picture file.
QIcon icon(Glyph glyph, const QColor& color, int size = 64);

}  // namespace veltrano::ui::theme
