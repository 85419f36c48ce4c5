/*
 * Turns each message model into a widget: a constructor reads the text, measures it wrapped at a
 * fixed width, and derives the box size and position from that. The three PopupView classes put
 * their content on a PopupPanel card, place the card and hand it over with set_panel(). Presses,
 * clicks and the dismiss() and confirm() calls go back to the model as calls, so what an answer
 * means is decided there. The floating tip is a plain QWidget that takes no input and runs its own
 * timed fade.
 */
#include "ui/messages/message_views.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QSequentialAnimationGroup>

#include "game/messages/tips_manager.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/rich_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/popup_panel.h"

namespace veltrano::ui {

void register_message_views(ViewRegistry& views) {
  views.add_view<FloatTip, FloatTipView>(FloatTip::NAME);
  views.add_view<SimpleMessage, SimpleMessageView>(SimpleMessage::NAME);
  views.add_view<PopTips, PopTipsView>(PopTips::NAME);
  views.add_view<EvaluationPopup, EvaluationPopupView>(EvaluationPopup::NAME);
}

namespace {

// The caller must fix the label's width before asking heightForWidth(), because the text wraps.
// Plain text format shows markup characters in a message literally. With a null parent the caller
// must pass the label to an owner.
QLabel* message_label(const QString& text, QWidget* parent) {
  auto* label = new QLabel(keep_changes_whole(text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(theme::font(28));
  return label;
}

int centred_x(int width, const QWidget* parent) { return (parent->width() - width) / 2; }

}  // namespace

// --- floating tip ----------------------------------------------------------------

FloatTipView::FloatTipView(ViewContext&, FloatTip& model, QWidget* parent)
    : QWidget(parent), text_(qs(model.text())) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  // Set before measuring: the metrics below and the painter in paintEvent() both take the widget's
  // font, so the measured lines match the drawn ones.
  setFont(theme::font(28, true));
  // One line when it fits, wrapped within MAX_WIDTH when it does not.
  const QFontMetrics metrics(font());
  // 600 - 2 * 36 leaves 528 px for text. The 10000 below is just a height that does not limit the
  // wrapping, and the flags must equal those in paintEvent().
  const int text_room = MAX_WIDTH - 2 * PADDING_X;
  const QRect text_box = metrics.boundingRect(QRect(0, 0, text_room, 10000), Qt::TextWordWrap | Qt::AlignCenter, text_);
  // A text 200 px wide gives 200 + 72 + 2 = 274. One that fills all 528 px would give 602 and is
  // held at 600, which still leaves the measured 528 px when painting.
  resize(std::min(MAX_WIDTH, text_box.width() + 2 * PADDING_X + 2), text_box.height() + 2 * PADDING_Y);
  // Centred horizontally, its centre 100 px above the middle of the stage.
  move((parent->width() - width()) / 2, (parent->height() - height()) / 2 - ABOVE_CENTRE);

  // Holds at full opacity, then fades. Stopping frees the group with both animations but not this
  // widget, which stays at opacity 0.
  auto* life = new QSequentialAnimationGroup(this);
  // The model's durations are in seconds and Qt takes milliseconds, so 1.5 becomes 1500.
  life->addAnimation(new QPauseAnimation(int(FloatTip::HOLD_DURATION * 1000), life));
  auto* fade = new QPropertyAnimation(this, "opacity", life);
  fade->setDuration(int(FloatTip::FADE_DURATION * 1000));
  fade->setStartValue(1.0);
  fade->setEndValue(0.0);
  life->addAnimation(fade);
  life->start(QAbstractAnimation::DeleteWhenStopped);
}

// The fade reaches this through the property name "opacity"; without update() the new value would
// not be painted.
void FloatTipView::setOpacity(qreal opacity) {
  opacity_ = opacity;
  update();
}

void FloatTipView::paintEvent(QPaintEvent*) {
  if (opacity_ <= 0.0) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setOpacity(opacity_);
  p.setPen(Qt::NoPen);
  p.setBrush(theme::TIP_BACK);
  // Half the height is the largest radius that fits: a box 40 px high gets 20, one of 60 px gets
  // the full 26.
  const qreal radius = std::min(26.0, height() / 2.0);
  p.drawRoundedRect(QRectF(rect()), radius, radius);
  p.setPen(Qt::white);
  p.drawText(rect().adjusted(PADDING_X, PADDING_Y, -PADDING_X, -PADDING_Y), Qt::TextWordWrap | Qt::AlignCenter, text_);
}

// --- message box -----------------------------------------------------------------

SimpleMessageView::SimpleMessageView(ViewContext&, SimpleMessage& model, QWidget* parent)
    : PopupView(parent), model_(model) {
  auto* panel = new PopupPanel(this, theme::Glyph::Star);
  panel_ = panel;
  text_area_ = new QScrollArea(panel->card());
  text_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text_area_->setFrameShape(QFrame::NoFrame);
  auto* label = message_label(qs(model.text()), nullptr);
  // The height is asked for this exact width, so the label must keep it. extra is what the model
  // grants beyond its base height for a text this tall.
  label->setFixedWidth(TEXT_WIDTH);
  const int needed = label->heightForWidth(TEXT_WIDTH);
  const int extra = SimpleMessage::extra_height_for(needed);
  const int block = SimpleMessage::BASE_TEXT_HEIGHT + extra;
  // A short text fills the whole block, which keeps it vertically centred. A text taller than the
  // block keeps its full height and scrolls inside the area.
  label->setMinimumHeight(std::max(needed, block));
  // The scroll area takes ownership of the label, which was made without a parent.
  text_area_->setWidget(label);
  text_area_->setWidgetResizable(true);
  text_area_->setGeometry(PANEL_PADDING - 8, PANEL_PADDING, TEXT_WIDTH + 16, block);
  // The designed box grows half upwards and half downwards.
  const int base_height = SimpleMessage::BASE_TEXT_HEIGHT + 2 * PANEL_PADDING;
  // With an extra of 100 the top edge rises 50 px and the bottom edge sinks 50. An odd extra of
  // 101 puts the spare pixel at the bottom.
  const int top = (height() - base_height) / 2 - extra / 2;
  panel->place_card(QRect(centred_x(PANEL_WIDTH, this), top, PANEL_WIDTH, base_height + extra));
  set_panel(panel_);
  play_entrance(panel_);
}

// Returns the visible block, not the label inside it, which may be taller.
QWidget* SimpleMessageView::text_block() const { return text_area_; }

// The argument is ignored: a press on the panel and one beside it both count as a tap.
void SimpleMessageView::on_pressed(bool) { model_.tap(); }

bool SimpleMessageView::dismiss() {
  model_.tap();
  return true;
}

bool SimpleMessageView::confirm() { return dismiss(); }

// --- confirmation ----------------------------------------------------------------

PopTipsView::PopTipsView(ViewContext&, PopTips& model, QWidget* parent) : PopupView(parent), model_(model) {
  constexpr int width = 600, pad = 48, text_width = 504, button_height = 84, gap = 36;
  auto* panel = new PopupPanel(this, theme::Glyph::Question);
  auto* message = message_label(qs(model.text()), panel->card());
  message->setFixedWidth(text_width);
  // A message under 150 px still gets 150, so a short one makes a card of 48 + 150 + 48 = 246 px
  // before buttons are added.
  const int text_height = std::max(150, message->heightForWidth(text_width));
  message->setGeometry(pad, pad, text_width, text_height);
  int height = pad + text_height + pad;

  // Stays null for a model without buttons, as do yes_ and no_; callers of yes_button() and
  // no_button() must expect that.
  QWidget* buttons = nullptr;
  if (!model.no_buttons()) {
    buttons = new QWidget(panel->card());
    yes_ = new QPushButton(qs(model.yes_text()), buttons);
    no_ = new QPushButton(qs(model.no_text()), buttons);
    theme::set_role(yes_, "primary");
    theme::set_role(no_, "ghost");
    // (504 - 36) / 2 gives 234 px each, so "no" starts at 270 and ends at 504, flush with the
    // text.
    const int each = (text_width - gap) / 2;
    yes_->setGeometry(0, 0, each, button_height);
    no_->setGeometry(each + gap, 0, each, button_height);
    // Uses the height from before the buttons are added. For the shortest message the row starts
    // at 246 - 24 = 222, the buttons end at 306, and the finished card is 330 px high: 24 px above
    // and below them.
    buttons->setGeometry(pad, height - pad / 2, text_width, button_height + 8);
    height += button_height;
    connect(yes_, &QPushButton::clicked, this, [this] { model_.press_yes(); });
    connect(no_, &QPushButton::clicked, this, [this] { model_.press_no(); });
  }
  panel->place_card(QRect(centred_x(width, this), (this->height() - height) / 2, width, height));
  set_panel(panel);

  // After the entrance the message fades in, then the buttons.
  auto* message_fade = fade_in(message, MESSAGE_FADE_MS);
  QAbstractAnimation* buttons_fade = buttons ? fade_in(buttons, BUTTONS_FADE_MS) : nullptr;
  // The buttons' fade is the context object of the connection, so the captured pointer is not used
  // once that animation is gone.
  if (buttons_fade)
    connect(message_fade, &QAbstractAnimation::finished, buttons_fade, [buttons_fade] { buttons_fade->start(); });
  play_entrance(panel, [message_fade] { message_fade->start(); });
}

// With buttons shown, a press elsewhere leaves the question open.
void PopTipsView::on_pressed(bool) {
  if (model_.no_buttons()) model_.press_anywhere();
}

// Without buttons this counts as a press anywhere; with them it can stand for "no", but only where
// the model calls that answer neutral. False means that the question stays unanswered.
bool PopTipsView::dismiss() {
  if (model_.no_buttons()) model_.press_anywhere();
  else if (model_.neutral_no()) model_.press_no();
  else return false;  // a choice is made with the buttons only
  return true;
}

bool PopTipsView::confirm() {
  if (!model_.no_buttons()) return false;  // "yes" always does something
  model_.press_anywhere();
  return true;
}

// --- evaluation popup ----------------------------------------------------------------

EvaluationPopupView::EvaluationPopupView(ViewContext&, EvaluationPopup& model, QWidget* parent)
    : PopupView(parent), model_(model) {
  constexpr int width = 600, pad = 48, text_width = 504, button_height = 84;
  auto* panel = new PopupPanel(this);
  auto* text = new QLabel(to_rich_text(model.text()), panel->card());
  text->setTextFormat(Qt::RichText);
  text->setWordWrap(true);
  text->setFont(theme::font(28));
  text->setFixedWidth(text_width);
  const int text_height = std::max(150, text->heightForWidth(text_width));
  text->setGeometry(pad, pad, text_width, text_height);
  next_ = new QPushButton(qs(model.next_text()), panel->card());
  theme::set_role(next_, "primary");
  next_->setGeometry(pad + text_width / 4, pad + text_height + pad / 2, text_width / 2, button_height);
  // The shortest text gives 48 + 150 + 24 + 84 + 48 = 354 px, with the button from 222 to 306,
  // half as wide as the text and centred under it.
  const int height = pad + text_height + pad / 2 + button_height + pad;
  panel->place_card(QRect(centred_x(width, this), (this->height() - height) / 2, width, height));
  set_panel(panel);
  connect(next_, &QPushButton::clicked, this, [this] { model_.press("next"); });
}

// Sends the same "next" as the button. dismiss() is not overridden, so dismissal stays with
// PopupView.
bool EvaluationPopupView::confirm() {
  model_.press("next");
  return true;
}

}  // namespace veltrano::ui
