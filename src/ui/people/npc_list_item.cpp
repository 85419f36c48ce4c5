/*
 * Builds one fixed-size tile from a student's card and reports presses by id. The tile takes its
 * contents from the card once and has no update method, so changed data needs a new tile.
 */
#include "ui/people/npc_list_item.h"

#include <QLabel>
#include <QMouseEvent>

#include "game/people/npc_screens.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/portrait_view.h"

namespace veltrano::ui {

const char* portrait_sex(const NpcCard& card) { return card.female() ? "女" : "男"; }

NpcListItem::NpcListItem(AssetLocator& assets, const GameData* data, const NpcCard& card, QWidget* parent)
    : QFrame(parent), npc_id_(card.id) {
  setObjectName("npc_list_item");
  setFocusPolicy(Qt::StrongFocus);
  setProperty("panel", "soft");
  setFixedSize(WIDTH, HEIGHT);
  setCursor(Qt::PointingHandCursor);

  auto* portrait = new PortraitView(assets, data, this);
  portrait->set_portrait(portrait_sex(card), card.face());
  // Margins of 45 on both sides centre the 200 wide portrait in the 290 wide tile.
  portrait->setGeometry(45, 12, 200, 240);
  // Lets presses on the portrait reach the tile itself.
  portrait->setAttribute(Qt::WA_TransparentForMouseEvents);

  auto* name = theme::plain_label(qs(card.name), 30, true, this);
  name->setObjectName("name");
  name->setAlignment(Qt::AlignCenter);
  name->setGeometry(8, 258, WIDTH - 16, 44);

  auto* affection = new QLabel(this);
  affection->setObjectName("affection");
  affection->setTextFormat(Qt::RichText);
  affection->setAlignment(Qt::AlignCenter);
  affection->setFont(theme::font(24));
  affection->setText(QStringLiteral("<span style='color:%1'>好感度: </span><b style='color:%2'>%3</b>")
                         .arg(theme::INK_SOFT.name(), qs(card.affection_colour.c_str()))
                         .arg(card.affection));
  affection->setGeometry(8, 300, WIDTH - 16, 36);
}

void NpcListItem::mousePressEvent(QMouseEvent* event) {
  // Only the left button sends the request; other buttons are still accepted below and so go no
  // further up to the parent.
  if (event->button() == Qt::LeftButton) Q_EMIT view_npc_requested(npc_id_);
  event->accept();
}

}  // namespace veltrano::ui
