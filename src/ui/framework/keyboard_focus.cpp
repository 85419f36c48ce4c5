/*
 * Moves a visible focus through the controls of the layer that layer_() currently names and
 * presses the chosen one. The controls are collected afresh on each move, so none has to register.
 * move() picks a target, focus() records it with its layer and scrolls it into view, and a timer
 * runs follow() to keep the ring on it. current() checks the record at each use, so a control that
 * is hidden, disabled or covered loses the focus by itself.
 */
#include "ui/framework/keyboard_focus.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/theme/theme.h"

namespace veltrano::ui {

// A rounded outline around the control in focus, above everything on the
// stage; presses go through it.
class FocusRing : public QWidget {
 public:
  static constexpr int GAP = 6, WIDTH = 5;
  explicit FocusRing(QWidget* stage) : QWidget(stage) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setObjectName("focus_ring");
    hide();
  }
  void surround(const QRect& control) {
    // Grows by 11 pixels on each side: a 100 by 50 control gets a ring widget of 122 by 72.
    setGeometry(control.adjusted(-GAP - WIDTH, -GAP - WIDTH, GAP + WIDTH, GAP + WIDTH));
    raise();
    show();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The white line is 9 wide and the coloured one over it 5, which leaves 2 pixels of white on
    // both sides.
    p.setPen(QPen(Qt::white, WIDTH + 4));
    const QRectF r = QRectF(rect()).adjusted(WIDTH, WIDTH, -WIDTH, -WIDTH);
    p.drawRoundedRect(r, 20, 20);
    p.setPen(QPen(theme::FOCUS, WIDTH));
    p.drawRoundedRect(r, 20, 20);
  }
};

namespace {

QRect on_stage(const QWidget* widget, const QWidget* stage) {
  return QRect(widget->mapTo(stage, QPoint(0, 0)), widget->size());
}

QScrollArea* scroll_area_of(QWidget* widget, const QWidget* layer) {
  for (QWidget* w = widget->parentWidget(); w && w != layer; w = w->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(w)) return area;
  return nullptr;
}

// Whether a press at the widget's centre (or, inside a scrolling list, at
// the list's) would reach it rather than something drawn over it.
bool reachable(QWidget* widget, QWidget* layer) {
  QWidget* probe = widget;
  // A control scrolled out of sight still counts as long as its list can be pressed; focus()
  // scrolls to it.
  if (QScrollArea* area = scroll_area_of(widget, layer)) probe = area->viewport();
  const QPoint centre = probe->mapTo(layer, probe->rect().center());
  QWidget* hit = layer->childAt(centre);
  if (!hit) return probe == layer;
  return hit == probe || probe->isAncestorOf(hit) || hit->isAncestorOf(probe) || widget->isAncestorOf(hit) ||
         hit == widget;
}

bool is_control(QWidget* widget, QWidget* layer) {
  if (!(widget->focusPolicy() & Qt::TabFocus)) return false;
  // A scroll area may accept Tab itself, but here only its contents count as controls.
  if (qobject_cast<QAbstractScrollArea*>(widget)) return false;
  if (!widget->isVisibleTo(layer) || !widget->isEnabled() || widget->width() <= 0 || widget->height() <= 0) return false;
  if (widget->testAttribute(Qt::WA_TransparentForMouseEvents)) return false;
  return reachable(widget, layer);
}

// Distance to a candidate in a direction; max when it lies the other way.
double distance_towards(const QPointF& from, const QPointF& to, int key) {
  const double dx = to.x() - from.x(), dy = to.y() - from.y();
  double along = 0, across = 0;
  switch (key) {
    case Qt::Key_Left: along = -dx, across = dy; break;
    case Qt::Key_Right: along = dx, across = dy; break;
    case Qt::Key_Up: along = -dy, across = dx; break;
    case Qt::Key_Down: along = dy, across = dx; break;
    default: return std::numeric_limits<double>::max();
  }
  // Less than 8 pixels ahead counts as not lying that way, so neighbours in a slightly uneven row
  // are no targets for Up or Down.
  if (along < 8) return std::numeric_limits<double>::max();
  // Sideways offset costs 2.5 times as much: 100 ahead and 40 aside gives 200 and loses to 150
  // straight ahead.
  return along + 2.5 * std::abs(across);
}

}  // namespace

KeyboardFocus::KeyboardFocus(QWidget* stage, std::function<QWidget*()> layer)
    : stage_(stage), layer_(std::move(layer)), ring_(new FocusRing(stage)) {
  // Polls ten times a second, since layouts and scrolling move controls without telling this
  // class.
  follow_timer_.setInterval(100);
  connect(&follow_timer_, &QTimer::timeout, this, [this] { follow(); });
}

KeyboardFocus::~KeyboardFocus() = default;

std::vector<QWidget*> KeyboardFocus::controls() const {
  QWidget* layer = layer_();
  if (!layer) return {};
  std::vector<QWidget*> out;
  for (QWidget* w : layer->findChildren<QWidget*>())
    if (is_control(w, layer)) out.push_back(w);
  // Reading order: rows from the top (a row is a band of 24 design pixels),
  // left to right within a row.
  auto place = [this](QWidget* w) {
    const QRect r = on_stage(w, stage_);
    // Centres at y 30 and 46 share band 1 and go by x, but 46 and 50 fall into bands 1 and 2,
    // however close they are.
    return std::pair(r.center().y() / 24, r.center().x());
  };
  std::stable_sort(out.begin(), out.end(), [&](QWidget* a, QWidget* b) { return place(a) < place(b); });
  return out;
}

QWidget* KeyboardFocus::current() const {
  QWidget* layer = layer_();
  // A changed layer ends the focus even if the old control still exists, so keys do not act on a
  // layer that is no longer current.
  if (!current_ || !layer || current_layer_ != layer || !is_control(current_, layer)) return nullptr;
  return current_;
}

bool KeyboardFocus::move(int key) {
  const std::vector<QWidget*> all = controls();
  if (all.empty()) return false;
  QWidget* from = current();
  QWidget* next = nullptr;
  if (!from) {
    next = (key == Qt::Key_Backtab || key == Qt::Key_Up || key == Qt::Key_Left) ? all.back() : all.front();
  } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    const auto at = std::find(all.begin(), all.end(), from) - all.begin();
    const auto n = static_cast<std::ptrdiff_t>(all.size());
    // Adding n - 1 steps back without a negative remainder: with 5 controls, index 0 goes to (0 +
    // 4) % 5 = 4.
    next = all[static_cast<std::size_t>((at + (key == Qt::Key_Tab ? 1 : n - 1)) % n)];
  } else {
    const QPointF centre = on_stage(from, stage_).center();
    double best = std::numeric_limits<double>::max();
    for (QWidget* w : all) {
      if (w == from) continue;
      const double d = distance_towards(centre, on_stage(w, stage_).center(), key);
      if (d < best) best = d, next = w;
    }
    if (!next) next = from;  // nothing further that way
  }
  focus(next);
  return true;
}

void KeyboardFocus::focus(QWidget* control) {
  current_ = control;
  current_layer_ = layer_();
  // Scrolling comes before follow() so that the ring is placed where the control ends up.
  if (QScrollArea* area = scroll_area_of(control, current_layer_)) area->ensureWidgetVisible(control, 8, 8);
  // A text field takes the typing; anything else leaves it.
  if (qobject_cast<QLineEdit*>(control)) control->setFocus(Qt::TabFocusReason);
  else if (QWidget* typing = stage_->focusWidget(); typing && qobject_cast<QLineEdit*>(typing)) typing->clearFocus();
  follow();
  follow_timer_.start();
}

void KeyboardFocus::follow() {
  QWidget* control = current();
  if (!control) {
    ring_->hide();
    follow_timer_.stop();
    return;
  }
  ring_->surround(on_stage(control, stage_));
}

bool KeyboardFocus::press() {
  QWidget* control = current();
  if (!control) return false;
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    // click() also emits pressed, so ClickSoundHook hears it just as it hears a mouse press.
    button->click();
  } else if (qobject_cast<QLineEdit*>(control)) {
    return false;  // Enter in a text field is the field's own
  } else {
    // Cards and tiles that are not buttons answer a tap at their centre.
    const QPointF at = control->rect().center();
    QMouseEvent down(QEvent::MouseButtonPress, at, control->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(control, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, control->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(control, &up);
  }
  // The press may have hidden or disabled the control; this takes the ring away at once instead of
  // at the next tick.
  follow();
  return true;
}

}  // namespace veltrano::ui
