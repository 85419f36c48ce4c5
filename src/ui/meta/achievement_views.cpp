/*
 * Shows achievements in three ways: a scrolling collection, a card with one achievement's details,
 * and a timed notice. The collection builds its frame once, and rebuild() fills in the figures and
 * the grid, first from the constructor and later through the ModelLink callback. Clicks and taps
 * reach the models as control names, such as "close" or a prefix plus an achievement's id, and the
 * views decide nothing themselves. The details card and the notice read their models once, while
 * being built; the notice then runs on its own animation and takes no input.
 */
#include "ui/meta/achievement_views.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPauseAnimation>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QSequentialAnimationGroup>

#include "game/meta/achievement_menu.h"
#include "game/meta/achievement_notifications.h"
#include "ui/framework/asset_locator.h"
#include "ui/framework/model_link.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/card_header.h"
#include "ui/widgets/lit_picture.h"
#include "ui/widgets/popup_panel.h"

namespace veltrano::ui {

void register_achievement_views(ViewRegistry& views) {
  views.add_view<AchievementMenu, AchievementMenuView>(AchievementMenu::NAME);
  views.add_view<AchievementPopup, AchievementPopupView>(AchievementPopup::NAME);
  views.add_view<AchievementUnlockNotification, AchievementNoticeView>(AchievementUnlockNotification::NAME);
}

namespace {

constexpr int MENU_WIDTH = 660, MENU_HEIGHT = 1120, PAD = 36;
// Three items of 176 px, two gaps of 14 and side margins of 12 take 580 px, which fits the scroll
// area's 612, so the columns need no sideways scrolling.
constexpr int COLUMNS = 3, ITEM_WIDTH = 176, ITEM_HEIGHT = 226, ICON = 112;
constexpr int DETAIL_WIDTH = 560, DETAIL_HEIGHT = 720;
const QColor LOCKED_ITEM{0xe9, 0xe4, 0xdd};
const QColor CLAIMABLE{0xf0, 0x8a, 0x24};
const QColor CLAIMED{0xa8, 0x9a, 0xa2};

// A locked achievement gets an empty text whatever claimed says.
QString status_text(bool unlocked, bool claimed) {
  if (!unlocked) return {};
  return claimed ? QStringLiteral("已领取") : QStringLiteral("可领取");
}

}  // namespace

// --- an item -------------------------------------------------------------------------

AchievementItem::AchievementItem(AssetLocator& assets, const QString& name, bool unlocked, bool claimed,
                                 QWidget* parent)
    : TapCard(parent), unlocked_(unlocked) {
  // The object name carries the state, and claimed counts only once the item is unlocked.
  setObjectName(unlocked ? (claimed ? "item_claimed" : "item_claimable") : "item_locked");
  setFixedSize(ITEM_WIDTH, ITEM_HEIGHT);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 12, 10, 10);
  layout->setSpacing(4);
  auto* icon = new QLabel(this);
  icon->setAlignment(Qt::AlignCenter);
  icon->setPixmap(lit_picture(assets, AchievementMenu::ICON, unlocked, ICON));
  // The icon and both labels let presses through, so that the card under them receives the whole
  // tap.
  icon->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* label = theme::plain_label(name, 24, unlocked, this, true,
                                   QStringLiteral("color: %1;").arg((unlocked ? theme::INK : theme::INK_SOFT).name()));
  label->setObjectName("item_name");
  label->setAlignment(Qt::AlignCenter);
  label->setFixedHeight(62);  // two lines, so every icon sits at the same height
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* status = theme::plain_label(status_text(unlocked, claimed), 22, !claimed, this, false,
                                    QStringLiteral("color: %1;").arg((claimed ? CLAIMED : CLAIMABLE).name()));
  status->setObjectName("item_status");
  status->setAlignment(Qt::AlignCenter);
  status->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Kept in the layout when empty, so locked and unlocked items line up.
  status->setFixedHeight(30);
  layout->addWidget(icon, 1);
  layout->addWidget(label);
  layout->addWidget(status);
}

// The frame and fill tell locked from unlocked; whether the reward was claimed shows in the status
// label alone.
void AchievementItem::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(unlocked_ ? theme::GOLD : theme::PAPER_EDGE, 3));
  p.setBrush(unlocked_ ? QColor(Qt::white) : LOCKED_ITEM);
  // The 3 px pen reaches 1.5 px outside its path, so an inset of 2 keeps the border from being cut
  // off at the widget's edge.
  p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 22, 22);
}

// --- the collection -------------------------------------------------------------------

AchievementMenuView::AchievementMenuView(ViewContext& ctx, AchievementMenu& model, QWidget* parent)
    : PopupView(parent), ctx_(ctx), model_(model) {
  auto* panel = new PopupPanel(this, theme::Glyph::Star);
  QFrame* card = panel->card();
  card_title(QStringLiteral("成就"), card, MENU_WIDTH);
  auto* close = card_close_button(card, MENU_WIDTH);
  connect(close, &QPushButton::clicked, this, [this] { model_.press("close"); });

  progress_ = theme::plain_label(QString(), 28, true, card);
  progress_->setObjectName("progress");
  progress_->setGeometry(PAD, 124, MENU_WIDTH - 2 * PAD, 44);
  bar_ = new QProgressBar(card);
  bar_->setObjectName("progress_bar");
  bar_->setProperty("bar", "mood");
  bar_->setTextVisible(false);
  bar_->setGeometry(PAD, 176, MENU_WIDTH - 2 * PAD, 24);

  auto* scroll = new QScrollArea(card);
  scroll->setObjectName("items");
  // The grid gets 1120 - 222 - 132 = 766 px. The claim button stands in the footer from 1012 to
  // 1100, leaving 20 px under it.
  constexpr int grid_top = 222, footer = 132;
  scroll->setGeometry(PAD - 12, grid_top, MENU_WIDTH - 2 * PAD + 24, MENU_HEIGHT - grid_top - footer);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  // Both scroll bars are hidden, so the list is moved by dragging on the viewport.
  QScroller::grabGesture(scroll->viewport(), QScroller::TouchGesture);
  grid_ = new QWidget;
  grid_->setObjectName("grid");
  // The layout must be in place before setWidget(), which also takes ownership of the grid.
  // rebuild() casts it back to QGridLayout, so its type must not change.
  new QGridLayout(grid_);
  scroll->setWidget(grid_);

  claim_all_ = new QPushButton(card);
  claim_all_->setObjectName(AchievementMenu::CLAIM_ALL);
  theme::set_role(claim_all_, "primary");
  claim_all_->setGeometry((MENU_WIDTH - 380) / 2, MENU_HEIGHT - footer + 24, 380, 88);
  connect(claim_all_, &QPushButton::clicked, this, [this] { model_.press(AchievementMenu::CLAIM_ALL); });

  // Sits a quarter of the badge's size below the centre, which makes up for the badge above the
  // card.
  panel->place_card(QRect((width() - MENU_WIDTH) / 2, (height() - MENU_HEIGHT) / 2 + PopupPanel::BADGE / 4,
                          MENU_WIDTH, MENU_HEIGHT));
  set_panel(panel);
  // Linked once the widgets that rebuild() touches exist. The link is a member, so it goes before
  // QWidget's destructor deletes those children.
  link_ = std::make_unique<ModelLink>(model_, [this] { rebuild(); });
  rebuild();
  play_entrance(panel);
}

// Defined here because the header only declares ModelLink, and unique_ptr needs the complete type
// to delete it.
AchievementMenuView::~AchievementMenuView() = default;

void AchievementMenuView::rebuild() {
  progress_->setText(qs(model_.progress_text()));
  const auto& items = model_.items();
  // A range of 0 to 0 would turn the bar into a busy indicator, so an empty collection gets 0 to
  // 1. The range comes before the value, since QProgressBar ignores a value outside its range.
  bar_->setRange(0, std::max<int>(1, static_cast<int>(items.size())));
  bar_->setValue(model_.unlocked_count());
  claim_all_->setText(qs(model_.claim_all_text()));

  auto* layout = static_cast<QGridLayout*>(grid_->layout());
  // takeAt() only detaches an entry, so the item widget and its layout entry are both deleted by
  // hand. The loop ends when the layout is empty.
  while (QLayoutItem* old = layout->takeAt(0)) {
    delete old->widget();
    delete old;
  }
  layout->setContentsMargins(12, 8, 12, 8);
  layout->setHorizontalSpacing(14);
  layout->setVerticalSpacing(16);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    auto* view = new AchievementItem(ctx_.assets, qs(item.name), item.unlocked, item.claimed, grid_);
    // Fills row by row: index 4 goes to row 1, column 1.
    layout->addWidget(view, static_cast<int>(i) / COLUMNS, static_cast<int>(i) % COLUMNS);
    // Captured by value, because the queued press runs later, when the model's list may have
    // changed.
    const std::string control = AchievementMenu::ITEM_PREFIX + item.id;
    // The tap may rebuild the grid, which frees this item: press after it
    // has returned to the event loop.
    connect(view, &TapCard::tapped, this, [this, control] { model_.press(control); }, Qt::QueuedConnection);
  }
  // QGridLayout keeps its rows and their stretch after being emptied. Without this reset, the
  // stretch set for 3 items would still pull row 1 apart once there are 7.
  for (int r = 0; r < layout->rowCount(); ++r) layout->setRowStretch(r, 0);
  // The empty row below the last item takes the spare height and keeps the items at the top. Seven
  // items give (7 + 2) / 3 = 3, just under rows 0 to 2; six give 2.
  layout->setRowStretch(static_cast<int>((items.size() + COLUMNS - 1) / COLUMNS), 1);
}

bool AchievementMenuView::dismiss() {
  model_.press("close");
  return true;
}

// --- one achievement ---------------------------------------------------------------------

AchievementPopupView::AchievementPopupView(ViewContext& ctx, AchievementPopup& model, QWidget* parent)
    : PopupView(parent), model_(model) {
  auto* panel = new PopupPanel(this);
  QFrame* card = panel->card();
  auto* close = card_close_button(card, DETAIL_WIDTH);
  connect(close, &QPushButton::clicked, this, [this] { model_.press("close"); });

  auto* icon = new QLabel(card);
  icon->setObjectName("icon");
  icon->setAlignment(Qt::AlignCenter);
  icon->setPixmap(lit_picture(ctx.assets, AchievementMenu::ICON, model.unlocked(), 180));
  icon->setGeometry(0, 60, DETAIL_WIDTH, 190);
  auto* name = theme::plain_label(qs(model.title()), 40, true, card);
  name->setObjectName("name");
  name->setAlignment(Qt::AlignCenter);
  name->setGeometry(PAD, 262, DETAIL_WIDTH - 2 * PAD, 64);

  auto* text = theme::plain_label(qs(model.text()), 28, false, card, true,
                                  model.unlocked() ? QString() : QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  text->setObjectName("text");
  text->setAlignment(Qt::AlignCenter);
  text->setGeometry(PAD + 10, 344, DETAIL_WIDTH - 2 * PAD - 20, 220);

  // The colours mean something else here than in the grid: CLAIMED marks an achievement that is
  // still locked, and CLAIMABLE one that is unlocked, claimed or not.
  const QColor status_colour = model.unlocked() ? CLAIMABLE : CLAIMED;
  auto* status = theme::plain_label(qs(model.status()), 30, true, card, false,
                                    QStringLiteral("color: %1;").arg(status_colour.name()));
  status->setObjectName("status");
  status->setAlignment(Qt::AlignCenter);
  status->setGeometry(PAD, 600, DETAIL_WIDTH - 2 * PAD, 56);

  panel->place_card(QRect((width() - DETAIL_WIDTH) / 2, (height() - DETAIL_HEIGHT) / 2, DETAIL_WIDTH, DETAIL_HEIGHT));
  set_panel(panel);
  play_entrance(panel);
}

bool AchievementPopupView::dismiss() {
  model_.press("close");
  return true;
}

// --- the notice of an unlock -----------------------------------------------------------------

AchievementNoticeView::AchievementNoticeView(ViewContext& ctx, AchievementUnlockNotification& model, QWidget* parent)
    : QWidget(parent), text_(qs(model.text())), icon_(ctx.assets.pixmap(model.icon_path())) {
  setObjectName(AchievementUnlockNotification::NAME);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Rows are 112 + 14 = 126 px apart, so row 0 starts at 118 and row 2 at 370. The row is read
  // once, so a notice stays in its place.
  setGeometry((parent->width() - WIDTH) / 2, TOP + model.row() * (HEIGHT + GAP), WIDTH, HEIGHT);

  // Fades in, holds and fades out in sequence. opacity_ starts at 0, so the notice is invisible
  // until the first step, and each fade begins at the value where the step before it ended.
  auto* life = new QSequentialAnimationGroup(this);
  auto* in = new QPropertyAnimation(this, "opacity", life);
  in->setDuration(int(AchievementUnlockNotification::FADE_IN * 1000));
  in->setStartValue(0.0);
  in->setEndValue(1.0);
  life->addAnimation(in);
  life->addAnimation(new QPauseAnimation(int(AchievementUnlockNotification::HOLD * 1000), life));
  auto* out = new QPropertyAnimation(this, "opacity", life);
  out->setDuration(int(AchievementUnlockNotification::FADE_OUT * 1000));
  out->setStartValue(1.0);
  out->setEndValue(0.0);
  life->addAnimation(out);
  life->start(QAbstractAnimation::DeleteWhenStopped);
}

void AchievementNoticeView::setOpacity(qreal value) {
  opacity_ = value;
  update();
}

// Painted with its own alpha: the notice sits over whatever the screen shows.
void AchievementNoticeView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setOpacity(opacity_);
  p.setPen(QPen(theme::GOLD, 4));
  p.setBrush(theme::TIP_BACK);
  const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
  // The box is 112 - 4 = 108 px high and the radius 54, exactly half, which makes the ends full
  // half circles.
  p.drawRoundedRect(box, HEIGHT / 2.0 - 2, HEIGHT / 2.0 - 2);
  constexpr int icon_size = 76, margin = 20;
  const QRect icon_box(margin + 8, (HEIGHT - icon_size) / 2, icon_size, icon_size);
  // Without a picture its space stays blank and the text keeps its position.
  if (!icon_.isNull())
    p.drawPixmap(icon_box, icon_.scaled(icon_size, icon_size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  p.setPen(Qt::white);
  p.setFont(theme::font(30, true));
  // The icon covers x 28 to 103, as QRect::right() is the last pixel inside. The text starts at
  // 123 and gets 600 - 103 - 40 - 12 = 445 px, clear of the round end.
  const QRect text_box(icon_box.right() + margin, 0, WIDTH - icon_box.right() - 2 * margin - 12, HEIGHT);
  // The font is set before this, because the painter's metrics decide where a long text is cut and
  // given an ellipsis.
  p.drawText(text_box, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
             p.fontMetrics().elidedText(text_, Qt::ElideRight, text_box.width()));
}

}  // namespace veltrano::ui
