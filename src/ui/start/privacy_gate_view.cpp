/*
 * Lays out the consent card at fixed coordinates and passes the pressed button's control name to
 * the model, which decides what follows. The texts are constants of the model's class, so the view
 * is filled once in the constructor and has no refresh step.
 */
#include "ui/start/privacy_gate_view.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "game/start/privacy_gate.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/view_registry.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {

constexpr int WIDTH = 720, HEIGHT = 1280;
// The card's width follows from equal side margins, 720 - 2 * 70 = 580, so changing CARD_X keeps
// it centred.
constexpr int CARD_X = 70, CARD_Y = 260, CARD_W = WIDTH - 2 * CARD_X, CARD_H = 760, PAD = 44;

}  // namespace

PrivacyGateView::PrivacyGateView(ViewContext&, PrivacyGate& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName(PrivacyGate::NAME);
  setGeometry(0, 0, WIDTH, HEIGHT);

  auto* card = new QFrame(this);
  card->setObjectName("privacy_card");
  card->setProperty("panel", "card");
  card->setGeometry(CARD_X, CARD_Y, CARD_W, CARD_H);

  auto* title = theme::plain_label(qs(PrivacyGate::TITLE), 44, true, card);
  title->setObjectName("privacy_title");
  title->setAlignment(Qt::AlignCenter);
  title->setGeometry(PAD, 40, CARD_W - 2 * PAD, 64);

  auto* text = theme::plain_label(qs(PrivacyGate::TEXT), 28, false, card, /*wrap=*/true);
  text->setObjectName("privacy_text");
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text->setGeometry(PAD, 140, CARD_W - 2 * PAD, 380);

  struct Face {
    const char* control;
    const char* caption;
    const char* role;
    int y;
  };
  // The text above ends at 140 + 380 = 520. The buttons are 88 high, so the first spans 540 to 628
  // and the second 650 to 738, inside the card's 760.
  for (const Face& face : {Face{PrivacyGate::ACCEPT, PrivacyGate::ACCEPT_CAPTION, "primary", 540},
                           Face{PrivacyGate::DECLINE, PrivacyGate::DECLINE_CAPTION, "ghost", 650}}) {
    auto* button = new QPushButton(qs(face.caption), card);
    button->setObjectName(face.control);
    theme::set_role(button, face.role);
    button->setGeometry(PAD + 40, face.y, CARD_W - 2 * PAD - 80, 88);
    // Copied into the handler, because face is gone once the loop ends.
    const std::string control = face.control;
    connect(button, &QPushButton::clicked, this, [this, control] { model_.press(control); });
  }
}

void PrivacyGateView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  theme::paint_sky(p, rect(), {{90, 140, 60, theme::GOLD}, {640, 1130, 90, theme::SEA}, {600, 190, 36, theme::CORAL}});
}

}  // namespace veltrano::ui
