#pragma once
// The one look of the game: a warm, soft palette, rounded panels and chunky
// buttons sized for fingers. Every view takes its colours, fonts and icons
// from here; the style sheet gives buttons, panels and bars their faces by
// the dynamic properties "role" (buttons), "panel" (frames) and "bar" (bars).
// The player's text size scales every font, and the high-contrast look
// swaps the palette: configure() sets both before the views are built.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QSizeF>
#include <QString>

#include <initializer_list>

class QApplication;
class QPainter;
class QRect;
class QLabel;
class QWidget;

namespace veltrano::ui::theme {

// Palette: the colours the game's pictures are drawn in. configure() sets
// them for the chosen look; read them while building or painting a view.
inline QColor INK{0x4a, 0x36, 0x41};          // text
inline QColor INK_SOFT{0x7a, 0x62, 0x70};     // captions
inline QColor PAPER{0xff, 0xfa, 0xf3};        // panels
inline QColor PAPER_EDGE{0xf6, 0xe3, 0xcf};   // panel borders
inline QColor SKY_TOP{0xfc, 0xf3, 0xeb};      // screen background, top
inline QColor SKY_BOTTOM{0xdc, 0xee, 0xfa};   // screen background, bottom
inline QColor CORAL{0xf0, 0x7f, 0x6e};        // main action
inline QColor CORAL_DARK{0xd9, 0x60, 0x4f};
inline QColor SEA{0x5f, 0x93, 0xd9};          // second action
inline QColor SEA_DARK{0x3f, 0x6f, 0xb5};
inline QColor GOLD{0xff, 0xd1, 0x66};
inline QColor FATIGUE{0xb9, 0xa3, 0xea};
inline QColor MOOD{0xf0, 0xad, 0x3c};
inline QColor HEALTH{0x5f, 0xa6, 0x5a};
inline QColor WARNING{0xe0, 0x4b, 0x3a};      // a bar in danger, the sick badge
inline QColor DIM{0x2a, 0x1c, 0x26, 120};     // popup backdrop at full strength
inline QColor TIP_BACK{0x4a, 0x36, 0x41, 232};
inline QColor FOCUS{0x1f, 0x6f, 0xeb};        // the keyboard's focus ring

// What the player chose in the settings.
struct Look {
  int text_percent = 100;
  bool high_contrast = false;
};
// Draws every text in the game's own fonts from now on, when they are beside
// the executable (a build) or in share/veltrano/fonts (an installed game);
// false without them, and the full system font is used, which looks the
// same. Call it before any view is built.
bool load_game_fonts();
// Sets the palette and the text size for everything drawn afterwards.
void configure(const Look& look);
const Look& look();
// A text's pixel size at the chosen text size.
int text_px(int design_px);

// The smallest height of anything a finger presses, in design pixels.
inline constexpr int MIN_TOUCH = 44;

// The game's font at a pixel size, scaled to the chosen text size.
QFont font(int pixel_size, bool bold = false);
// font(pixel_size) made smaller, down to the unscaled size, until `text`
// fits `box` (drawn with `flags`); for text a view paints itself.
QFont fitted_font(int pixel_size, bool bold, const QString& text, const QSizeF& box, int flags = Qt::AlignCenter);
// A plain-text label in the game's font; `extra` is an optional style sheet.
QLabel* plain_label(const QString& text, int pixel_size, bool bold, QWidget* parent, bool wrap = false,
                    const QString& extra = QString());
QString style_sheet();
// Fonts and the style sheet for the whole application, in the configured look.
void apply(QApplication& app);
// Sets a button's face ("primary", "secondary", "round", "icon", "ghost").
void set_role(QWidget* widget, const char* role);
// Gives a button its text size (any widget whose style sheet names a font
// property). It is polished first: a first polish later, when it is shown,
// would put back the size it inherits. Call it after setting a style sheet.
void set_font(QWidget* widget, int pixel_size, bool bold);

enum class Glyph { Gear, Question, Bell, BellDot, Plus, Minus, Close, Music, Speaker, Coin, Bolt, Star, Book };
// A small painted icon, so no button depends on a picture file.
QIcon icon(Glyph glyph, const QColor& color, int size = 64);

// A soft circle on a screen's sky, at the same place every time.
struct Confetti {
  int x, y, radius;
  QColor colour;
};
// A screen's background: the sky from SKY_TOP down to SKY_BOTTOM with its
// confetti (none in the high-contrast look). Leaves the painter antialiased
// and without a pen.
void paint_sky(QPainter& painter, const QRect& area, std::initializer_list<Confetti> confetti);

}  // namespace veltrano::ui::theme
