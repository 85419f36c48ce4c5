/*
 * Fills a dimmed overlay with one row for each entry of a fixed table: an icon, a title and a
 * wrapped description. The constructor lays everything out once, measuring each text to place the
 * next row and to size the card at the end. After that the panel only paints its dim backdrop and
 * turns a left press into the pressed signal. It does not hide itself; whoever listens to the
 * signal decides that.
 */
#include "ui/campus/help_panel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/popup_panel.h"

namespace veltrano::ui {

namespace {

struct Entry {
  theme::Glyph glyph;
  QColor color;
  const char* title;
  const char* description;
};

// How a week and a term go, what the bars warn of, then the resources as the
// attribute top-up describes them.
const Entry ENTRIES[] = {
    {theme::Glyph::Gear, theme::INK_SOFT, "一周",
     "屏幕上的“第几周”是本学期的第几周。每周有7个行动点，点地点选择活动，行动点用完后点“进入下周”。"},
    {theme::Glyph::Bell, theme::MOOD, "学期", "每学期8周，期末结算成绩和奖学金。修满100学分才能毕业。"},
    {theme::Glyph::Minus, theme::WARNING, "状态条",
     "疲劳、心情和健康三条状态条。太累或心情太差都会损害健康，健康太低就会生病。状态条变红时，记得休息或放松一下。"},
    {theme::Glyph::Bolt, theme::CORAL, "行动点", "行动点决定了你每周可以进行的活动次数。如果行动点不足，你将无法进行大部分活动。"},
    {theme::Glyph::Coin, theme::GOLD, "金钱", "可用于购买物品、参加活动、送礼等。"},
    {theme::Glyph::Star, theme::SEA, "声望", "你在校园中的知名度，高声望有助于竞选学生会职位和触发特殊事件。"},
};

}  // namespace

HelpPanel::HelpPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("player_tips");
  setFocusPolicy(Qt::StrongFocus);  // Enter closes it like a press
  // The size is copied once and not followed later, so the parent must be non-null and already
  // have its final geometry.
  setGeometry(parent->rect());
  // Each row is as tall as its text: the title, then the wrapped description.
  constexpr int width = 620, text_left = 112, text_width = 468, title_height = 46, row_gap = 22;
  auto* panel = new PopupPanel(this, theme::Glyph::Question);
  // Presses on the card fall through to this widget, so the whole overlay answers in
  // mousePressEvent.
  panel->setAttribute(Qt::WA_TransparentForMouseEvents);
  QFrame* card = panel->card();
  int y = 64;
  for (const Entry& e : ENTRIES) {
    auto* icon = new QLabel(card);
    icon->setPixmap(theme::icon(e.glyph, e.color, 64).pixmap(56, 56));
    icon->setGeometry(40, y + 4, 56, 56);
    auto* title = new QLabel(qs(e.title), card);
    title->setFont(theme::font(30, true));
    title->setGeometry(text_left, y, text_width, title_height - 2);
    auto* text = new QLabel(qs(e.description), card);
    text->setObjectName("help_text");
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    text->setFont(theme::font(24));
    text->setStyleSheet(QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
    // The height is asked for after font and wrapping are set, since both change it. A 70 px text
    // moves the next row down by 46 + 70 + 22 = 138.
    const int text_height = std::max(56, text->heightForWidth(text_width));
    text->setGeometry(text_left, y + title_height, text_width, text_height);
    y += title_height + text_height + row_gap;
  }
  // y already holds the gap after the last row, so 46 px stay free below the text.
  const int height = y + 24;
  panel->place_card(QRect((this->width() - width) / 2, (this->height() - height) / 2, width, height));
}

void HelpPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), theme::DIM);
}

void HelpPanel::mousePressEvent(QMouseEvent* event) {
  // Accepting every button keeps the press from reaching the screen behind.
  event->accept();
  if (event->button() == Qt::LeftButton) Q_EMIT pressed();
}

}  // namespace veltrano::ui
