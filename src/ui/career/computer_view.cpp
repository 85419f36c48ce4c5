/*
 * Draws the computer desk as a popup with a monitor frame full of app tiles. The frame is built
 * once, while refresh throws the tiles away and makes new ones from the model's app list. Tiles
 * hold no state of their own beyond a name and a callback: the dot is asked from the model at
 * paint time, and a click hands the app's name back to the model.
 */
#include "ui/career/computer_view.h"

#include <QPainter>

#include "game/career/computer_desk.h"
#include "ui/framework/asset_locator.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {

constexpr int PAD = DeskPopupView::PAD;
constexpr int SCREEN_INSET = 24, TILE_GAP = 18;
constexpr int ROWS_SHOWN = 3;  // room for every app, however many are owned

// Three rows take 3 * (168 + 18) - 18 = 540 px; with both insets the monitor is 588 px high, plus
// heading and bottom padding. A fourth row would not fit.
int card_height() {
  return DeskPopupView::HEADING_BOTTOM + 2 * SCREEN_INSET + ROWS_SHOWN * (ComputerEventTile::SIZE + TILE_GAP) -
         TILE_GAP + PAD;
}

}  // namespace

ComputerEventTile::ComputerEventTile(AssetLocator& assets, const std::string& name, const std::string& icon,
                                     std::function<bool()> has_dot, QWidget* parent)
    : QToolButton(parent), name_(name), has_dot_(std::move(has_dot)) {
  setObjectName(qs(name));
  setText(qs(name));
  setIcon(QIcon(assets.pixmap(icon)));
  setIconSize(QSize(ICON, ICON));
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  setFixedSize(SIZE, SIZE);
  setCursor(Qt::PointingHandCursor);
  setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; color: white;"
                               " font-weight: bold; }"
                               "QToolButton:pressed { background: rgba(255,255,255,60); border-radius: 24px; }"));
  theme::set_font(this, 24, true);
}

// The button paints itself first so that the dot lies over the icon.
void ComputerEventTile::paintEvent(QPaintEvent* event) {
  QToolButton::paintEvent(event);
  if (!shows_dot()) return;
  constexpr int DOT = 30;
  // The centred 124 px icon ends at (168 + 124) / 2 = 146, so the dot spans x 112 to 142, just
  // inside its corner.
  const int right = (width() + ICON) / 2 - 4;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(theme::INK, 4));
  painter.setBrush(theme::GOLD);  // the mail icon itself is coral
  painter.drawEllipse(QRect(right - DOT, 6, DOT, DOT));
}

ComputerView::ComputerView(ViewContext& ctx, ComputerDesk& model, QWidget* parent)
    : DeskPopupView(parent, model, QSize(WIDTH, card_height()), QStringLiteral("我的电脑"), Backdrop::Closes),
      ctx_(ctx),
      model_(model) {
  // The desk's monitor: a bezel round a bright desktop.
  screen_ = new QFrame(card());
  screen_->setObjectName("desktop");
  screen_->setStyleSheet(QStringLiteral("QFrame#desktop { border: 8px solid %1; border-radius: 26px;"
                                        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %2, stop:1 %3); }")
                             .arg(theme::INK.name(), theme::SEA.name(), theme::SEA_DARK.name()));
  // The frame is 8 px wider on each side than the padded area, so its 8 px border sits in the
  // padding and the desktop inside lines up with PAD.
  screen_->setGeometry(PAD - 8, HEADING_BOTTOM, WIDTH - 2 * PAD + 16, card_height() - HEADING_BOTTOM - PAD);
  // enter runs refresh at once, so screen_ must already exist: the tiles take it as parent and
  // centre themselves by its width.
  enter([this] { refresh(); });
}

void ComputerView::refresh() {
  // This may run from a tile's own click, so the tiles are hidden now and freed later by the event
  // loop.
  for (ComputerEventTile* tile : tiles_) {
    tile->hide();
    tile->deleteLater();
  }
  tiles_.clear();
  const int row_width = COLUMNS * ComputerEventTile::SIZE + (COLUMNS - 1) * TILE_GAP;
  const int left = (screen_->width() - row_width) / 2;
  const auto& apps = model_.apps();
  for (std::size_t i = 0; i < apps.size(); ++i) {
    // Both callbacks outlive this loop and so carry a copy of the name instead of a reference into
    // the model's list.
    auto* tile = new ComputerEventTile(ctx_.assets, apps[i].name, apps[i].icon,
                                       [this, name = apps[i].name] { return model_.shows_unread_dot(name); }, screen_);
    const int col = static_cast<int>(i) % COLUMNS, row = static_cast<int>(i) / COLUMNS;
    tile->move(left + col * (ComputerEventTile::SIZE + TILE_GAP),
               SCREEN_INSET + row * (ComputerEventTile::SIZE + TILE_GAP));
    connect(tile, &QToolButton::clicked, this, [this, name = apps[i].name] { model_.handle_event_click(name); });
    // A child added to a parent that is already visible stays hidden until it is shown.
    tile->show();
    tiles_.push_back(tile);
  }
}

}  // namespace veltrano::ui
