/*
 * Shows an outcome as a card in the middle of the view and closes the model on a press, dismiss()
 * or confirm(). The constructor does nearly all the work: it reads the text and the grade once,
 * measures the text to find the card's height, and chains three animations, each starting the
 * next: the card's entrance, the text, the icon.
 */
#include "ui/events/event_tip_view.h"

#include <QEasingCurve>
#include <QLabel>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QtMath>

#include "game/events/event_tip.h"
#include "ui/framework/asset_locator.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/transform_effect.h"

namespace veltrano::ui {

void register_event_views(ViewRegistry& views) { views.add_view<EventTip, EventTipView>(EventTip::NAME); }

namespace {

constexpr int PAD = 44;
constexpr int TEXT_WIDTH = EventTipView::PANEL_WIDTH - 2 * PAD;
// The card picture's rounded frame, kept unstretched at any height.
constexpr int FRAME = 48;

// The card, drawn in nine parts so its corners keep their shape.
class TipCard : public QWidget {
 public:
  TipCard(QPixmap picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Without a picture the card is a plain rounded box; the inset of 2 keeps the 4 pixel pen
    // inside the widget.
    if (picture_.isNull()) {
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(theme::INK, 4));
      p.setBrush(theme::PAPER);
      p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 28, 28);
      return;
    }
    const int w = width(), h = height(), pw = picture_.width(), ph = picture_.height(), f = FRAME;
    // A card 600 wide is cut at 0, 48, 552 and 600. The corners map 48 pixels to 48 and keep their
    // size, while the edges and the middle stretch. Each side must be at least 96, or the middle
    // part would turn negative.
    const int xs[] = {0, f, w - f, w}, ys[] = {0, f, h - f, h};
    const int pxs[] = {0, f, pw - f, pw}, pys[] = {0, f, ph - f, ph};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        p.drawPixmap(QRect(xs[c], ys[r], xs[c + 1] - xs[c], ys[r + 1] - ys[r]), picture_,
                     QRect(pxs[c], pys[r], pxs[c + 1] - pxs[c], pys[r + 1] - pys[r]));
  }

 private:
  QPixmap picture_;
};

const char* icon_word(EventTip::Icon icon) {
  switch (icon) {
    case EventTip::Icon::Good: return "good";
    case EventTip::Icon::Bad: return "bad";
    case EventTip::Icon::Middle: break;
  }
  return "middle";
}

}  // namespace

EventTipView::EventTipView(ViewContext& ctx, EventTip& model, QWidget* parent) : PopupView(parent), model_(model) {
  auto* card = new TipCard(ctx.assets.pixmap("UI/new_ui/event_tip_panel.png"), this);
  card->setObjectName("event_tip");

  // Points at a string literal, so the bare pointer stays valid for icon_name().
  icon_name_ = icon_word(model.icon());
  icon_ = new QLabel(card);
  icon_->setObjectName("grade_icon");
  icon_->setPixmap(ctx.assets.pixmap(std::string("UI/new_ui/grade_") + icon_name_ + ".png"));
  icon_->setScaledContents(true);
  icon_->setGeometry((PANEL_WIDTH - ICON_SIZE) / 2, PAD - 8, ICON_SIZE, ICON_SIZE);

  message_ = new QLabel(keep_changes_whole(qs(model.text())), card);
  message_->setObjectName("event_tip_text");
  message_->setTextFormat(Qt::PlainText);
  message_->setWordWrap(true);
  message_->setAlignment(Qt::AlignCenter);
  message_->setFont(theme::font(28));
  message_->setFixedWidth(TEXT_WIDTH);
  const int text_top = PAD - 8 + ICON_SIZE + 20;
  // Measured only now because the height depends on the font and word wrap set above. Short texts
  // still get 120 pixels, which makes the smallest card 188 + 120 + 44 = 352 high.
  const int text_height = std::max(120, message_->heightForWidth(TEXT_WIDTH));
  message_->setGeometry(PAD, text_top, TEXT_WIDTH, text_height);

  const int height = text_top + text_height + PAD;
  card->setGeometry((width() - PANEL_WIDTH) / 2, (this->height() - height) / 2, PANEL_WIDTH, height);
  set_panel(card);

  // The text and the icon wait, hidden, for their turn.
  QAbstractAnimation* message_fade = fade_in(message_, MESSAGE_FADE_MS);
  QAbstractAnimation* icon_in = icon_entrance();
  connect(message_fade, &QAbstractAnimation::finished, icon_in, [icon_in] { icon_in->start(); });
  play_entrance(card, [message_fade] { message_fade->start(); });
}

// Puts the icon into its starting look at once and returns the animation unstarted. Without these
// setters the icon would show upright and full size while it waits, since an animation applies its
// start value only once it runs.
QAbstractAnimation* EventTipView::icon_entrance() {
  auto* effect = new TransformEffect(icon_);
  effect->setOpacity(0.0);
  effect->setScale(ICON_START_SCALE);
  effect->setRotation(qRadiansToDegrees(ICON_START_TURN_RADIANS));
  icon_->setGraphicsEffect(effect);

  auto* group = new QParallelAnimationGroup(icon_);
  auto* fade = new QPropertyAnimation(effect, "opacity", group);
  fade->setDuration(ICON_FADE_MS);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  auto* grow = new QPropertyAnimation(effect, "scale", group);
  grow->setDuration(ICON_TURN_MS);
  grow->setStartValue(ICON_START_SCALE);
  grow->setEndValue(1.0);
  // OutBack runs a little past the end value and settles back. The fade takes 120 ms of the 220,
  // so the icon is opaque before it stands still.
  grow->setEasingCurve(QEasingCurve::OutBack);
  auto* turn = new QPropertyAnimation(effect, "rotation", group);
  turn->setDuration(ICON_TURN_MS);
  turn->setStartValue(qRadiansToDegrees(ICON_START_TURN_RADIANS));
  turn->setEndValue(0.0);
  turn->setEasingCurve(QEasingCurve::OutBack);
  // Removing the effect deletes it, so this must wait until all three animations are done with it.
  connect(group, &QAbstractAnimation::finished, icon_, [this] { icon_->setGraphicsEffect(nullptr); });
  return group;
}

void EventTipView::on_pressed(bool) { model_.close(); }

bool EventTipView::dismiss() {
  model_.close();
  return true;
}

bool EventTipView::confirm() { return dismiss(); }

}  // namespace veltrano::ui
