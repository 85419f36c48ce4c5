/*
 * Shows the elite-point counter button and the explanation popup, and turns clicks into presses on
 * their models. Neither widget keeps game state: a click, dismiss or confirm goes to the model
 * under a control name, and the counter's caption comes in through set_text. The registration call
 * pairs the popup's model type with its view under the model's NAME.
 */
#include "ui/meta/elite_points_views.h"

#include <QLabel>

#include "game/meta/elite_points.h"
#include "game/meta/elite_points_popup.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/card_header.h"
#include "ui/widgets/popup_panel.h"

namespace veltrano::ui {

void register_elite_points_views(ViewRegistry& views) {
  views.add_view<ElitePointsPopup, ElitePointsPopupView>(ElitePointsPopup::NAME);
}

EliteCounterButton::EliteCounterButton(engine::UiModel& screen, QWidget* parent) : QPushButton(parent) {
  setObjectName(EliteCounter::CONTROL);
  theme::set_role(this, "ghost");
  setIcon(theme::icon(theme::Glyph::Star, theme::GOLD, 48));
  setIconSize(QSize(30, 30));
  setFont(theme::font(26, true));
  // The lambda holds a reference to screen, not a copy, so the model must outlive this button.
  // Press gets the same name that the widget carries as its object name.
  connect(this, &QPushButton::clicked, this, [&screen] { screen.press(EliteCounter::CONTROL); });
}

void EliteCounterButton::set_text(const std::string& text) { setText(qs(text)); }

namespace {
constexpr int WIDTH = 560, HEIGHT = 470, PAD = 48;
}

ElitePointsPopupView::ElitePointsPopupView(ViewContext&, ElitePointsPopup& model, QWidget* parent)
    : PopupView(parent), model_(model) {
  auto* panel = new PopupPanel(this, theme::Glyph::Star);
  QFrame* card = panel->card();
  card_title(qs(ElitePointsPopup::TITLE), card, WIDTH);
  auto* close = card_close_button(card, WIDTH);
  connect(close, &QPushButton::clicked, this, [this] { model_.press(ElitePointsPopup::CLOSE); });

  auto* text = theme::plain_label(qs(ElitePointsPopup::explanation()), 26, false, card, true);
  text->setObjectName("text");
  text->setAlignment(Qt::AlignCenter);
  text->setGeometry(PAD, 130, WIDTH - 2 * PAD, 170);

  auto* ad = new QPushButton(qs(ElitePointsPopup::AD_CAPTION), card);
  ad->setObjectName(ElitePointsPopup::AD);
  theme::set_role(ad, "primary");
  // The button spans x 88 to 472 and y 326 to 416, which leaves 26 pixels below the text that ends
  // at 300.
  ad->setGeometry(PAD + 40, HEIGHT - PAD - 96, WIDTH - 2 * PAD - 80, 90);
  connect(ad, &QPushButton::clicked, this, [this] { model_.press(ElitePointsPopup::AD); });

  panel->place_card(QRect((width() - WIDTH) / 2, (height() - HEIGHT) / 2, WIDTH, HEIGHT));
  set_panel(panel);
  play_entrance(panel);
}

bool ElitePointsPopupView::dismiss() {
  model_.press(ElitePointsPopup::CLOSE);
  return true;
}

bool ElitePointsPopupView::confirm() {
  model_.press(ElitePointsPopup::AD);
  return true;
}

}  // namespace veltrano::ui
