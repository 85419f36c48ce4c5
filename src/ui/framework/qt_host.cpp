#include "ui/framework/qt_host.h"

#include <QKeyEvent>

#include <algorithm>

#include "game/core/game.h"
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
  ~RetiredScreen() override {
    delete view_.data();
    model_.reset();
  }

 private:
  std::unique_ptr<engine::UiModel> model_;
  QPointer<QWidget> view_;
};

}  // namespace

QtHost::QtHost(ViewContext context, QWidget* stage) : context_(context), stage_(stage) {}

QtHost::~QtHost() {
  for (auto& p : popups_) {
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
  const std::size_t connection = popup->closed_signal.connect([this, raw] { forget(raw); });
  // The view keeps its model alive for as long as it exists.
  QObject::connect(view, &QObject::destroyed, [keep = popup] {});
  popups_.push_back({std::move(popup), view, target == ROOT ? ROOT : screen_name_, connection});
  restack();
}

void QtHost::forget(const engine::PopupModel* popup) {
  auto it = std::find_if(popups_.begin(), popups_.end(), [&](const OpenPopup& p) { return p.model.get() == popup; });
  if (it == popups_.end()) return;
  if (it->view) {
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

bool QtHost::handle_key(int key) {
  PopupView* top = top_popup_view();
  if (!top) return false;
  if (key == Qt::Key_Escape) return top->dismiss();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return top->confirm();
  return false;
}

void QtHost::watch_keys(QWidget* window) { window->installEventFilter(this); }

bool QtHost::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->isAutoRepeat()) return false;
  return handle_key(key->key());
}

}  // namespace veltrano::ui
