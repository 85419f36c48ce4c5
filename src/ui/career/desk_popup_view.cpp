/*
 * Gives the desk popups their common frame: a centred card with heading and close button, plus
 * helpers for scrolling lists and empty notes. A derived view builds its widgets on card() and
 * then calls enter, which fills them, links them to the model and plays the entrance. Close
 * button, dismiss and backdrop all send "close" to the model and leave the closing to it.
 */
#include "ui/career/desk_popup_view.h"

#include <QLabel>
#include <QLayoutItem>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

#include "engine/ui_model.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/card_header.h"
#include "ui/widgets/popup_panel.h"

namespace veltrano::ui {

namespace {
const QColor NOTE{0x9a, 0x93, 0xa4};
}

DeskPopupView::DeskPopupView(QWidget* parent, engine::PopupModel& model, QSize card_size, const QString& heading,
                             Backdrop backdrop)
    : PopupView(parent), model_(model), backdrop_(backdrop) {
  panel_ = new PopupPanel(this);
  QFrame* card = panel_->card();

  card_title(heading, card, card_size.width(), 36)->setObjectName("heading");
  close_ = card_close_button(card, card_size.width());
  connect(close_, &QPushButton::clicked, this, [this] { model_.press("close"); });

  panel_->place_card(QRect((width() - card_size.width()) / 2, (height() - card_size.height()) / 2,
                           card_size.width(), card_size.height()));
  set_panel(panel_);
}

QFrame* DeskPopupView::card() const { return panel_->card(); }

// Call this at the end of a derived constructor, since refresh runs immediately. The first call
// comes before the move, which leaves the local function unusable, and before the entrance, so the
// card comes in already filled.
void DeskPopupView::enter(std::function<void()> refresh) {
  refresh();
  link_ = std::make_unique<ModelLink>(model_, std::move(refresh));
  play_entrance(panel_);
}

bool DeskPopupView::dismiss() {
  model_.press("close");
  return true;
}

void DeskPopupView::on_pressed(bool on_panel) {
  // A press on the card is ignored here, and one beside it counts only for popups created with
  // Backdrop::Closes.
  if (!on_panel && backdrop_ == Backdrop::Closes) model_.press("close");
}

// Returns the layout to add rows to. The scroll area takes ownership of the content widget, and
// the content owns the layout.
QVBoxLayout* DeskPopupView::scroll_list(const QRect& area, const char* name) {
  auto* scroll = new QScrollArea(card());
  scroll->setObjectName(name);
  scroll->setGeometry(area);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // Both scroll bars are off, so touch dragging is enabled on the viewport.
  QScroller::grabGesture(scroll->viewport(), QScroller::TouchGesture);
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(14);
  layout->setAlignment(Qt::AlignTop);
  scroll->setWidget(content);
  return layout;
}

// takeAt hands over the layout item but not its widget, so the two are released separately; the
// loop ends when the list is empty.
void DeskPopupView::clear(QVBoxLayout* list) {
  while (QLayoutItem* item = list->takeAt(0)) {
    // A row may be the one whose button is being pressed: hidden now, freed later.
    if (QWidget* w = item->widget()) {
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
}

QLabel* DeskPopupView::empty_note(const QRect& area, const QString& text) {
  auto* note = new QLabel(text, card());
  note->setObjectName("empty_note");
  note->setTextFormat(Qt::PlainText);
  note->setAlignment(Qt::AlignCenter);
  note->setFont(theme::font(28));
  note->setStyleSheet(QStringLiteral("color: %1;").arg(NOTE.name()));
  note->setGeometry(area);
  // Lets presses reach whatever lies under the note.
  note->setAttribute(Qt::WA_TransparentForMouseEvents);
  return note;
}

}  // namespace veltrano::ui
