/*
 * Stacks one wrapped label per line of the model, sizes the card from their summed heights, and
 * sends presses and dismissal to the model as "close".
 */
#include "ui/messages/tips_panel_view.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "game/messages/tips_panel.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/popup_panel.h"

namespace veltrano::ui {

void register_tips_panel_view(ViewRegistry& views) { views.add_view<TipsPanel, TipsPanelView>(TipsPanel::NAME); }

TipsPanelView::TipsPanelView(ViewContext&, TipsPanel& model, QWidget* parent) : PopupView(parent), model_(model) {
  constexpr int pad = 48;
  auto* panel = new PopupPanel(this, theme::Glyph::Bell);
  QFrame* card = panel->card();
  auto* list = new QWidget(card);
  auto* layout = new QVBoxLayout(list);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  int height = 0;
  for (const std::string& line : model.lines()) {
    auto* label = theme::plain_label(qs(line), 28, false, list, true);
    label->setObjectName("tip");
    label->setFixedWidth(TEXT_WIDTH);
    // The height is fixed so that the layout and the running sum agree: lines of 40 and 80 px give
    // 40 + 10 + 80 + 10 = 140.
    label->setFixedHeight(label->heightForWidth(TEXT_WIDTH));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(label);
    layout->addSpacing(LINE_GAP);
    height += label->height() + LINE_GAP;
  }
  // The badge hangs over the top edge: the lines start below it.
  const int top = pad + PopupPanel::BADGE / 4;
  list->setGeometry(pad, top, TEXT_WIDTH, height);
  // Without lines the card keeps just its top and bottom padding.
  const int card_height = height + top + pad;
  panel->place_card(QRect((width() - PANEL_WIDTH) / 2, (this->height() - card_height) / 2, PANEL_WIDTH, card_height));
  set_panel(panel);
  play_entrance(panel);
}

// Replaces PopupView's own press handling. The button is not checked, and accepting the event
// keeps it from reaching the widgets behind.
void TipsPanelView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  model_.press("close");
}

bool TipsPanelView::dismiss() {
  model_.press("close");
  return true;
}

}  // namespace veltrano::ui
