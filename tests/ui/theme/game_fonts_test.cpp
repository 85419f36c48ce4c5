// The game's own fonts, cut down to its texts, draw every text exactly as
// the full system font does, and a character they lack still comes from the
// Simplified Chinese face, whatever the system's language.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "support_qt/test_window.h"
#include "ui/theme/theme.h"

namespace {

using namespace veltrano::ui;

QImage drawn(const QFont& font, const QString& text, qreal scale) {
  QImage image(600, 160, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  painter.scale(scale, scale);
  painter.setFont(font);
  painter.setPen(theme::INK);
  painter.drawText(QRectF(0, 0, image.width() / scale, image.height() / scale), Qt::AlignCenter, text);
  return image;
}

QFont system_font(const QFont& like) {
  QFont font(QStringLiteral("Noto Sans CJK SC"));
  font.setPixelSize(like.pixelSize());
  font.setWeight(like.weight());
  font.setStyleStrategy(like.styleStrategy());
  return font;
}

TEST(GameFonts, DrawEveryTextAsTheSystemFontDoes) {
  veltrano::test::app();
  if (!theme::load_game_fonts()) GTEST_SKIP() << "built without python3-fonttools: the game uses the system font";
  ASSERT_EQ(QFontInfo(theme::font(30, true)).family(), QStringLiteral("Veltrano Sans"));
  // Taken for a Latin font, a size serves Chinese and Latin text with one face.
  EXPECT_TRUE(QFontDatabase::writingSystems(QStringLiteral("Veltrano Sans")).contains(QFontDatabase::Latin));

  // Not in any of the game's texts, and drawn differently by the Japanese face.
  const QString missing = QStringLiteral("刃");
  QFont alone = theme::font(30);
  alone.setStyleStrategy(QFont::NoFontMerging);
  ASSERT_FALSE(QFontMetrics(alone).inFont(missing.at(0)));

  struct Case {
    QString text;
    int pixel_size;
    bool bold;
    qreal scale;  // the stage scaled to the window
  };
  const Case cases[] = {
      {QStringLiteral("Veltrano"), 96, true, 0.625},
      {QStringLiteral("新游戏 结局图鉴 退出游戏"), 30, true, 0.744},
      {QStringLiteral("第3周 ¥1,200「成就」，。！"), 26, false, 1.0},
      {QStringLiteral("Zoë 与 Chloé"), 30, true, 0.744},
      {QStringLiteral("设置 ") + missing, 44, false, 0.75},
      {missing + QStringLiteral("骨"), 28, true, 0.625},
  };
  for (const Case& c : cases) {
    const QFont game = theme::font(c.pixel_size, c.bold);
    EXPECT_EQ(drawn(game, c.text, c.scale), drawn(system_font(game), c.text, c.scale))
        << c.text.toStdString() << " at " << c.pixel_size << " px";
  }
}

}  // namespace
