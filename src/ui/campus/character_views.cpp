/*
 * Builds two popups, the character panel and the top-up, and ties each to its model. Each
 * constructor lays its widgets out once in fixed card coordinates, and refresh then copies the
 * model's texts and states into them; it is called directly at the end of construction and is also
 * the callback given to ModelLink. Input goes the other way: buttons, a press outside the
 * character panel, dismiss and confirm all reach the model as press() with a control name, and the
 * views change no game state themselves.
 */
#include "ui/campus/character_views.h"

#include <qdrawutil.h>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>

#include "game/campus/attribute_popup.h"
#include "game/campus/role_attr.h"
#include "game/core/game.h"
#include "ui/framework/asset_locator.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/card_header.h"
#include "ui/widgets/popup_panel.h"
#include "ui/widgets/portrait_view.h"
#include "ui/widgets/transform_effect.h"

namespace veltrano::ui {

void register_character_views(ViewRegistry& views) {
  views.add_view<RoleAttr, RoleAttrView>(RoleAttr::NAME);
  views.add_view<AttributePopup, AttributePopupView>(AttributePopup::NAME);
}

namespace {

constexpr int PAD = 32;
const QColor BASIC_FILL{0xfc, 0xf3, 0xeb};
const QColor SKILL_FILL{0xfa, 0xc4, 0x98};

// Centres by the view's size at the moment of the call: in a view 720 wide, a card 672 wide starts
// at x = 24.
void place_centred(PopupPanel* panel, QWidget* view, int width, int height) {
  panel->place_card(QRect((view->width() - width) / 2, (view->height() - height) / 2, width, height));
}

}  // namespace

// --- one attribute box ----------------------------------------------------------------

AttrBoxView::AttrBoxView(AssetLocator& assets, QWidget* parent) : QWidget(parent), assets_(assets) {
  setObjectName("attr");
}

// Only stores the values and asks for a repaint; paintEvent does all the fitting, so a longer name
// or value needs no new layout.
void AttrBoxView::init(const QString& name, long long value, bool basic) {
  name_ = name;
  value_ = value;
  basic_ = basic;
  update();
}

void AttrBoxView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QPixmap box = assets_.pixmap(basic_ ? "UI/attr_di.png" : "UI/attr_di_1.png");
  if (box.isNull()) {
    // Without its picture a box is a flat one, every corner rounded by 6.
    p.setPen(Qt::NoPen);
    p.setBrush(basic_ ? BASIC_FILL : SKILL_FILL);
    p.drawRoundedRect(rect(), 6, 6);
  } else {
    // The 20-pixel margins keep the picture's corners unscaled while its edges and middle stretch
    // to the box.
    qDrawBorderPixmap(&p, rect(), QMargins(20, 20, 20, 20), box);
  }
  p.setPen(theme::INK_SOFT);
  // The name on the left, the value on the right: each keeps to its part.
  const QString value = QString::number(value_);
  const QRect value_box = rect().adjusted(0, 0, -24, 0);
  // The value is fitted first, into at most 40% of its part, because the name gets the width left
  // over. In a box 298 wide the value may take about 109 pixels; if it takes 60, the name has 298
  // - 24 - 24 - 60 - 8 = 182.
  p.setFont(theme::fitted_font(30, true, value, QSizeF(value_box.width() * 0.4, value_box.height())));
  // Must follow setFont, since the painter's metrics are those of its current font.
  const int value_width = p.fontMetrics().horizontalAdvance(value);
  p.setPen(theme::INK);
  p.drawText(value_box, Qt::AlignVCenter | Qt::AlignRight, value);
  const QRect name_box = rect().adjusted(24, 0, -24 - value_width - 8, 0);
  p.setPen(theme::INK_SOFT);
  p.setFont(theme::fitted_font(26, false, name_, name_box.size(), Qt::AlignVCenter | Qt::AlignLeft));
  p.drawText(name_box, Qt::AlignVCenter | Qt::AlignLeft, name_);
}

// --- the character panel ---------------------------------------------------------------

RoleAttrView::RoleAttrView(ViewContext& ctx, RoleAttr& model, QWidget* parent) : PopupView(parent), model_(model) {
  panel_ = new PopupPanel(this, theme::Glyph::Star);
  place_centred(panel_, this, WIDTH, HEIGHT);  // sized to its content below
  QFrame* card = panel_->card();
  auto* close = card_close_button(card, WIDTH);
  connect(close, &QPushButton::clicked, this, [this] { model_.press("close"); });

  int text_x = PAD;
  // Decided once, here: without a portrait portrait_ stays null, the texts start at the left
  // padding, and refresh skips it. With one they start at 32 + 170 = 202, 20 pixels right of the
  // picture.
  if (model_.portrait_visible()) {
    portrait_ = new PortraitView(ctx.assets, ctx.game.game_data(), card);
    portrait_->setObjectName("lihui_di");
    // Lets mouse events pass through the picture to the card beneath.
    portrait_->setAttribute(Qt::WA_TransparentForMouseEvents);
    portrait_->setGeometry(PAD, 40, 150, 210);
    text_x = PAD + 170;
  }
  name_ = theme::plain_label(QString(), 40, true, card);
  name_->setObjectName("name");
  name_->setGeometry(text_x, 56, WIDTH - text_x - 100, 60);
  school_ = theme::plain_label(QString(), 26, false, card, false,
                               QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  school_->setObjectName("school");
  school_->setGeometry(text_x, 118, WIDTH - text_x - PAD, 40);

  // The portrait ends at 40 + 210 = 250, so the row starts 16 below it; without one the school
  // line ends at 158 and the row moves up to 180.
  const int diet_top = portrait_ ? 266 : 180;
  auto* diet_row = new QFrame(card);
  diet_row->setProperty("panel", "soft");
  diet_row->setGeometry(PAD, diet_top, WIDTH - 2 * PAD, 84);
  diet_ = theme::plain_label(QString(), 28, true, diet_row);
  diet_->setObjectName("diet");
  // The row is 608 wide, so the label runs from 24 to 404 and the button starts at 412.
  diet_->setGeometry(24, 0, diet_row->width() - 196 - 24 - 8, 84);  // up to the button
  auto* change = new QPushButton(QStringLiteral("切换饮食"), diet_row);
  change->setObjectName("change");
  theme::set_role(change, "secondary");
  change->setGeometry(diet_row->width() - 196, 12, 180, 60);
  connect(change, &QPushButton::clicked, this, [this] { model_.press("change"); });
  // The order of items_ is the order of the entrance: texts, diet row, boxes, then links.
  items_ = {name_, school_, diet_row};

  constexpr int GAP = 12, BOX_H = 64;
  const int GRID_TOP = diet_top + 106;
  const int box_w = (WIDTH - 2 * PAD - GAP) / 2;
  for (int i = 0; i < 16; ++i) {
    auto* box = new AttrBoxView(ctx.assets, card);
    // Fills two columns row by row, each row 72 below the last. Box 5 is in column 1, row 2: x =
    // 32 + 310 = 342, y = GRID_TOP + 144.
    box->setGeometry(PAD + (i % 2) * (box_w + GAP), GRID_TOP + (i / 2) * (BOX_H + 8), box_w, BOX_H);
    boxes_.push_back(box);
    items_.push_back(box);
  }

  const int links_top = GRID_TOP + 8 * (BOX_H + 8) + 16;
  const int link_w = (WIDTH - 2 * PAD - 2 * GAP) / 3;
  struct Link {
    const char* text;
    const char* control;
    bool shown;
  };
  const Link links[] = {
      {"人际关系", "relation", true},
      {"举办的活动", "activity", model_.activity_available()},
      {"我的课程", "kecheng", model_.courses_available()},
      {"人生观", "talent", model_.life_philosophy_available()},
      {"成就", "chengjiu", model_.achievements_available()},
  };
  // Counts only the links shown, so a hidden one leaves no gap: without "activity", "kecheng"
  // moves into slot 1. The choice is made at construction; refresh does not revisit it.
  int slot = 0;
  for (const Link& link : links) {
    if (!link.shown) continue;
    const QRect rect(PAD + (slot % 3) * (link_w + GAP), links_top + (slot / 3) * 92, link_w, 80);
    items_.push_back(link_button(card, qs(link.text), link.control, rect));
    ++slot;
  }

  // The card ends below its last row of buttons.
  const int height = links_top + ((slot + 2) / 3) * 92 + PAD - 12;
  // The height rounds the links up to full rows of three and drops the 12-pixel gap after the last
  // row. With a portrait and all five links, links_top is 964 and the height 964 + 2 * 92 + 32 -
  // 12 = 1168.
  panel_->place_card(QRect((width() - WIDTH) / 2, (this->height() - height) / 2, WIDTH, height));
  set_panel(panel_);
  // Linked only after every widget that refresh touches has been created.
  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  refresh();
  play_entrance(panel_, {}, Entrance{60, 80, 120, 0.96, false});
  play_items();
}

// One control name serves both as the button's object name and as what the model is told on a
// click, so renaming it changes both.
QPushButton* RoleAttrView::link_button(QWidget* card, const QString& text, const char* control, const QRect& rect) {
  auto* button = new QPushButton(text, card);
  button->setObjectName(control);
  theme::set_role(button, "primary");
  button->setGeometry(rect);
  const std::string name(control);
  connect(button, &QPushButton::clicked, this, [this, name] { model_.press(name); });
  return button;
}

// Each item fades in while it slides 6 pixels down into place, one a
// hundredth of a second after the one before.
void RoleAttrView::play_items() {
  for (std::size_t k = 0; k < items_.size(); ++k) {
    QWidget* item = items_[k];
    // Read before the item is shifted; this is where the slide must end, so the layout has to be
    // final before play_items runs.
    const QPoint home = item->pos();
    auto* effect = new TransformEffect(item);
    // Made transparent and shifted now, not in the timer, so that no item shows in its final place
    // before its turn. The item owns the effect from setGraphicsEffect on.
    effect->setOpacity(0.0);
    item->setGraphicsEffect(effect);
    item->move(home - QPoint(0, 6));
    QPointer<QWidget> guard(item);
    // With all five links there are 24 items: the last starts after 230 ms and is in place about
    // 80 ms later.
    QTimer::singleShot(static_cast<int>(10 * k), item, [guard, effect, home] {
      if (!guard) return;
      auto* fade = new QPropertyAnimation(effect, "opacity", guard);
      fade->setDuration(70);
      fade->setStartValue(0.0);
      fade->setEndValue(1.0);
      auto* slide = new QPropertyAnimation(guard.data(), "pos", guard);
      // Runs 10 ms longer than the fade, because its end removes the effect that the fade is still
      // animating until then.
      slide->setDuration(80);
      slide->setStartValue(home - QPoint(0, 6));
      slide->setEndValue(home);
      slide->setEasingCurve(QEasingCurve::OutSine);
      QObject::connect(slide, &QAbstractAnimation::finished, guard, [guard] {
        // Deletes the effect, so the item is painted directly again.
        if (guard) guard->setGraphicsEffect(nullptr);
      });
      fade->start(QAbstractAnimation::DeleteWhenStopped);
      slide->start(QAbstractAnimation::DeleteWhenStopped);
    });
  }
}

void RoleAttrView::refresh() {
  setVisible(!model_.hidden());
  name_->setText(qs(model_.player_name()));
  school_->setText(qs(model_.school()));
  diet_->setText(qs(model_.diet_text()));
  if (portrait_) portrait_->set_portrait(model_.sex(), model_.outfits());
  const auto& attrs = model_.attributes();
  // Boxes are matched to attributes by position. The shorter list sets the limit: surplus
  // attributes are not shown, and surplus boxes keep what they had.
  for (std::size_t i = 0; i < boxes_.size() && i < attrs.size(); ++i)
    boxes_[i]->init(qs(attrs[i].name), attrs[i].value, attrs[i].basic);
}

void RoleAttrView::on_pressed(bool on_panel) {
  // Only a press outside the panel closes the popup.
  if (!on_panel) model_.press("close");
}

bool RoleAttrView::dismiss() {
  model_.press("close");
  return true;
}

// --- the top-up ----------------------------------------------------------------------------

AttributePopupView::AttributePopupView(ViewContext&, AttributePopup& model, QWidget* parent)
    : PopupView(parent), model_(model) {
  auto* panel = new PopupPanel(this, theme::Glyph::Plus);
  // Unlike the character panel, this card keeps its fixed size, so the positions below are set by
  // hand within 600 by 620.
  place_centred(panel, this, WIDTH, HEIGHT);
  QFrame* card = panel->card();
  auto* close = card_close_button(card, WIDTH);
  connect(close, &QPushButton::clicked, this, [this] { model_.press("close"); });

  title_ = card_title(QString(), card, WIDTH, 60);
  title_->setObjectName("title");
  description_ = theme::plain_label(QString(), 28, false, card, true);
  description_->setObjectName("description");
  description_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  description_->setGeometry(PAD + 10, 140, WIDTH - 2 * PAD - 20, 150);

  auto* lines = new QFrame(card);
  lines->setProperty("panel", "soft");
  lines->setGeometry(PAD, 306, WIDTH - 2 * PAD, 130);
  cost_ = theme::plain_label(QString(), 28, true, lines);
  cost_->setObjectName("cost");
  cost_->setAlignment(Qt::AlignCenter);
  // The cost takes 14 to 64 and the count 66 to 116 of the strip's 130 pixels, one line above the
  // other.
  cost_->setGeometry(0, 14, lines->width(), 50);
  count_ = theme::plain_label(QString(), 26, false, lines, false,
                              QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  count_->setObjectName("count");
  count_->setAlignment(Qt::AlignCenter);
  count_->setGeometry(0, 66, lines->width(), 50);

  get_ = new QPushButton(card);
  get_->setObjectName("get");
  theme::set_role(get_, "primary");
  // Centred at x = 120, from y = 470 to 566, which leaves 34 pixels below the strip that ends at
  // 436.
  get_->setGeometry((WIDTH - 360) / 2, HEIGHT - 150, 360, 96);
  connect(get_, &QPushButton::clicked, this, [this] { model_.press("get"); });

  set_panel(panel);
  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  refresh();
  play_entrance(panel);
}

void AttributePopupView::refresh() {
  setVisible(!model_.hidden());
  title_->setText(qs(model_.entry().title));
  description_->setText(qs(model_.entry().description));
  cost_->setText(qs(model_.cost_line()));
  count_->setText(qs(model_.count_line()));
  get_->setText(qs(model_.get_label()));
  // A disabled button emits no clicked signal, so the model gets no "get" from it in that state.
  get_->setEnabled(model_.get_enabled());
}

// Sends the same "close" as the close button and returns true whatever the model does with it.
bool AttributePopupView::dismiss() {
  model_.press("close");
  return true;
}

bool AttributePopupView::confirm() {
  model_.press("get");
  return true;
}

}  // namespace veltrano::ui
