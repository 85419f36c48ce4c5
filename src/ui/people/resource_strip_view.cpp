/*
 * Lays out a week chip and three value slots once; after that show_strip() changes only their text
 * and font size. Icon, "+" control, object name and number are matched by index alone across
 * SLOTS, TOP_UPS and the values array, so these have to keep one order. A click on a "+" leaves
 * through the press callback, and the strip alters no resource itself.
 */
#include "ui/people/resource_strip_view.h"

#include <QLabel>
#include <QPushButton>

#include "game/people/resource_strip.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {

struct Slot {
  theme::Glyph glyph;
  QColor tone;
};
const Slot SLOTS[3] = {{theme::Glyph::Bolt, theme::CORAL}, {theme::Glyph::Coin, theme::GOLD},
                       {theme::Glyph::Star, theme::SEA}};

}  // namespace

ResourceStripView::ResourceStripView(QWidget* parent, int width, std::function<void(const std::string&)> press)
    : QFrame(parent) {
  setObjectName("resource_strip");
  setProperty("panel", "soft");
  resize(width, HEIGHT);

  week_ = new QLabel(this);
  week_->setObjectName("week");
  week_->setAlignment(Qt::AlignCenter);
  week_->setFont(theme::font(24, true));
  week_->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 20px;").arg(theme::SEA.name()));
  week_->setGeometry(14, (HEIGHT - 40) / 2, 104, 40);

  constexpr int FIRST = 132, GAP = 14;
  // Takes off the chip's side, 12 px at the right and two gaps, then splits the rest in three. A
  // width of 640 gives (640 - 132 - 12 - 28) / 3 = 156, so slots start at 132, 302 and 472.
  const int slot_width = (width - FIRST - 12 - 2 * GAP) / 3;
  for (int i = 0; i < 3; ++i) {
    const int x = FIRST + i * (slot_width + GAP);
    auto* icon = new QLabel(this);
    icon->setPixmap(theme::icon(SLOTS[i].glyph, SLOTS[i].tone, 64).pixmap(30, 30));
    icon->setGeometry(x, (HEIGHT - 30) / 2, 30, 30);
    values_[i] = new QLabel(this);
    values_[i]->setObjectName(qs(ResourceStrip::TOP_UPS[i].second));
    values_[i]->setFont(theme::font(26, true));
    values_[i]->setGeometry(x + 34, 0, slot_width - 34 - 46, HEIGHT);
    auto* plus = new QPushButton(this);
    const std::string control(ResourceStrip::TOP_UPS[i].first);
    plus->setObjectName(qs(control));
    theme::set_role(plus, "round");
    plus->setIcon(theme::icon(theme::Glyph::Plus, Qt::white, 48));
    plus->setIconSize(QSize(20, 20));
    plus->setGeometry(x + slot_width - 44, (HEIGHT - 44) / 2, 44, 44);
    // Callback and control name are captured by value, since both locals are gone when the click
    // comes.
    connect(plus, &QPushButton::clicked, this, [press, control] { press(control); });
  }
}

void ResourceStripView::show_strip(const ResourceStrip& strip) {
  week_->setText(qs(strip.week_text));
  const long long values[3] = {strip.energy, strip.money, strip.reputation};
  for (int i = 0; i < 3; ++i) {
    QFont f = values_[i]->font();
    // Five or more characters, a minus sign included, get the smaller font: 9999 stays at 26 px,
    // 10000 drops to 20. It is set on each call so that a shrinking number grows back.
    f.setPixelSize(QString::number(values[i]).size() > 4 ? 20 : 26);
    values_[i]->setFont(f);
    values_[i]->setText(QString::number(values[i]));
  }
}

}  // namespace veltrano::ui
