/*
 * Shows internship offers as a scrolling column of tiles inside the shared desk popup. The view
 * keeps no offer data of its own, so refresh reads the model's tiles and builds a new row for
 * each. A press travels from the tile's button through apply_pressed to the view, which hands the
 * tile's index to the model. Changes in the model come back through the refresh callback given to
 * enter.
 */
#include "ui/career/internship_views.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/career/computer_internship.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {
constexpr int PAD = DeskPopupView::PAD;
// 660 - 80 - 8 makes a tile 572 wide, 16 less than the 588 of the list area set in the view's
// constructor.
constexpr int ITEM_WIDTH = ComputerInternshipView::WIDTH - 2 * PAD - 8;
}  // namespace

InternshipJobItem::InternshipJobItem(const QString& position, const QString& wage, const QStringList& requirements,
                                     const QString& button, bool can_apply, QWidget* parent)
    : QFrame(parent) {
  setObjectName("internship_job_item");
  setProperty("panel", "soft");
  setFixedSize(ITEM_WIDTH, HEIGHT);

  auto* heading = new QLabel(position, this);
  heading->setObjectName("position");
  heading->setTextFormat(Qt::PlainText);
  heading->setFont(theme::font(30, true));
  heading->setGeometry(24, 14, 300, 46);
  auto* pay = new QLabel(wage, this);
  pay->setObjectName("wage");
  pay->setTextFormat(Qt::PlainText);
  pay->setFont(theme::font(26, true));
  pay->setStyleSheet(QStringLiteral("color: %1;").arg(theme::CORAL_DARK.name()));
  pay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  pay->setGeometry(ITEM_WIDTH - 224, 14, 200, 46);

  requirements_ = new QLabel(requirements.join('\n'), this);
  requirements_->setObjectName("requirements");
  requirements_->setTextFormat(Qt::PlainText);
  requirements_->setFont(theme::font(22));
  requirements_->setStyleSheet(QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  requirements_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The text ends at x 344 and the button starts at 388, so both can use the lower part of the
  // tile without overlapping.
  requirements_->setGeometry(24, 64, 320, HEIGHT - 74);

  button_ = new QPushButton(button, this);
  button_->setObjectName("apply");
  theme::set_role(button_, "secondary");
  button_->setEnabled(can_apply);
  button_->setGeometry(ITEM_WIDTH - 184, HEIGHT - 84, 160, 64);
  connect(button_, &QPushButton::clicked, this, [this] { Q_EMIT apply_pressed(); });
}

ComputerInternshipView::ComputerInternshipView(ViewContext&, ComputerInternship& model, QWidget* parent)
    : DeskPopupView(parent, model, QSize(WIDTH, HEIGHT), QStringLiteral("找实习"), Backdrop::Closes), model_(model) {
  // list_ must be set before enter gets the callback, since refresh clears and fills it.
  list_ = scroll_list(QRect(PAD - 4, HEADING_BOTTOM, WIDTH - 2 * PAD + 8, HEIGHT - HEADING_BOTTOM - PAD), "jobs");
  enter([this] { refresh(); });
}

void ComputerInternshipView::refresh() {
  clear(list_);
  // items_ holds plain pointers to the rows, so it is emptied together with the list.
  items_.clear();
  const auto& tiles = model_.tiles();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    QStringList lines;
    for (const std::string& line : tiles[i].requirements) lines << qs(line);
    auto* item = new InternshipJobItem(qs(tiles[i].position), qs(tiles[i].wage), lines, qs(tiles[i].button),
                                       tiles[i].can_apply, nullptr);
    // The connection keeps the position, not the offer, so the rows must stay in the order of the
    // model's tiles.
    connect(item, &InternshipJobItem::apply_pressed, this, [this, i] { model_.on_apply_pressed(i); });
    list_->addWidget(item);
    items_.push_back(item);
  }
}

}  // namespace veltrano::ui
