/*
 * Lays out the main screen at fixed coordinates on a 720 by 1280 area and mirrors the model in it.
 * The constructor builds the widgets through small helpers and keeps pointers to those that
 * change; refresh then copies the model's whole state into them, once at the end of construction
 * and again through the model link. Input takes the opposite way: buttons, portrait and help panel
 * only send a control name to the model's press. Nothing here changes the display straight from a
 * click, so the model stays the single source of what is shown.
 */
#include "ui/campus/main_screen_view.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/campus/main_screen.h"
#include "game/core/game.h"
#include "game/state/attribute_keys.h"
#include "ui/campus/help_panel.h"
#include "ui/framework/qt_text.h"
#include "ui/widgets/portrait_view.h"

namespace veltrano::ui {

void register_campus_views(ViewRegistry& views) { views.add_view<MainScreen, MainScreenView>(MainScreen::NAME); }

namespace {

// Full-width cards span WIDTH - 2 * MARGIN = 672 px.
constexpr int MARGIN = 24;
constexpr int WIDTH = 720;

// Looks the shown name up from the attribute key, so the same key can serve as object name and as
// source of the label.
QString caption(const char* key) { return qs(std::string(attr_name_of_key(key))); }

// The rectangle is in the parent's coordinates, and the parent owns the card.
QFrame* soft_card(QWidget* parent, const QRect& rect) {
  auto* card = new QFrame(parent);
  card->setProperty("panel", "soft");
  card->setGeometry(rect);
  return card;
}

// Leaves the click unconnected; the caller ties it to a control name.
QPushButton* icon_button(QWidget* parent, const char* name, theme::Glyph glyph, const QRect& rect) {
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  theme::set_role(b, "icon");
  b->setIcon(theme::icon(glyph, theme::INK, 64));
  b->setIconSize(QSize(32, 32));
  b->setGeometry(rect);
  return b;
}

// The 20 px radius is half the 40 px height the callers pass, which gives fully round ends.
QLabel* chip(QWidget* parent, const char* name, const QColor& color, const QRect& rect) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(theme::font(24, true));
  label->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 20px;").arg(color.name()));
  label->setGeometry(rect);
  return label;
}

// Shows a number in the label's font, smaller when a large one would not fit.
void set_number(QLabel* label, long long number) {
  // Each call starts again from the largest size, so a number that gets shorter also grows back.
  // The loop goes down in steps of two and stops at 16 even if the text is still too wide. It
  // compares with the label's current width, so the geometry has to be set first.
  constexpr int largest = 30, smallest = 16;
  const QString text = QString::number(number);
  QFont f = theme::font(largest, true);
  while (f.pixelSize() > smallest && QFontMetrics(f).horizontalAdvance(text) > label->width())
    f.setPixelSize(f.pixelSize() - 2);
  label->setFont(f);
  label->setText(text);
}

}  // namespace

MainScreenView::MainScreenView(ViewContext& ctx, MainScreen& model, QWidget* parent)
    : QWidget(parent), ctx_(ctx), model_(model) {
  setObjectName(MainScreen::NAME);
  // Set before the children are made, because the help panel copies this rectangle when it is
  // constructed.
  setGeometry(0, 0, WIDTH, 1280);
  build_header();
  build_stats();

  // The student, on a soft spotlight.
  portrait_ = new PortraitView(ctx_.assets, ctx_.game.game_data(), this);
  portrait_->setGeometry(MARGIN, 292, 300, 430);
  portrait_->setFocusPolicy(Qt::StrongFocus);
  connect(portrait_, &PortraitView::pressed, this, [this] { model_.press("portrait"); });
  // By the portrait while the student is sick.
  sick_badge_ = new QLabel(QStringLiteral("生病中"), this);
  sick_badge_->setObjectName("sick_badge");
  sick_badge_->setAlignment(Qt::AlignCenter);
  sick_badge_->setFont(theme::font(24, true));
  sick_badge_->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 20px;").arg(theme::WARNING.name()));
  // Covers x 214 to 324, so its right edge meets that of the portrait, which spans 24 to 324.
  sick_badge_->setGeometry(MARGIN + 190, 300, 110, 40);
  sick_badge_->hide();
  build_bars();

  // The location menus go here.
  locations_ = soft_card(this, QRect(MARGIN, 738, WIDTH - 2 * MARGIN, 392));
  locations_->setObjectName("locations");
  auto* area_layout = new QVBoxLayout(locations_);
  area_layout->setContentsMargins(12, 12, 12, 12);

  auto* next_week = new QPushButton(qs(MainScreen::NEXT_WEEK_CONFIRM), this);
  next_week->setObjectName("next_week");
  theme::set_role(next_week, "primary");
  theme::set_font(next_week, 36, true);
  next_week->setGeometry(150, 1150, 420, 100);
  connect(next_week, &QPushButton::clicked, this, [this] { model_.press("next_week"); });

  // The developer button keeps its place in every build; only a developer
  // build lets it be pressed.
  auto* debug = new QPushButton(this);
  debug->setObjectName("debug_btn");
  debug->setGeometry(WIDTH - 80, 1180, 56, 56);
#ifdef VELTRANO_DEV_TOOLS
  debug->setText(QStringLiteral("调试"));
  theme::set_role(debug, "ghost");
  debug->setStyleSheet(QStringLiteral("padding: 0;"));
  theme::set_font(debug, 18, true);
  connect(debug, &QPushButton::clicked, this, [this] { model_.press("debug_btn"); });
#else
  debug->setEnabled(false);
  debug->setAttribute(Qt::WA_TransparentForMouseEvents);
  debug->hide();
#endif

  // Created after the other children, so it starts on top of them. A press on it goes to the
  // model, and refresh then shows or hides it from help_visible.
  help_ = new HelpPanel(this);
  help_->hide();
  connect(help_, &HelpPanel::pressed, this, [this] { model_.press("player_tips"); });

  // Linked only now, because refresh touches nearly every widget built above. link_ is also the
  // last member declared, so it is the first destroyed and its callback is gone before the other
  // members.
  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  refresh();
}

MainScreenView::~MainScreenView() = default;

void MainScreenView::build_header() {
  QFrame* card = soft_card(this, QRect(MARGIN, MARGIN, WIDTH - 2 * MARGIN, 136));
  name_ = new QLabel(card);
  name_->setObjectName("name");
  name_->setTextFormat(Qt::PlainText);
  name_->setFont(theme::font(36, true));
  name_->setGeometry(28, 14, 400, 56);
  time_ = chip(card, "time", theme::CORAL, QRect(28, 78, 120, 40));
  week_ = chip(card, "week", theme::SEA, QRect(160, 78, 110, 40));

  // Centres the 60 px buttons in the 136 px card: (136 - 60) / 2 = 38. They start at x 440, 512
  // and 584, which leaves 12 px between them.
  const int y = 38;
  tips_button_ = icon_button(card, "tips_button", theme::Glyph::Bell, QRect(card->width() - 232, y, 60, 60));
  auto* help = icon_button(card, "tip", theme::Glyph::Question, QRect(card->width() - 160, y, 60, 60));
  auto* setting = icon_button(card, "setting", theme::Glyph::Gear, QRect(card->width() - 88, y, 60, 60));
  connect(tips_button_, &QPushButton::clicked, this, [this] { model_.press("tips_button"); });
  connect(help, &QPushButton::clicked, this, [this] { model_.press("tip"); });
  connect(setting, &QPushButton::clicked, this, [this] { model_.press("setting"); });
}

// Builds one resource card and returns the two widgets that callers may need later. The index sets
// the column: 0, 1 and 2 start at x 24, 246 and 468.
MainScreenView::Stat MainScreenView::add_stat(int index, const char* key, theme::Glyph glyph, const QColor& tone) {
  constexpr int width = 212, gap = 10;
  QFrame* card = soft_card(this, QRect(MARGIN + index * (width + gap), 178, width, 98));
  auto* icon = new QLabel(card);
  icon->setPixmap(theme::icon(glyph, tone, 64).pixmap(40, 40));
  icon->setGeometry(14, 14, 40, 40);
  auto* name = new QLabel(caption(key), card);
  name->setTextFormat(Qt::PlainText);
  name->setFont(theme::font(20));
  name->setStyleSheet(QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  name->setGeometry(14, 58, 100, 30);
  Stat stat;
  stat.value = new QLabel(card);
  stat.value->setObjectName(qs(key));
  stat.value->setTextFormat(Qt::PlainText);
  stat.value->setFont(theme::font(30, true));
  // The value gets 212 - 60 - 64 = 88 px and ends at x 148, just before the button at 152.
  // set_number shrinks its font to fit this width.
  stat.value->setGeometry(60, 10, width - 60 - 64, 48);
  stat.plus = new QPushButton(card);
  stat.plus->setObjectName(qs(key) + "_plus");
  theme::set_role(stat.plus, "round");
  stat.plus->setIcon(theme::icon(theme::Glyph::Plus, Qt::white, 48));
  stat.plus->setIconSize(QSize(24, 24));
  stat.plus->setGeometry(width - 60, 25, 48, 48);
  // The key "energy" gives "energy_plus", which is both the button's object name and the control
  // sent to the model. The handler holds its own copy of the string.
  const std::string control = std::string(key) + "_plus";
  connect(stat.plus, &QPushButton::clicked, this, [this, control] { model_.press(control); });
  return stat;
}

void MainScreenView::build_stats() {
  energy_ = add_stat(0, "energy", theme::Glyph::Bolt, theme::CORAL);
  money_ = add_stat(1, "money", theme::Glyph::Coin, theme::GOLD);
  reputation_ = add_stat(2, "reputation", theme::Glyph::Star, theme::SEA);
}

// The key selects the caption and the object names, while bar_kind only goes into the "bar"
// property; the two can differ, as with "tired" and "fatigue". One row takes 70 px: a 40 px text
// line, then the 24 px bar starting 46 px down.
MainScreenView::BarRow MainScreenView::add_bar(QWidget* card, int y, const char* key, const char* bar_kind) {
  auto* name = new QLabel(caption(key), card);
  name->setTextFormat(Qt::PlainText);
  name->setFont(theme::font(26, true));
  name->setGeometry(26, y, 140, 40);
  BarRow row;
  row.value = new QLabel(card);
  row.value->setObjectName(qs(key) + "_value");
  row.value->setTextFormat(Qt::PlainText);
  row.value->setFont(theme::font(22));
  row.value->setStyleSheet(QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  row.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // On the 356 px card this ends at x 180 + 150 = 330, the same right edge as the bar, which runs
  // from 26 for 304 px.
  row.value->setGeometry(card->width() - 176, y, 150, 40);
  row.bar = new QProgressBar(card);
  row.bar->setObjectName(qs(key));
  row.bar->setProperty("bar", bar_kind);
  row.bar->setTextVisible(false);
  row.bar->setGeometry(26, y + 46, card->width() - 52, 24);
  return row;
}

// Rows start 110 px apart, so the last one ends at 320 inside the 360 px card.
void MainScreenView::build_bars() {
  QFrame* card = soft_card(this, QRect(340, 330, WIDTH - 340 - MARGIN, 360));
  fatigue_ = add_bar(card, 30, "tired", "fatigue");
  mood_ = add_bar(card, 140, "feeling", "mood");
  health_ = add_bar(card, 250, "health", "health");
}

// Called on every refresh but effective once. While the model has no menus, or no view could be
// made for them, the pointer stays null and the next refresh tries again. Once a view exists it is
// kept.
void MainScreenView::embed_location_menus() {
  if (menus_view_ || !model_.location_menus()) return;
  menus_view_ = ctx_.views.make(ctx_, *model_.location_menus(), locations_);
  if (menus_view_) locations_->layout()->addWidget(menus_view_);
}

// Rewrites everything from the model without tracking what changed, so it can run at any time and
// as often as needed.
void MainScreenView::refresh() {
  embed_location_menus();
  portrait_->setVisible(model_.ready());
  sick_badge_->setVisible(model_.ready() && model_.sick());
  if (sick_badge_->isVisible()) sick_badge_->raise();
  // Sex and outfits are read only once the model is ready; until then the portrait and the sick
  // badge stay hidden.
  if (model_.ready()) portrait_->set_portrait(model_.sex(), model_.outfits());
  name_->setText(qs(model_.player_name()));
  time_->setText(qs(model_.calendar_text()));
  // Without text the chip would still show as an empty coloured pill.
  time_->setVisible(!model_.calendar_text().empty());
  week_->setText(qs(model_.week_text()));
  set_number(energy_.value, model_.energy());
  set_number(money_.value, model_.money());
  set_number(reputation_.value, model_.reputation());
  auto show_bar = [](BarRow& row, const MainScreen::Bar& bar) {
    // A maximum of at least 1 keeps the range from becoming 0 to 0, which QProgressBar shows as a
    // busy indicator, and gives clamp valid bounds. The text keeps the raw numbers: 130 of 100
    // fills the bar and reads "130/100".
    const long long max = std::max<long long>(1, bar.max);
    row.bar->setRange(0, int(max));
    row.bar->setValue(int(std::clamp<long long>(bar.value, 0, max)));
    row.value->setText(QStringLiteral("%1/%2").arg(bar.value).arg(bar.max));
    // Qt does not apply style sheet rules again when a dynamic property changes, so the bar is
    // unpolished and polished by hand. That is done only when the flag flips; a property never set
    // reads as false.
    if (row.bar->property("warning").toBool() != bar.warning) {
      row.bar->setProperty("warning", bar.warning);
      row.bar->style()->unpolish(row.bar);
      row.bar->style()->polish(row.bar);
    }
    row.value->setStyleSheet(QStringLiteral("color: %1;").arg((bar.warning ? theme::WARNING : theme::INK_SOFT).name()));
  };
  show_bar(fatigue_, model_.fatigue());
  show_bar(mood_, model_.mood());
  show_bar(health_, model_.health());
  tips_button_->setIcon(theme::icon(model_.has_unread_tips() ? theme::Glyph::BellDot : theme::Glyph::Bell, theme::INK));
  // Comes last so that an open help panel also ends up above the sick badge, which may have been
  // raised earlier in this refresh.
  help_->setVisible(model_.help_visible());
  if (model_.help_visible()) help_->raise();
}

void MainScreenView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  theme::paint_sky(p, rect(),
                   {{640, 300, 90, QColor(255, 200, 87, 40)},
                    {60, 700, 70, QColor(108, 180, 228, 40)},
                    {690, 720, 50, QColor(255, 138, 101, 35)},
                    {100, 1200, 110, QColor(255, 200, 87, 35)},
                    {620, 1230, 80, QColor(108, 180, 228, 45)}});
  // A halo behind the student.
  QRadialGradient halo(QPointF(MARGIN + 150, 470), 190);
  // The centre x of 174 is the middle of the 300 px wide portrait. The gradient reaches zero alpha
  // at radius 190, the radius of the ellipse, so no edge shows.
  halo.setColorAt(0, QColor(255, 255, 255, 220));
  halo.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(halo);
  p.drawEllipse(QPointF(MARGIN + 150, 470), 190, 190);
}

}  // namespace veltrano::ui
