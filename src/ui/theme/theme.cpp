/*
 * Turns the player's chosen look into the fonts, palette colours, style sheet and painted icons
 * that views are built with. Three pieces of shared state drive it: the font family, the current
 * look and the palette globals of the header. load_game_fonts() settles the family and configure()
 * the other two, so both have to run before apply(), which builds the application font and sheet
 * from them. Fonts, sheets and icons are snapshots: a later configure() changes what is made next,
 * not what a widget already holds. paint_sky() reads the state afresh whenever it is called.
 */
#include "ui/theme/theme.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QWidget>
#include <QtMath>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace veltrano::ui::theme {

namespace {

// The game's own fonts, when they are there: the system's Chinese font cut
// down to the characters of the game's texts (scripts/fonts), drawn the same
// and much lighter to open. What they lack comes from the system font.
constexpr const char* GAME_FAMILY = "Veltrano Sans";
constexpr const char* GAME_FONT_FILE = "VeltranoSans-Regular.otf";  // and -Bold, made together
// A character the game's fonts lack (a name the player types) is drawn from
// the full Simplified Chinese font, as without them, not from whichever face
// the system's language puts first. Said to fontconfig rather than as a
// second family of every font, which Qt would look up fallbacks for at once.
constexpr char FALLBACK_RULE[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><alias binding="same"><family>Veltrano Sans</family><accept><family>Noto Sans CJK SC</family></accept></alias></fontconfig>)";

// Read when a font is built. load_game_fonts() replaces it, and a QFont made earlier keeps the
// name it was given.
QString family = QStringLiteral("Noto Sans CJK SC");

// Text sizes come from its text_percent; style_sheet() and paint_sky() read its high_contrast.
Look current_look;

// Both palettes below fill this by position, so a colour inserted in the middle shifts the ones
// after it in both tables. A new field also needs its line in use(), or it never reaches the
// views. A fourth number in an entry is its alpha.
struct Palette {
  QColor ink, ink_soft, paper, paper_edge, sky_top, sky_bottom, coral, coral_dark, sea, sea_dark, gold, fatigue, mood,
      health, warning, dim, tip_back, focus;
};

// The same values as the header's initial colours, so a colour read before configure() already
// matches the standard look.
const Palette STANDARD{{0x4a, 0x36, 0x41}, {0x7a, 0x62, 0x70}, {0xff, 0xfa, 0xf3}, {0xf6, 0xe3, 0xcf},
                       {0xfc, 0xf3, 0xeb}, {0xdc, 0xee, 0xfa}, {0xf0, 0x7f, 0x6e}, {0xd9, 0x60, 0x4f},
                       {0x5f, 0x93, 0xd9}, {0x3f, 0x6f, 0xb5}, {0xff, 0xd1, 0x66}, {0xb9, 0xa3, 0xea},
                       {0xf0, 0xad, 0x3c}, {0x5f, 0xa6, 0x5a}, {0xe0, 0x4b, 0x3a}, {0x2a, 0x1c, 0x26, 120},
                       {0x4a, 0x36, 0x41, 232}, {0x1f, 0x6f, 0xeb}};
// Black on white, with the accents darkened until white text on them and
// they on white both stand out clearly.
const Palette HIGH_CONTRAST{{0x00, 0x00, 0x00}, {0x1e, 0x1e, 0x1e}, {0xff, 0xff, 0xff}, {0x00, 0x00, 0x00},
                            {0xff, 0xff, 0xff}, {0xf2, 0xf2, 0xf2}, {0xb0, 0x24, 0x18}, {0x6e, 0x10, 0x08},
                            {0x0b, 0x4a, 0xa0}, {0x05, 0x2a, 0x60}, {0xff, 0xd0, 0x00}, {0x55, 0x33, 0xa8},
                            {0x9a, 0x52, 0x00}, {0x1a, 0x6b, 0x1e}, {0xc0, 0x00, 0x00}, {0x00, 0x00, 0x00, 180},
                            {0x00, 0x00, 0x00, 245}, {0xff, 0x8c, 0x00}};

// Overwrites the shared globals in place. Text or pixels already made from a colour, such as a
// style sheet or an icon, keep the old one until they are made again.
void use(const Palette& p) {
  INK = p.ink;
  INK_SOFT = p.ink_soft;
  PAPER = p.paper;
  PAPER_EDGE = p.paper_edge;
  SKY_TOP = p.sky_top;
  SKY_BOTTOM = p.sky_bottom;
  CORAL = p.coral;
  CORAL_DARK = p.coral_dark;
  SEA = p.sea;
  SEA_DARK = p.sea_dark;
  GOLD = p.gold;
  FATIGUE = p.fatigue;
  MOOD = p.mood;
  HEALTH = p.health;
  WARNING = p.warning;
  DIM = p.dim;
  TIP_BACK = p.tip_back;
  FOCUS = p.focus;
}

// Takes the size as it is, without the player's text size; font() scales first and then comes
// here. Qt refuses a pixel size of zero or less, hence the lower bound: a text glyph in an icon 1
// pixel wide asks for int(0.8) = 0 and gets 1.
QFont unscaled_font(int pixel_size, bool bold) {
  QFont f(family);
  f.setPixelSize(std::max(1, pixel_size));
  f.setWeight(bold ? QFont::Bold : QFont::Normal);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// Written as #rrggbb, which drops the alpha: a translucent colour such as DIM would come out
// opaque in the style sheet.
QString hex(const QColor& c) { return c.name(QColor::HexRgb); }

// Eight teeth, one every 45 degrees, under a ring. A tooth reaches from 0.44 s to 0.24 s from the
// centre and the ring's edge lies at 0.30 s, so they overlap and no gap shows between them. The
// hole is cut out of the path, not painted over, so whatever lies behind the icon shows through.
void draw_gear(QPainter& p, qreal s) {
  const QPointF c(s / 2, s / 2);
  QPainterPath teeth;
  for (int i = 0; i < 8; ++i) {
    // Each turn starts from the saved state; without the restore the shifts and angles would add
    // up from tooth to tooth.
    p.save();
    p.translate(c);
    p.rotate(i * 45);
    p.drawRoundedRect(QRectF(-s * 0.08, -s * 0.44, s * 0.16, s * 0.2), s * 0.03, s * 0.03);
    p.restore();
  }
  QPainterPath ring;
  ring.addEllipse(c, s * 0.30, s * 0.30);
  QPainterPath hole;
  hole.addEllipse(c, s * 0.12, s * 0.12);
  p.drawPath(ring.subtracted(hole));
}

void draw_bell(QPainter& p, qreal s, bool dot) {
  QPainterPath bell;
  bell.moveTo(s * 0.18, s * 0.72);
  bell.cubicTo(s * 0.26, s * 0.62, s * 0.24, s * 0.50, s * 0.26, s * 0.40);
  bell.cubicTo(s * 0.30, s * 0.20, s * 0.70, s * 0.20, s * 0.74, s * 0.40);
  bell.cubicTo(s * 0.76, s * 0.50, s * 0.74, s * 0.62, s * 0.82, s * 0.72);
  bell.closeSubpath();
  p.drawPath(bell);
  p.drawEllipse(QPointF(s * 0.5, s * 0.80), s * 0.08, s * 0.08);
  p.drawEllipse(QPointF(s * 0.5, s * 0.20), s * 0.05, s * 0.05);
  // Painted last, over the bell's shoulder, with a white rim to set it apart. It leaves its own
  // pen and brush on the painter, so anything drawn after it would take them.
  if (dot) {
    p.setBrush(QColor(0xff, 0x4d, 0x4d));
    p.setPen(QPen(Qt::white, s * 0.04));
    p.drawEllipse(QPointF(s * 0.76, s * 0.24), s * 0.14, s * 0.14);
  }
}

// An open book: two pages leaning from the spine, a few lines on each.
void draw_book(QPainter& p, qreal s) {
  // `side` mirrors one outline about the spine at 0.5 s: the outer edge lies at 0.12 s for -1 and
  // at 0.88 s for 1.
  for (int side : {-1, 1}) {
    QPainterPath page;
    page.moveTo(s * 0.5, s * 0.30);
    page.cubicTo(s * (0.5 + side * 0.12), s * 0.22, s * (0.5 + side * 0.26), s * 0.22, s * (0.5 + side * 0.38), s * 0.26);
    page.lineTo(s * (0.5 + side * 0.38), s * 0.76);
    page.cubicTo(s * (0.5 + side * 0.26), s * 0.72, s * (0.5 + side * 0.12), s * 0.72, s * 0.5, s * 0.80);
    page.closeSubpath();
    p.drawPath(page);
  }
  p.save();
  // icon() hands over a painter without a pen, so the lines need their own. They rise by 0.02 s
  // towards the outer edge, following the lean of the pages.
  p.setPen(QPen(Qt::white, s * 0.04, Qt::SolidLine, Qt::RoundCap));
  for (int side : {-1, 1})
    for (qreal y : {0.40, 0.50, 0.60}) p.drawLine(QPointF(s * (0.5 + side * 0.10), s * y), QPointF(s * (0.5 + side * 0.30), s * (y - 0.02)));
  p.restore();
}

// Text is drawn with the pen, not the brush, and icon() starts without one: the caller has to set
// a pen first or nothing appears.
void draw_text_glyph(QPainter& p, qreal s, const QString& text) {
  // A glyph is part of its icon: it keeps its size whatever the text size.
  p.setFont(unscaled_font(int(s * 0.8), true));
  p.drawText(QRectF(0, -s * 0.04, s, s), Qt::AlignCenter, text);
}

// One bar through the centre, or two crossing when `vertical` is set, turned by `angle` degrees.
// Plus takes both bars, Minus one, and Close is two calls with a single bar at 45 and -45. The
// corner radius is half the thickness, which makes the ends round.
void draw_bar_cross(QPainter& p, qreal s, bool vertical, qreal angle) {
  p.save();
  p.translate(s / 2, s / 2);
  p.rotate(angle);
  const qreal w = s * 0.16, l = s * 0.64;
  p.drawRoundedRect(QRectF(-l / 2, -w / 2, l, w), w / 2, w / 2);
  if (vertical) p.drawRoundedRect(QRectF(-w / 2, -l / 2, w, l), w / 2, w / 2);
  p.restore();
}

// Each stem is 0.50 s long and ends at the middle of its note head (0.22 + 0.50 = 0.72 and 0.14 +
// 0.50 = 0.64), so the joint is hidden. The slanted beam starts at the stems' tops and spans both.
void draw_music(QPainter& p, qreal s) {
  p.drawEllipse(QPointF(s * 0.30, s * 0.72), s * 0.13, s * 0.10);
  p.drawEllipse(QPointF(s * 0.70, s * 0.64), s * 0.13, s * 0.10);
  p.drawRect(QRectF(s * 0.39, s * 0.22, s * 0.06, s * 0.50));
  p.drawRect(QRectF(s * 0.79, s * 0.14, s * 0.06, s * 0.50));
  QPainterPath beam;
  beam.moveTo(s * 0.39, s * 0.22);
  beam.lineTo(s * 0.85, s * 0.14);
  beam.lineTo(s * 0.85, s * 0.26);
  beam.lineTo(s * 0.39, s * 0.34);
  beam.closeSubpath();
  p.drawPath(beam);
}

void draw_speaker(QPainter& p, qreal s, const QColor& color) {
  QPainterPath body;
  body.moveTo(s * 0.14, s * 0.38);
  body.lineTo(s * 0.30, s * 0.38);
  body.lineTo(s * 0.52, s * 0.18);
  body.lineTo(s * 0.52, s * 0.82);
  body.lineTo(s * 0.30, s * 0.62);
  body.lineTo(s * 0.14, s * 0.62);
  body.closeSubpath();
  p.drawPath(body);
  // The waves are strokes, so the pen takes over the icon's colour here; that is why this glyph is
  // passed `color`. Qt counts arc angles in sixteenths of a degree from the right-hand side:
  // starting at -50 and spanning 100 opens both waves to the right, evenly above and below.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(color, s * 0.07, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(s * 0.40, s * 0.30, s * 0.30, s * 0.40), -50 * 16, 100 * 16);
  p.drawArc(QRectF(s * 0.36, s * 0.16, s * 0.50, s * 0.68), -50 * 16, 100 * 16);
}

// One closed zigzag; the two level steps, at 0.56 s and 0.40 s, give the bolt its kink.
void draw_bolt(QPainter& p, qreal s) {
  QPainterPath bolt;
  bolt.moveTo(s * 0.58, s * 0.06);
  bolt.lineTo(s * 0.22, s * 0.56);
  bolt.lineTo(s * 0.46, s * 0.56);
  bolt.lineTo(s * 0.38, s * 0.94);
  bolt.lineTo(s * 0.78, s * 0.40);
  bolt.lineTo(s * 0.54, s * 0.40);
  bolt.closeSubpath();
  p.drawPath(bolt);
}

// Ten corners 36 degrees apart, outer (0.44 s) and inner (0.19 s) by turns. It starts at -90
// degrees, which is straight up because y grows downwards. The centre sits at 0.53 s because a
// five-pointed star reaches less far down than up: the top point lands at 0.09 s and the lower two
// at about 0.89 s.
void draw_star(QPainter& p, qreal s) {
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const qreal r = (i % 2 == 0) ? s * 0.44 : s * 0.19;
    const qreal a = qDegreesToRadians(-90.0 + i * 36.0);
    const QPointF pt(s / 2 + r * qCos(a), s * 0.53 + r * qSin(a));
    if (i == 0) star.moveTo(pt);
    else star.lineTo(pt);
  }
  star.closeSubpath();
  p.drawPath(star);
}

// The disc is filled with the brush icon() has set, so `color` itself is not needed. The rim and
// the sign are drawn in white over it.
void draw_coin(QPainter& p, qreal s, const QColor& color) {
  p.drawEllipse(QPointF(s / 2, s / 2), s * 0.42, s * 0.42);
  p.setPen(QPen(Qt::white, s * 0.06));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(s / 2, s / 2), s * 0.30, s * 0.30);
  // Sets the pen the text glyph below is drawn with.
  p.setPen(Qt::white);
  draw_text_glyph(p, s, QStringLiteral("¥"));
  Q_UNUSED(color);
}

}  // namespace

// The first folder that holds the regular font file is the one used. If fontconfig refuses that
// folder the search ends there with false, and the family stays the system's. The application
// object has to exist already, since applicationDirPath() depends on it.
bool load_game_fonts() {
  const QString here = QCoreApplication::applicationDirPath();
  for (const QString& dir : {here + QStringLiteral("/fonts"), here + QStringLiteral("/../share/veltrano/fonts")}) {
    if (!QFileInfo::exists(dir + QLatin1Char('/') + QLatin1String(GAME_FONT_FILE))) continue;
    // Handed to fontconfig as a folder, before Qt lists the system's fonts:
    // fontconfig keeps what it reads of the files in its cache, so only the
    // first start reads them, where Qt's own loading would at every start.
    FcConfig* config = FcConfigGetCurrent();
    // The encoded path is a temporary that lives to the end of this whole expression, just long
    // enough for the call; a pointer to it must not be kept.
    if (!FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(QFile::encodeName(dir).constData())))
      return false;
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(FALLBACK_RULE), FcTrue);
    // Switched only after the folder was accepted, so that a failure does not leave fonts asking
    // for a family that was not added.
    family = QString::fromLatin1(GAME_FAMILY);
    return true;
  }
  return false;
}

// Only records the choice and swaps the palette; no widget is touched. apply() afterwards brings
// it to the application's font and sheet.
void configure(const Look& look) {
  current_look = look;
  use(look.high_contrast ? HIGH_CONTRAST : STANDARD);
}

// Refers to the live value, which the next configure() changes; copy it to compare before and
// after.
const Look& look() { return current_look; }

// Divides by 100.0 so the fraction survives until the rounding: 26 at 125 percent is 32.5 and
// becomes 33. The result is at least 1.
int text_px(int design_px) { return std::max(1, int(std::lround(design_px * current_look.text_percent / 100.0))); }

QFont font(int pixel_size, bool bold) { return unscaled_font(text_px(pixel_size), bold); }

// Starts at the scaled size and goes down one pixel at a time. With a size of 28 at 150 percent it
// tries 42, 41 and so on, and stops at 28 even if the text still does not fit. At 80 percent the
// font is already 22, below the design size, so it is returned unchanged.
QFont fitted_font(int pixel_size, bool bold, const QString& text, const QSizeF& box, int flags) {
  QFont f = font(pixel_size, bold);
  const int floor = std::min(pixel_size, f.pixelSize());
  const QRect area(0, 0, int(box.width()), int(box.height()));
  while (f.pixelSize() > floor) {
    // Measured with the flags the text will be drawn with, so that word wrapping, if asked for,
    // counts in the height.
    const QRect needed = QFontMetrics(f).boundingRect(area, flags, text);
    if (needed.width() <= area.width() && needed.height() <= area.height()) break;
    f.setPixelSize(f.pixelSize() - 1);
  }
  return f;
}

QLabel* plain_label(const QString& text, int pixel_size, bool bold, QWidget* parent, bool wrap, const QString& extra) {
  auto* label = new QLabel(text, parent);
  // Without this QLabel guesses the format, and text that looks like markup would be rendered as
  // such.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(wrap);
  label->setFont(font(pixel_size, bold));
  if (!extra.isEmpty()) label->setStyleSheet(extra);
  return label;
}

// Colours from the palette stand as %1 to %12; values that depend only on the contrast setting
// stand as @NAMES@ and are put in first. The result is plain text, to be built again after
// configure().
QString style_sheet() {
  const bool contrast = current_look.high_contrast;
  // Order matters where selectors weigh the same, as the later rule wins. The :disabled rule
  // therefore follows the roles it overrides, and the warning colour follows the bars' own
  // colours. Pressing a primary or secondary button thins its lower edge from 5 to 1 pixels, so it
  // seems to sink. The "round" role names its own 34px, which the player's text size does not
  // scale; the other roles leave the size to the widget's font.
  QString s = QStringLiteral(R"(
* { color: %1; }
QLabel { background: transparent; }
QFrame[panel="card"] { background: %2; border: 3px solid %3; border-radius: 28px; }
QFrame[panel="soft"] { background: @SOFT_BACK@; border: @SOFT_EDGE@; border-radius: 24px; }
QFrame[panel="chip"] { background: %4; border-radius: 22px; }
QPushButton { min-height: 44px; border: none; border-radius: 22px; padding: 6px 22px; font-weight: bold; }
QPushButton[role="primary"] { background: %5; color: white; border-bottom: 5px solid %6; }
QPushButton[role="primary"]:pressed { background: %6; border-bottom: 1px solid %6; }
QPushButton[role="secondary"] { background: %7; color: white; border-bottom: 5px solid %8; }
QPushButton[role="secondary"]:pressed { background: %8; border-bottom: 1px solid %8; }
QPushButton[role="ghost"] { background: white; color: %1; border: 3px solid %3; }
QPushButton[role="ghost"]:pressed { background: %3; }
QPushButton[role="round"] { background: %5; color: white; border-radius: 24px; padding: 0px; min-width: 48px; min-height: 48px; max-width: 48px; max-height: 48px; font-size: 34px; }
QPushButton[role="round"]:pressed { background: %6; }
QPushButton[role="icon"] { background: @ICON_BACK@; border: 3px solid %3; border-radius: 30px; padding: 0px; min-width: 60px; min-height: 60px; max-width: 60px; max-height: 60px; }
QPushButton[role="icon"]:pressed { background: %3; }
QPushButton:disabled { background: @OFF_BACK@; color: @OFF_TEXT@; border-bottom-color: #c6beb6; }
QProgressBar { background: @BAR_BACK@; border: none; border-radius: 12px; min-height: 24px; max-height: 24px; text-align: center; font-size: 18px; color: transparent; }
QProgressBar::chunk { border-radius: 12px; }
QProgressBar[bar="fatigue"]::chunk { background: %9; }
QProgressBar[bar="mood"]::chunk { background: %10; }
QProgressBar[bar="health"]::chunk { background: %11; }
QProgressBar[warning="true"]::chunk { background: %12; }
QScrollArea { background: transparent; border: none; }
QScrollArea > QWidget > QWidget { background: transparent; }
)");
  // In high contrast the panels and icon buttons turn from translucent to solid white, so the
  // background cannot weaken the text on them.
  s.replace("@SOFT_BACK@", contrast ? "white" : "rgba(255,255,255,170)");
  s.replace("@SOFT_EDGE@", contrast ? "2px solid black" : "2px solid rgba(240,220,196,200)");
  s.replace("@ICON_BACK@", contrast ? "white" : "rgba(255,255,255,215)");
  s.replace("@OFF_BACK@", contrast ? "#8a8a8a" : "#d9d3cc");
  s.replace("@OFF_TEXT@", contrast ? "white" : "#f6f2ee");
  s.replace("@BAR_BACK@", contrast ? "rgba(0,0,0,60)" : "rgba(74,54,65,30)");
  // The first call fills %1 to %9 and the second the lowest markers left, %10 to %12. Arguments go
  // to the markers present in rising order, so removing the last use of a number would shift every
  // later colour by one.
  return s.arg(hex(INK), hex(PAPER), hex(PAPER_EDGE), hex(GOLD), hex(CORAL), hex(CORAL_DARK), hex(SEA), hex(SEA_DARK),
               hex(FATIGUE))
      .arg(hex(MOOD), hex(HEALTH), hex(WARNING));
}

// Both lines read the configured look. 26 is the design size of text whose widget sets no font of
// its own.
void apply(QApplication& app) {
  app.setFont(font(26));
  app.setStyleSheet(style_sheet());
}

// Confetti positions are in the painter's coordinates, not relative to `area`.
void paint_sky(QPainter& painter, const QRect& area, std::initializer_list<Confetti> confetti) {
  painter.setRenderHint(QPainter::Antialiasing);
  // Ends at top plus height because QRect::bottom() is one less: for a height of 720 from 0 it
  // gives 719.
  QLinearGradient sky(0, area.top(), 0, area.top() + area.height());
  sky.setColorAt(0, SKY_TOP);
  sky.setColorAt(1, SKY_BOTTOM);
  painter.fillRect(area, sky);
  // Done before the early return, so the painter is left in the same state in both looks.
  painter.setPen(Qt::NoPen);
  if (current_look.high_contrast) return;  // nothing behind the text but the plain sky
  for (const Confetti& c : confetti) {
    painter.setBrush(c.colour);
    painter.drawEllipse(QPoint(c.x, c.y), c.radius, c.radius);
  }
}

// `role` must not be null, as it is also read as a string view below. The property is set first
// because the sheet's selectors match on it while polishing.
void set_role(QWidget* widget, const char* role) {
  widget->setProperty("role", role);
  // A widget polished already takes its new face now; a new one takes it
  // when it is first polished, so it is not polished twice.
  if (widget->testAttribute(Qt::WA_WState_Polished)) {
    // Qt does not match the selectors again when a property changes; unpolishing and polishing
    // makes it do so.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
  }
  // The text size of a face is the widget's own font, so that it follows the
  // player's text size and can be fitted to the button.
  const std::string_view face = role;
  // Other roles get no font here, so a button switched from "primary" to "icon" keeps the font it
  // had.
  if (face == "primary") set_font(widget, 30, true);
  else if (face == "secondary" || face == "ghost") set_font(widget, 28, true);
}

void set_font(QWidget* widget, int pixel_size, bool bold) {
  widget->ensurePolished();
  widget->setFont(font(pixel_size, bold));
}

// The glyph painters work in fractions of the side, so one drawing serves any positive size. They
// receive an antialiased painter with the colour as brush and no pen; those that stroke or write
// set a pen themselves. A Glyph without a case below would give an empty, transparent icon.
QIcon icon(Glyph glyph, const QColor& color, int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  const qreal s = size;
  switch (glyph) {
    case Glyph::Gear: draw_gear(p, s); break;
    case Glyph::Question:
      // The sign is text, which takes its colour from the pen.
      p.setPen(color);
      draw_text_glyph(p, s, QStringLiteral("?"));
      break;
    case Glyph::Bell: draw_bell(p, s, false); break;
    case Glyph::BellDot: draw_bell(p, s, true); break;
    case Glyph::Plus: draw_bar_cross(p, s, true, 0); break;
    case Glyph::Minus: draw_bar_cross(p, s, false, 0); break;
    case Glyph::Close:
      draw_bar_cross(p, s, false, 45);
      draw_bar_cross(p, s, false, -45);
      break;
    case Glyph::Music: draw_music(p, s); break;
    case Glyph::Speaker: draw_speaker(p, s, color); break;
    case Glyph::Coin: draw_coin(p, s, color); break;
    case Glyph::Bolt: draw_bolt(p, s); break;
    case Glyph::Star: draw_star(p, s); break;
    case Glyph::Book: draw_book(p, s); break;
  }
  return QIcon(pm);
}

}  // namespace veltrano::ui::theme
