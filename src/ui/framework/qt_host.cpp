/*
 * Swaps screens, opens and closes popups and hands key presses to the layer that takes input. A
 * screen change first closes the popups bound to the old screen, then retires its model and view
 * together, then builds the new pair. A popup's closed signal leads to forget(), which drops its
 * entry from popups_; that list stays in opening order, and both stacking and input read it. Views
 * are freed before the models they were built on.
 */
#include "ui/framework/qt_host.h"

#include <QAbstractAnimation>
#include <QAnimationGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

#include "game/core/game.h"
#include "ui/framework/keyboard_focus.h"
#include "ui/framework/popup_view.h"

namespace veltrano::ui {

namespace {

// Owns a screen's model until its view is gone: both are freed once control
// is back in the event loop, so the code that asked for the change (often a
// handler of the screen being left) finishes on live objects.
class RetiredScreen : public QObject {
 public:
  RetiredScreen(std::unique_ptr<engine::UiModel> model, QPointer<QWidget> view)
      : model_(std::move(model)), view_(view) {}
  // The order matters: a view may still disconnect from its model while it is destroyed. view_ is
  // null here if the view went earlier, and deleting null does nothing.
  ~RetiredScreen() override {
    delete view_.data();
    model_.reset();
  }

 private:
  std::unique_ptr<engine::UiModel> model_;
  QPointer<QWidget> view_;
};

// A view built again appears as it stands: its entrance is played to the end.
void skip_entrances(QWidget* view) {
  // Jumping to the end, 220 ms for a default popup entrance, also fires finished, so effects are
  // removed and callbacks run. Animations inside a group move with it, and looping ones are left
  // playing.
  for (QAbstractAnimation* a : view->findChildren<QAbstractAnimation*>())
    if (!a->group() && a->state() == QAbstractAnimation::Running && a->loopCount() == 1)
      a->setCurrentTime(a->totalDuration());
}

}  // namespace

QtHost::QtHost(ViewContext context, QWidget* stage)
    : context_(context), stage_(stage), focus_(std::make_unique<KeyboardFocus>(stage, [this] { return input_layer(); })) {}

QtHost::~QtHost() {
  for (auto& p : popups_) {
    // Cut first, so a model that outlives the host can't call forget() on it.
    p.model->closed_signal.disconnect(p.closed_connection);
    delete p.view.data();
  }
  popups_.clear();
  delete screen_view_.data();
  screen_model_.reset();
  for (auto& retired : retired_) delete retired.data();
}

void QtHost::change_screen(const std::string& name) {
  if (!context_.game.screens().has(name)) {
    context_.game.log().errorf("界面不存在: %s", name);
    return;
  }
  close_screen_popups();
  if (screen_model_ || screen_view_) {
    if (screen_view_) screen_view_->hide();
    auto* retired = new RetiredScreen(std::move(screen_model_), screen_view_);
    retired->deleteLater();
    std::erase_if(retired_, [](const QPointer<QObject>& r) { return r.isNull(); });
    retired_.push_back(retired);
    // The old view lives on until the event loop runs; clearing this now keeps input_layer() from
    // returning it if no new view gets made.
    screen_view_ = nullptr;
  }
  screen_name_ = name;
  screen_model_ = context_.game.screens().make(context_.game, name);
  if (!screen_model_) return;
  QWidget* view = context_.views.make(context_, *screen_model_, stage_);
  if (!view) {
    context_.game.log().errorf("界面没有视图: %s", name);
    return;
  }
  view->setGeometry(stage_->rect());
  view->show();
  screen_view_ = view;
  restack();
}

void QtHost::close_screen_popups() {
  // A copy, because each close() makes forget() erase from popups_, which would break a loop over
  // it.
  std::vector<std::shared_ptr<engine::PopupModel>> leaving;
  for (auto& p : popups_)
    if (p.target != ROOT) leaving.push_back(p.model);
  // Closing a model removes its view through forget().
  for (auto& model : leaving) model->close();
}

void QtHost::open_popup(std::shared_ptr<engine::PopupModel> popup, const std::string& target) {
  if (!popup || popup->is_closed()) return;
  QWidget* view = context_.views.make(context_, *popup, stage_);
  if (!view) {
    context_.game.log().errorf("弹窗没有视图: %s", popup->name());
    popup->close();
    return;
  }
  view->show();
  const engine::PopupModel* raw = popup.get();
  // Captures the raw pointer: a shared one stored in the model's own signal would make the model
  // keep itself alive.
  const std::size_t connection = popup->closed_signal.connect([this, raw] { forget(raw); });
  // The view keeps its model alive for as long as it exists.
  QObject::connect(view, &QObject::destroyed, [keep = popup] {});
  // A target other than ROOT is filed under the current screen, so the popup closes with it.
  popups_.push_back({std::move(popup), view, target == ROOT ? ROOT : screen_name_, connection});
  restack();
}

void QtHost::forget(const engine::PopupModel* popup) {
  auto it = std::find_if(popups_.begin(), popups_.end(), [&](const OpenPopup& p) { return p.model.get() == popup; });
  if (it == popups_.end()) return;
  if (it->view) {
    // Hidden at once but freed later, since the close may come from a handler of this very view.
    it->view->hide();
    it->view->deleteLater();
  }
  popups_.erase(it);
}

std::vector<std::shared_ptr<engine::PopupModel>> QtHost::open_popups() const {
  std::vector<std::shared_ptr<engine::PopupModel>> out;
  for (auto& p : popups_)
    if (!p.model->is_closed()) out.push_back(p.model);
  return out;
}

// Each raise() puts a view above its siblings, so the last one raised ends on top: opened as A,
// root R, B, the order from below is screen, A, B, R.
void QtHost::restack() {
  if (screen_view_) screen_view_->lower();
  for (auto& p : popups_)
    if (p.target != ROOT && p.view) p.view->raise();
  for (auto& p : popups_)
    if (p.target == ROOT && p.view) p.view->raise();
}

QWidget* QtHost::view_of(const engine::PopupModel& popup) const {
  for (auto& p : popups_)
    if (p.model.get() == &popup) return p.view;
  return nullptr;
}

PopupView* QtHost::top_popup_view() const {
  for (auto it = popups_.rbegin(); it != popups_.rend(); ++it) {
    if (it->target == ROOT) continue;
    if (auto* view = qobject_cast<PopupView*>(it->view.data())) return view;
  }
  return nullptr;
}

QWidget* QtHost::input_layer() const {
  for (auto it = popups_.rbegin(); it != popups_.rend(); ++it)
    if (it->target != ROOT && it->view && it->view->isVisible()) return it->view;
  return screen_view_;
}

bool QtHost::handle_key(int key) {
  // Typing in a text field keeps its own cursor keys and spaces.
  const bool typing = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down: return focus_->move(key);
    case Qt::Key_Left:
    case Qt::Key_Right: return !typing && focus_->move(key);
    case Qt::Key_Space: return !typing && focus_->press();
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A control in focus wins over the popup's confirm(); Enter goes on to that only when
      // nothing was pressed here.
      if (focus_->press()) return true;
      break;
    default: break;
  }
  PopupView* top = top_popup_view();
  if (!top) return false;
  if (key == Qt::Key_Escape) return top->dismiss();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return top->confirm();
  return false;
}

void QtHost::rebuild_views() {
  if (screen_model_) {
    if (screen_view_) {
      screen_view_->hide();
      screen_view_->deleteLater();
    }
    screen_view_ = context_.views.make(context_, *screen_model_, stage_);
    if (screen_view_) {
      screen_view_->setGeometry(stage_->rect());
      screen_view_->show();
      skip_entrances(screen_view_);
    }
  }
  for (auto& p : popups_) {
    if (p.model->is_closed()) continue;
    QWidget* view = context_.views.make(context_, *p.model, stage_);
    if (!view) continue;
    view->show();
    skip_entrances(view);
    // The old view's hold on the model goes with that view, so the new one needs its own.
    QObject::connect(view, &QObject::destroyed, [keep = p.model] {});
    if (p.view) {
      p.view->hide();
      p.view->deleteLater();
    }
    // The entry and its closed connection stay as they are, because forget() finds popups by
    // model, not by view.
    p.view = view;
  }
  restack();
}

void QtHost::watch_keys(QWidget* window) { window->installEventFilter(this); }

bool QtHost::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // A held key acts once; its repeats pass on to the window unhandled.
  if (key->isAutoRepeat()) return false;
  // Some keyboards send Shift+Tab as Tab with Shift held.
  if (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier)) return handle_key(Qt::Key_Backtab);
  return handle_key(key->key());
}

}  // namespace veltrano::ui
