/*
 * Builds the shop popup: one card per item in a scrolling list, with buy buttons that are
 * refreshed from the model. The cards are made once in the constructor, so a model change updates
 * button texts and enabled states, not names, prices or the number of cards. The two sides are
 * matched by position: make_card appends each buy button to buttons_, and refresh_buttons asks the
 * model for the button of the same index. A click presses the buy prefix plus that index.
 */
#include "ui/meta/shop_view.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

#include "game/meta/shop_screen.h"
#include "ui/framework/model_link.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/card_header.h"
#include "ui/widgets/popup_panel.h"

namespace veltrano::ui {

void register_shop_view(ViewRegistry& views) { views.add_view<ShopScreen, ShopView>(ShopScreen::NAME); }

namespace {

constexpr int SHOP_WIDTH = 660, SHOP_HEIGHT = 1120, PAD = 36;
constexpr int CARD_HEIGHT = 204, BUTTON_WIDTH = 190;

}  // namespace

ShopView::ShopView(ViewContext&, ShopScreen& model, QWidget* parent) : PopupView(parent), model_(model) {
  auto* panel = new PopupPanel(this, theme::Glyph::Coin);
  QFrame* card = panel->card();
  card_title(QStringLiteral("商城"), card, SHOP_WIDTH);
  auto* close = card_close_button(card, SHOP_WIDTH);
  connect(close, &QPushButton::clicked, this, [this] { model_.press("close"); });

  auto* scroll = new QScrollArea(card);
  scroll->setObjectName("cards");
  constexpr int top = 128;
  // The area starts 12 pixels left of PAD and is 24 wider; the list's side margins of 12 take that
  // back, so cards begin at 24 + 12 = 36.
  scroll->setGeometry(PAD - 12, top, SHOP_WIDTH - 2 * PAD + 24, SHOP_HEIGHT - top - PAD);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  // Both scroll bars are off, so the touch gesture is set up to move the list.
  QScroller::grabGesture(scroll->viewport(), QScroller::TouchGesture);
  auto* list = new QWidget;
  auto* layout = new QVBoxLayout(list);
  layout->setContentsMargins(12, 4, 12, 12);
  layout->setSpacing(14);
  for (std::size_t i = 0; i < model_.items().size(); ++i) layout->addWidget(make_card(i, list));
  if (model_.items().empty()) {
    auto* empty = theme::plain_label(QStringLiteral("暂无商品"), 28, false, list, false,
                                     QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
    empty->setAlignment(Qt::AlignCenter);
    layout->addWidget(empty);
  }
  // The list is stretched to the viewport, so this takes up the spare height below a short list of
  // cards.
  layout->addStretch(1);
  scroll->setWidget(list);

  panel->place_card(QRect((width() - SHOP_WIDTH) / 2, (height() - SHOP_HEIGHT) / 2 + PopupPanel::BADGE / 4,
                          SHOP_WIDTH, SHOP_HEIGHT));
  set_panel(panel);
  // buttons_ is complete by now; the buttons have no caption until the first refresh_buttons.
  link_ = std::make_unique<ModelLink>(model_, [this] { refresh_buttons(); });
  refresh_buttons();
  play_entrance(panel);
}

ShopView::~ShopView() = default;

QWidget* ShopView::make_card(std::size_t index, QWidget* parent) {
  const Value& item = *model_.items()[index];
  auto* card = new QFrame(parent);
  card->setObjectName("shop_item");
  card->setProperty("panel", "soft");
  card->setFixedHeight(CARD_HEIGHT);
  const int text_width = SHOP_WIDTH - 2 * PAD - BUTTON_WIDTH - 64;
  auto* name = theme::plain_label(qs(get_str(item, "name")), 30, true, card);
  name->setObjectName("name");
  name->setGeometry(22, 14, text_width, 42);
  auto* description = theme::plain_label(qs(get_str(item, "description")), 22, false, card, true,
                                         QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  description->setObjectName("description");
  description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  description->setGeometry(22, 60, text_width, 96);
  auto* price = theme::plain_label(qs(ShopScreen::price_text(item)), 24, true, card, false,
                                   QStringLiteral("color: %1;").arg(theme::CORAL_DARK.name()));
  price->setObjectName("price");
  price->setGeometry(22, CARD_HEIGHT - 46, text_width, 34);
  auto* buy = new QPushButton(card);
  buy->setObjectName("buy");
  theme::set_role(buy, "primary");
  // The card is 588 wide, so the button runs from 378 to 568, and the 334-pixel texts, which start
  // at 22, end at 356.
  buy->setGeometry(SHOP_WIDTH - 2 * PAD - BUTTON_WIDTH - 20, (CARD_HEIGHT - 76) / 2, BUTTON_WIDTH, 76);
  const std::string control = ShopScreen::BUY_PREFIX + std::to_string(index);
  connect(buy, &QPushButton::clicked, this, [this, control] { model_.press(control); });
  buttons_.push_back(buy);
  return card;
}

void ShopView::refresh_buttons() {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const ShopScreen::Button state = model_.button(i);
    buttons_[i]->setText(qs(state.text));
    buttons_[i]->setEnabled(state.enabled);
    // The long refusal needs a smaller face to fit the button.
    const bool long_text = buttons_[i]->text().size() > 4;
    // The size counts UTF-16 units: a text of four keeps 28, one of five drops to 22. The test
    // reads the button, so the text must be set first.
    theme::set_font(buttons_[i], long_text ? 22 : 28, true);
  }
}

bool ShopView::dismiss() {
  model_.press("close");
  return true;
}

}  // namespace veltrano::ui
