#pragma once
// The one look of the game: a warm, soft palette, rounded panels and chunky
// buttons sized for fingers. Every view takes its colours, fonts and icons
// from here; the style sheet gives buttons, panels and bars their faces by
// the dynamic properties "role" (buttons), "panel" (frames) and "bar" (bars).
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

#include <initializer_list>

class QApplication;
class QPainter;
class QRect;
class QLabel;
class QWidget;

namespace veltrano::ui::theme {

// Palette: the colours the game's pictures are drawn in.
inline const QColor INK{0x4a, 0x36, 0x41};          // text
inline const QColor INK_SOFT{0x7a, 0x62, 0x70};     // captions
inline const QColor PAPER{0xff, 0xfa, 0xf3};        // panels
inline const QColor PAPER_EDGE{0xf6, 0xe3, 0xcf};   // panel borders
inline const QColor SKY_TOP{0xfc, 0xf3, 0xeb};      // screen background, top
inline const QColor SKY_BOTTOM{0xdc, 0xee, 0xfa};   // screen background, bottom
inline const QColor CORAL{0xf0, 0x7f, 0x6e};        // main action
inline const QColor CORAL_DARK{0xd9, 0x60, 0x4f};
inline const QColor SEA{0x5f, 0x93, 0xd9};          // second action
inline const QColor SEA_DARK{0x3f, 0x6f, 0xb5};
inline const QColor GOLD{0xff, 0xd1, 0x66};
inline const QColor FATIGUE{0xb9, 0xa3, 0xea};
inline const QColor MOOD{0xf0, 0xad, 0x3c};
inline const QColor HEALTH{0x5f, 0xa6, 0x5a};
inline const QColor WARNING{0xe0, 0x4b, 0x3a};      // a bar in danger, the sick badge
inline const QColor DIM{0x2a, 0x1c, 0x26, 120};     // popup backdrop at full strength
inline const QColor TIP_BACK{0x4a, 0x36, 0x41, 232};

// The smallest height of anything a finger presses, in design pixels.
inline constexpr int MIN_TOUCH = 44;

// The game's font at a pixel size.
QFont font(int pixel_size, bool bold = false);
// A plain-text label in the game's font; `extra` is an optional style sheet.
QLabel* plain_label(const QString& text, int pixel_size, bool bold, QWidget* parent, bool wrap = false,
                    const QString& extra = QString());
QString style_sheet();
// Fonts and the style sheet for the whole application.
void apply(QApplication& app);
// Sets a button's face ("primary", "secondary", "round", "icon", "ghost").
void set_role(QWidget* widget, const char* role);

enum class Glyph { Gear, Question, Bell, BellDot, Plus, Minus, Close, Music, Speaker, Coin, Bolt, Star, Book };
// A small painted icon, so no button depends on a picture file.
QIcon icon(Glyph glyph, const QColor& color, int size = 64);

// A soft circle on a screen's sky, at the same place every time.
struct Confetti {
  int x, y, radius;
  QColor colour;
};
// A screen's background: the sky from SKY_TOP down to SKY_BOTTOM with its
// confetti. Leaves the painter antialiased and without a pen.
void paint_sky(QPainter& painter, const QRect& area, std::initializer_list<Confetti> confetti);

}  // namespace veltrano::ui::theme
