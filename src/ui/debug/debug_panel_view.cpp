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

struct Face {
  const char* control;
  const char* caption;
};
constexpr Face FACES[] = {
    {"money", "金钱\n+5000"},      {"energy", "行动力\n+50"},     {"attributes", "全属性\n+20"},
    {"affection", "好感度\n全满"}, {"courses", "课程进度\n100%"}, {"event", "活动进度\n+50%"},
    {"reputation", "声望\n+100"},  {"last_term", "跳到\n大四下"}, {"credits", "学分\n+100"},
};

}  // namespace

DebugPanelView::DebugPanelView(ViewContext&, DebugPanel& model, QWidget* parent) : PopupView(parent), model_(model) {
  auto* panel = new PopupPanel(this);
  QFrame* card = panel->card();
  card_title(QStringLiteral("调试面板"), card, WIDTH);
  auto* close = card_close_button(card, WIDTH);
  connect(close, &QPushButton::clicked, this, [this] { model_.press("close"); });

  const int button_w = (WIDTH - 2 * PAD - (COLUMNS - 1) * GAP) / COLUMNS;
  int index = 0;
  for (const Face& face : FACES) {
    auto* button = new QPushButton(qs(face.caption), card);
    // The main screen underneath has widgets of the same names.
    button->setObjectName(QStringLiteral("debug_") + QString::fromLatin1(face.control));
    theme::set_role(button, "secondary");
    const int column = index % COLUMNS, row = index / COLUMNS;
    button->setGeometry(PAD + column * (button_w + GAP), TOP + row * (BUTTON_H + GAP), button_w, BUTTON_H);
    const std::string control = face.control;
    connect(button, &QPushButton::clicked, this, [this, control] { model_.press(control); });
    ++index;
  }

  panel->place_card(QRect((width() - WIDTH) / 2, (height() - HEIGHT) / 2, WIDTH, HEIGHT));
  set_panel(panel);
  play_entrance(panel);
}

bool DebugPanelView::dismiss() { return model_.press("close"); }

}  // namespace veltrano::ui
