/*
 * Shows the families as clickable panels built once from the model. A press sends the panel's name
 * to the model, and the model link answers through refresh(), which updates only the points
 * counter and the colour of each price badge. Texts, caps and prices stay as they were at
 * construction.
 */
#include "ui/start/choose_family_view.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "game/core/game.h"
#include "game/start/choose_family.h"
#include "game/state/global.h"
#include "ui/framework/qt_text.h"
#include "ui/meta/elite_points_views.h"
#include "ui/start/creation_chrome.h"
#include "ui/theme/theme.h"
#include "ui/widgets/portrait_view.h"

namespace veltrano::ui {

namespace {
// Panels repeat every 226 + 26 = 252 px, so three of them start at y = 480, 732 and 984, and the
// last ends at 1210.
constexpr int PANEL_TOP = 480, PANEL_H = 226, PANEL_GAP = 26;
}  // namespace

// A family panel: chosen by a left click or a tap anywhere on it.
class FamilyPanelView : public QFrame {
 public:
  FamilyPanelView(const FamilyPanel& family, ChooseFamily& model, QWidget* parent)
      : QFrame(parent), model_(model), panel_(family.panel) {
    setFocusPolicy(Qt::StrongFocus);
    setObjectName(qs(family.panel));
    setProperty("panel", "card");
    setCursor(Qt::PointingHandCursor);
    theme::plain_label(qs(family.family), 34, true, this)->setGeometry(32, 22, 300, 52);
    // Chosen by cost: 5 gives "5 精英点", while zero or less gives "免费".
    const QString price = family.cost > 0 ? QStringLiteral("%1 精英点").arg(family.cost) : QStringLiteral("免费");
    cost_ = theme::plain_label(price, 26, true, this);
    cost_->setObjectName("cost");
    cost_->setAlignment(Qt::AlignCenter);
    // Starts 200 px before the panel's right edge and is 168 wide, which leaves the same 32 px
    // inset as the title has on the left.
    cost_->setGeometry(STAGE_WIDTH - 2 * MARGIN - 200, 26, 168, 44);
    theme::plain_label(qs(family.desc), 22, false, this, true, QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()))
        ->setGeometry(32, 84, STAGE_WIDTH - 2 * MARGIN - 64, 60);
    const std::pair<const char*, long long> rows[] = {
        {"心情上限", family.mood_cap}, {"健康上限", family.health_cap}, {"每月生活费", family.money}};
    // The width inside both 32 px insets, cut into three equal columns for the two caps and the
    // allowance.
    const int column = (STAGE_WIDTH - 2 * MARGIN - 64) / 3;
    for (int i = 0; i < 3; ++i) {
      auto* row = theme::plain_label(QStringLiteral("%1  %2").arg(qs(rows[i].first)).arg(rows[i].second),
                                     24, true, this);
      row->setObjectName("family_row");
      row->setGeometry(32 + i * column, 156, column, 44);
    }
    show_price(family);
  }

  // A price the points do not cover is greyed.
  void show_price(const FamilyPanel& family) {
    // Affordability is tested first, so grey wins over the other colours whatever the cost. An
    // affordable panel is coral if it costs points and takes the health colour if it is free.
    const QColor badge = !model_.affordable(family) ? QColor(0xc6, 0xbe, 0xb6)
                         : family.cost > 0         ? theme::CORAL
                                                   : theme::HEALTH;
    cost_->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 20px;").arg(badge.name()));
  }

 protected:
  // Acts when the button goes down, not on release. Clicks on the texts arrive here as well,
  // because a plain QLabel ignores mouse presses. Other buttons are accepted without effect, so
  // they do not travel on to the screen behind.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) model_.press(panel_);
    event->accept();
  }

 private:
  ChooseFamily& model_;
  // A copy, so the panel can still name itself after the FamilyPanel it was built from is gone.
  std::string panel_;
  QLabel* cost_ = nullptr;
};

ChooseFamilyView::ChooseFamilyView(ViewContext& ctx, ChooseFamily& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  setObjectName(ChooseFamily::NAME);
  setGeometry(0, 0, STAGE_WIDTH, STAGE_HEIGHT);
  const ChoiceScreenTop top = choice_screen_top(ctx, model_, QStringLiteral("家庭"), this);
  counter_ = top.counter;
  QFrame* intro = top.intro;
  theme::plain_label(QStringLiteral("选择你的家庭"), 34, true, intro)->setGeometry(28, 24, intro->width() - 56, 56);
  theme::plain_label(QStringLiteral("家庭决定了你的心情上限、健康上限和每月生活费。更好的家庭需要精英点，进入大学时扣除。"), 24,
                     false, intro, true)
      ->setGeometry(28, 90, intro->width() - 56, 170);

  int y = PANEL_TOP;
  // Keeps the model's order in panels_, which refresh() relies on.
  for (const FamilyPanel& family : model_.panels()) {
    auto* panel = new FamilyPanelView(family, model_, this);
    panel->setGeometry(MARGIN, y, STAGE_WIDTH - 2 * MARGIN, PANEL_H);
    panels_.push_back(panel);
    y += PANEL_H + PANEL_GAP;
  }

  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  refresh();
}

void ChooseFamilyView::refresh() {
  counter_->set_text(model_.counter_text());
  // Pairs widget and family by index: the model has to keep the order and at least the number of
  // panels it had at construction.
  for (std::size_t i = 0; i < panels_.size(); ++i) panels_[i]->show_price(model_.panels()[i]);
}

void ChooseFamilyView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paint_creation_backdrop(p, rect());
}

}  // namespace veltrano::ui
