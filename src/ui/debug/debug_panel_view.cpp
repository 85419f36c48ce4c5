/*
 * Turns the controls a debug model offers into a grid of buttons on a card. Each button presses
 * the control of its name on the model, and both the close button and dismiss press "close".
 */
#include "ui/debug/debug_panel_view.h"

#include <QPushButton>

#include "game/debug/debug_panel.h"
#include "ui/framework/qt_text.h"
#include "ui/widgets/card_header.h"
#include "ui/widgets/popup_panel.h"

namespace veltrano::ui {

void register_debug_views(ViewRegistry& views) { views.add_view<DebugPanel, DebugPanelView>(DebugPanel::NAME); }

namespace {

constexpr int WIDTH = 640, HEIGHT = 540, PAD = 36, COLUMNS = 3, GAP = 16, BUTTON_H = 110, TOP = 140;

}  // namespace

DebugPanelView::DebugPanelView(ViewContext&, DebugPanel& model, QWidget* parent) : PopupView(parent), model_(model) {
  auto* panel = new PopupPanel(this);
  QFrame* card = panel->card();
  card_title(qs(DebugPanel::TITLE), card, WIDTH);
  auto* close = card_close_button(card, WIDTH);
  connect(close, &QPushButton::clicked, this, [this] { model_.press("close"); });

  // Three columns and two gaps share 640 - 72 = 568, so a button is (568 - 32) / 3 = 178 wide,
  // rounded down.
  const int button_w = (WIDTH - 2 * PAD - (COLUMNS - 1) * GAP) / COLUMNS;
  int index = 0;
  for (const engine::ShownControl& face : model.shown_controls()) {
    // Skipped before index is raised, so the grid gets no hole.
    if (face.name == "close") continue;  // the card's ×
    auto* button = new QPushButton(qs(face.label), card);
    // The main screen underneath has widgets of the same names.
    button->setObjectName(QStringLiteral("debug_") + qs(face.name));
    theme::set_role(button, "secondary");
    const int column = index % COLUMNS, row = index / COLUMNS;
    // Index 4 falls in column 1, row 1, at x 230 and y 266. Three rows end at 502 of the card's
    // 540, so nine buttons fit.
    button->setGeometry(PAD + column * (button_w + GAP), TOP + row * (BUTTON_H + GAP), button_w, BUTTON_H);
    // A copy, because the button can be pressed long after the loop's reference has gone.
    const std::string control = face.name;
    connect(button, &QPushButton::clicked, this, [this, control] { model_.press(control); });
    ++index;
  }

  panel->place_card(QRect((width() - WIDTH) / 2, (height() - HEIGHT) / 2, WIDTH, HEIGHT));
  set_panel(panel);
  play_entrance(panel);
}

bool DebugPanelView::dismiss() { return model_.press("close"); }

}  // namespace veltrano::ui
