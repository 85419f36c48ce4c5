/*
 * Draws the life-philosophy panel and the popup for one option. The panel view builds its fixed
 * frame once, then rebuild fills the total and the option rows from the model, first by a direct
 * call and later through the ModelLink callback. Tapping an item presses the prefixed option id on
 * the model; the panel does not open the detail view itself. The detail view reads its model once
 * in its constructor and passes its button presses back as control names.
 */
#include "ui/meta/life_philosophy_views.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/meta/life_philosophy_view.h"
#include "ui/framework/asset_locator.h"
#include "ui/framework/model_link.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/card_header.h"
#include "ui/widgets/popup_panel.h"

namespace veltrano::ui {

void register_life_philosophy_views(ViewRegistry& views) {
  views.add_view<LifePhilosophyView, LifePhilosophyPanelView>(LifePhilosophyView::NAME);
  views.add_view<LifePhilosophyDetailPopup, LifePhilosophyDetailView>(LifePhilosophyDetailPopup::NAME);
}

namespace {

constexpr int VIEW_WIDTH = 660, VIEW_HEIGHT = 1120, PAD = 36;
constexpr int ITEM_WIDTH = 270, ITEM_HEIGHT = 150, ICON = 84;
constexpr int DETAIL_WIDTH = 580, DETAIL_HEIGHT = 760;

// Maps an item's look to a painting opacity; looks without a case of their own get 1.0, which
// paintEvent also reads as the sign for the gold border.
qreal strength_of(LifePhilosophyView::Look look) {
  switch (look) {
    case LifePhilosophyView::Look::Closed: return 0.6;
    case LifePhilosophyView::Look::NotChosen: return 0.3;
    default: return 1.0;
  }
}

}  // namespace

// --- an option ---------------------------------------------------------------------------

PhilosophyItem::PhilosophyItem(const QPixmap& icon, const QString& name, qreal strength, QWidget* parent)
    : TapCard(parent),
      icon_(icon.isNull() ? icon : icon.scaled(ICON, ICON, Qt::KeepAspectRatio, Qt::SmoothTransformation)),
      name_(name),
      strength_(strength) {
  setFixedSize(ITEM_WIDTH, ITEM_HEIGHT);
  setCursor(Qt::PointingHandCursor);
}

void PhilosophyItem::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Painter opacity applies to what is drawn after it, so it is set before the card, the icon and
  // the name.
  p.setOpacity(strength_);
  p.setPen(QPen(strength_ < 1.0 ? theme::PAPER_EDGE : theme::GOLD, 3));
  p.setBrush(Qt::white);
  // Half of the 3-pixel pen lies outside the path, so the 2-pixel inset keeps those 1.5 pixels of
  // border inside the widget.
  p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 22, 22);
  int text_left = 20;
  if (!icon_.isNull()) {
    p.drawPixmap(18, (ITEM_HEIGHT - icon_.height()) / 2, icon_);
    // The text starts after the full icon slot even if the scaled picture is narrower: 18 + 84 +
    // 14 = 116, leaving 270 - 116 - 12 = 142 pixels for the name. Without an icon it has 238.
    text_left = 18 + ICON + 14;
  }
  p.setPen(theme::INK);
  const QRect text_box(text_left, 0, ITEM_WIDTH - text_left - 12, ITEM_HEIGHT);
  p.setFont(theme::fitted_font(30, true, name_, text_box.size()));
  p.drawText(text_box,
             (icon_.isNull() ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, name_);
}

// --- the four groups ------------------------------------------------------------------------

LifePhilosophyPanelView::LifePhilosophyPanelView(ViewContext& ctx, LifePhilosophyView& model, QWidget* parent)
    : PopupView(parent), ctx_(ctx), model_(model) {
  auto* panel = new PopupPanel(this, theme::Glyph::Star);
  QFrame* card = panel->card();
  card_title(QStringLiteral("人生观"), card, VIEW_WIDTH);
  auto* close = card_close_button(card, VIEW_WIDTH);
  connect(close, &QPushButton::clicked, this, [this] { model_.press("close"); });

  total_ = theme::plain_label(QString(), 28, true, card);
  total_->setObjectName("total");
  total_->setAlignment(Qt::AlignCenter);
  total_->setGeometry(PAD, 120, VIEW_WIDTH - 2 * PAD, 44);

  rows_ = new QWidget(card);
  rows_->setObjectName("rows");
  rows_->setGeometry(PAD, 180, VIEW_WIDTH - 2 * PAD, VIEW_HEIGHT - 180 - PAD);
  auto* layout = new QVBoxLayout(rows_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(10);

  panel->place_card(QRect((width() - VIEW_WIDTH) / 2, (height() - VIEW_HEIGHT) / 2 + PopupPanel::BADGE / 4,
                          VIEW_WIDTH, VIEW_HEIGHT));
  set_panel(panel);
  // The callback touches total_ and rows_, so the link is made after both exist; the direct
  // rebuild then supplies the first contents.
  link_ = std::make_unique<ModelLink>(model_, [this] { rebuild(); });
  rebuild();
  play_entrance(panel);
}

// Defined here, where ModelLink is a complete type, because unique_ptr needs that to delete it;
// the header has just a forward declaration.
LifePhilosophyPanelView::~LifePhilosophyPanelView() = default;

void LifePhilosophyPanelView::rebuild() {
  total_->setText(qs(model_.total_text()));
  auto* layout = static_cast<QVBoxLayout*>(rows_->layout());
  // takeAt hands over the layout item but leaves its widget alive, so both are deleted. The
  // trailing stretch has no widget, and deleting its null pointer does nothing.
  while (QLayoutItem* old = layout->takeAt(0)) {
    delete old->widget();
    delete old;
  }
  for (const auto& row : model_.rows()) {
    auto* group = new QWidget(rows_);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(8);
    auto* header = theme::plain_label(qs(row.header), 26, true, group, false,
                                      QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
    header->setObjectName("group_header");
    grid->addWidget(header, 0, 0, 1, 2);
    for (std::size_t i = 0; i < row.items.size(); ++i) {
      const auto& item = row.items[i];
      const QPixmap icon = item.icon.empty() ? QPixmap() : ctx_.assets.pixmap(item.icon);
      auto* view = new PhilosophyItem(icon, qs(item.name), strength_of(item.look), group);
      view->setObjectName(qs(item.id));
      // Row 0 holds the header across both columns, so items go in row 1 by index. Two items need
      // 270 + 20 + 270 = 560 of the 588 pixels in rows_.
      grid->addWidget(view, 1, static_cast<int>(i), Qt::AlignCenter);
      // A copy per item, since the lambda outlives both the loop and the row data.
      const std::string control = LifePhilosophyView::OPTION_PREFIX + item.id;
      connect(view, &TapCard::tapped, this, [this, control] { model_.press(control); });
    }
    layout->addWidget(group);
  }
  layout->addStretch(1);
}

bool LifePhilosophyPanelView::dismiss() {
  model_.press("close");
  return true;
}

// --- one option ------------------------------------------------------------------------------

LifePhilosophyDetailView::LifePhilosophyDetailView(ViewContext&, LifePhilosophyDetailPopup& model, QWidget* parent)
    : PopupView(parent), model_(model) {
  auto* panel = new PopupPanel(this, theme::Glyph::Star);
  QFrame* card = panel->card();
  card_title(qs(model.title()), card, DETAIL_WIDTH, 60);
  auto* close = card_close_button(card, DETAIL_WIDTH);
  connect(close, &QPushButton::clicked, this, [this] { model_.press("close"); });

  auto* desc = theme::plain_label(qs(model.text()), 28, false, card, true);
  desc->setObjectName("desc");
  desc->setGeometry(PAD + 10, 150, DETAIL_WIDTH - 2 * PAD - 20, 260);
  desc->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* effect = new QFrame(card);
  effect->setProperty("panel", "soft");
  effect->setGeometry(PAD, 430, DETAIL_WIDTH - 2 * PAD, 150);
  auto* effect_text = theme::plain_label(qs(model.effect_text()), 28, true, effect, true);
  effect_text->setObjectName("effect");
  // The frame's geometry is set first because the label's size comes from it: 508 - 48 = 460 by
  // 150 - 32 = 118.
  effect_text->setGeometry(24, 16, effect->width() - 48, effect->height() - 32);

  auto* action = new QPushButton(qs(model.button_text()), card);
  action->setObjectName(LifePhilosophyDetailPopup::ACTIVATE);
  theme::set_role(action, "primary");
  action->setEnabled(model.button_enabled());
  action->setGeometry((DETAIL_WIDTH - 320) / 2, DETAIL_HEIGHT - 140, 320, 88);
  connect(action, &QPushButton::clicked, this, [this] { model_.press(LifePhilosophyDetailPopup::ACTIVATE); });

  panel->place_card(QRect((width() - DETAIL_WIDTH) / 2, (height() - DETAIL_HEIGHT) / 2, DETAIL_WIDTH, DETAIL_HEIGHT));
  set_panel(panel);
  play_entrance(panel);
}

bool LifePhilosophyDetailView::dismiss() {
  model_.press("close");
  return true;
}

// Reports what press returned, whereas dismiss returns true whatever press gave.
bool LifePhilosophyDetailView::confirm() { return model_.press(LifePhilosophyDetailPopup::ACTIVATE); }

}  // namespace veltrano::ui
