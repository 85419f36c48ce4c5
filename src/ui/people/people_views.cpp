/*
 * Draws the list of known students and the detail of a single one. Both views build their widgets,
 * then create a `ModelLink` with a callback to `refresh()`, refresh once by hand and start the
 * entrance. Presses travel the other way, as control names given to `model_.press()`. The list
 * view replaces all its tiles on each refresh, while the detail view keeps its widgets and
 * rewrites them.
 */
#include "ui/people/people_views.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>

#include "game/core/game.h"
#include "game/people/npc_screens.h"
#include "ui/framework/qt_text.h"
#include "ui/people/npc_list_item.h"
#include "ui/people/resource_strip_view.h"
#include "ui/theme/theme.h"
#include "ui/widgets/card_header.h"
#include "ui/widgets/popup_panel.h"
#include "ui/widgets/portrait_view.h"

namespace veltrano::ui {

void register_people_views(ViewRegistry& views) {
  views.add_view<NpcRelationship, NpcRelationshipView>(NpcRelationship::NAME);
  views.add_view<NpcDetail, NpcDetailView>(NpcDetail::NAME);
}

namespace {

constexpr int PAD = 28;
constexpr int STRIP_TOP = 110;
// Derived from the strip's own height, so a taller strip pushes the content down by itself.
constexpr int BODY_TOP = STRIP_TOP + ResourceStripView::HEIGHT + 20;
constexpr int STAGE_HEIGHT = 600;

// Centres the card using the view's size at the time of the call, so the view must already have
// its final size. In a view 1000 wide, a 600 wide card starts at 200.
PopupPanel* full_card(QWidget* view, int width, int height) {
  auto* panel = new PopupPanel(view);
  panel->place_card(QRect((view->width() - width) / 2, (view->height() - height) / 2, width, height));
  return panel;
}

// Only builds the button; each caller connects it to its own model.
QPushButton* back_button(QWidget* card, int width, int height) {
  auto* back = new QPushButton(QStringLiteral("返回"), card);
  back->setObjectName("back");
  theme::set_role(back, "secondary");
  back->setGeometry((width - 300) / 2, height - 112, 300, 84);
  return back;
}

}  // namespace

// --- the list ---------------------------------------------------------------------------

NpcRelationshipView::NpcRelationshipView(ViewContext& ctx, NpcRelationship& model, QWidget* parent)
    : PopupView(parent), ctx_(ctx), model_(model) {
  PopupPanel* panel = full_card(this, WIDTH, HEIGHT);
  QFrame* card = panel->card();
  card_title(QStringLiteral("我的同学"), card, WIDTH, 32);
  // The strip reports its presses by name, and they go to the model unchanged.
  strip_ = new ResourceStripView(card, WIDTH - 2 * PAD, [this](const std::string& c) { model_.press(c); });
  strip_->move(PAD, STRIP_TOP);

  auto* scroll = new QScrollArea(card);
  scroll->setObjectName("students");
  // Leaves 136 pixels free at the bottom. The back button starts 112 above the card's edge, so 24
  // pixels separate the two.
  scroll->setGeometry(PAD, BODY_TOP, WIDTH - 2 * PAD, HEIGHT - BODY_TOP - 136);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // With both scroll bars switched off, dragging with the left button is enabled on the viewport
  // as a way to scroll.
  QScroller::grabGesture(scroll->viewport(), QScroller::LeftMouseButtonGesture);
  auto* content = new QWidget;
  grid_ = new QGridLayout(content);
  grid_->setContentsMargins(10, 6, 10, 6);
  grid_->setHorizontalSpacing(16);
  grid_->setVerticalSpacing(16);
  grid_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  // The layout is installed before this call, as `QScrollArea` needs to size and show the
  // contents. The area also takes ownership of `content`.
  scroll->setWidget(content);

  // Made after the scroll area and placed over it, so the note is stacked on top of the empty
  // list.
  empty_ = theme::plain_label(qs(NpcRelationship::EMPTY_TEXT), 28, false, card, true,
                              QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  empty_->setObjectName("empty");
  empty_->setAlignment(Qt::AlignCenter);
  empty_->setGeometry(PAD + 40, BODY_TOP + 200, WIDTH - 2 * PAD - 80, 200);

  auto* back = back_button(card, WIDTH, HEIGHT);
  connect(back, &QPushButton::clicked, this, [this] { model_.press("back"); });

  set_panel(panel);
  // Created once all the widgets exist, because the callback uses them. The direct `refresh()`
  // that follows fills the view before the entrance plays.
  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  refresh();
  play_entrance(panel);
}

void NpcRelationshipView::refresh() {
  strip_->show_strip(model_.strip());
  // `takeAt(0)` removes the first item and moves the rest up, so the loop ends with null when the
  // grid is empty.
  while (QLayoutItem* item = grid_->takeAt(0)) {
    if (QWidget* w = item->widget()) {
      // Deletion waits for the event loop, so the old tile is hidden at once to keep it from
      // showing beneath the new ones.
      w->hide();
      w->deleteLater();  // it may be the tile being pressed
    }
    // A layout item taken out belongs to the caller. Deleting it does not delete the tile, which
    // is why that is handled separately above.
    delete item;
  }
  const auto& students = model_.students();
  for (std::size_t i = 0; i < students.size(); ++i) {
    // The grid's parent widget is the scrolled content, so tiles become its children and move with
    // it.
    auto* tile = new NpcListItem(ctx_.assets, ctx_.game.game_data(), students[i], grid_->parentWidget());
    // The prefix turns the bare id from the tile into the control name that the model handles.
    connect(tile, &NpcListItem::view_npc_requested, this,
            [this](const std::string& id) { model_.press(NpcRelationship::STUDENT_PREFIX + id); });
    // Two tiles per row: index 3 goes to row 1, column 1, and an odd last tile stands alone at the
    // left.
    grid_->addWidget(tile, static_cast<int>(i / 2), static_cast<int>(i % 2));
  }
  empty_->setVisible(model_.empty_visible());
}

// Takes the same route as the back button, so leaving is left to the model in both cases.
bool NpcRelationshipView::dismiss() {
  model_.press("back");
  return true;
}

// --- one student ---------------------------------------------------------------------------

NpcDetailView::NpcDetailView(ViewContext& ctx, NpcDetail& model, QWidget* parent)
    : PopupView(parent), model_(model) {
  PopupPanel* panel = full_card(this, WIDTH, HEIGHT);
  QFrame* card = panel->card();
  card_title(QStringLiteral("同学详情"), card, WIDTH, 32);
  strip_ = new ResourceStripView(card, WIDTH - 2 * PAD, [this](const std::string& c) { model_.press(c); });
  strip_->move(PAD, STRIP_TOP);

  auto* stage = new QFrame(card);
  stage->setProperty("panel", "soft");
  stage->setGeometry(PAD, BODY_TOP, WIDTH - 2 * PAD, STAGE_HEIGHT);
  portrait_ = new PortraitView(ctx.assets, ctx.game.game_data(), stage);
  portrait_->setGeometry(10, 20, 300, STAGE_HEIGHT - 20);
  portrait_->setAttribute(Qt::WA_TransparentForMouseEvents);

  // The portrait ends at 310, so the text column starts 10 pixels after it and stops 20 before the
  // stage's right edge.
  const int info_x = 320, info_w = stage->width() - info_x - 20;
  name_ = theme::plain_label(QString(), 40, true, stage);
  name_->setObjectName("name");
  name_->setGeometry(info_x, 80, info_w, 60);
  affection_ = new QLabel(stage);
  affection_->setObjectName("affection");
  affection_->setTextFormat(Qt::RichText);
  affection_->setFont(theme::font(28));
  affection_->setGeometry(info_x, 160, info_w, 48);
  specialty_ = theme::plain_label(QString(), 28, false, stage);
  specialty_->setObjectName("specialty");
  specialty_->setGeometry(info_x, 220, info_w, 48);
  soul_mate_ = theme::plain_label(QString(), 26, true, stage, true,
                                  QStringLiteral("color: white; background: %1; border-radius: 16px; padding: 8px 14px;")
                                      .arg(theme::CORAL.name()));
  soul_mate_->setObjectName("soul_mate");
  soul_mate_->setGeometry(info_x, 300, info_w, 100);
  soul_mate_->setAlignment(Qt::AlignCenter);

  // Two equal columns with 20 pixels between them fill the padded width; an inner width of 664
  // would give buttons of 322. The second row starts `h` + 20 = 116 below the first.
  const int top = BODY_TOP + STAGE_HEIGHT + 32, w = (WIDTH - 2 * PAD - 20) / 2, h = 96;
  action_button(card, QStringLiteral("约会"), "date", "primary", QRect(PAD, top, w, h));
  action_button(card, QStringLiteral("送礼物"), "gift", "primary", QRect(PAD + w + 20, top, w, h));
  action_button(card, QStringLiteral("邀请参加活动"), "invite", "secondary", QRect(PAD, top + h + 20, w, h));
  // Kept in its own member, unlike the other three, because its label comes from the model and is
  // set in `refresh()`.
  confess_ = action_button(card, QString(), "confess", "secondary", QRect(PAD + w + 20, top + h + 20, w, h));

  auto* back = back_button(card, WIDTH, HEIGHT);
  connect(back, &QPushButton::clicked, this, [this] { model_.press("back"); });

  set_panel(panel);
  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  refresh();
  play_entrance(panel);
}

// Uses one string as both object name and model control, and adds the button to `actions_`, which
// makes it disappear when no student is shown. The back button is made elsewhere and so stays
// available.
QPushButton* NpcDetailView::action_button(QWidget* card, const QString& text, const char* control, const char* role,
                                          const QRect& rect) {
  auto* button = new QPushButton(text, card);
  button->setObjectName(control);
  theme::set_role(button, role);
  button->setGeometry(rect);
  // An own copy that the click handler can keep after this call returns.
  const std::string name(control);
  connect(button, &QPushButton::clicked, this, [this, name] { model_.press(name); });
  actions_.push_back(button);
  return button;
}

void NpcDetailView::refresh() {
  strip_->show_strip(model_.strip());
  // The reference is taken, and the name read from it, even when there is no student. The model
  // must therefore return a valid card in that case as well.
  const NpcCard& card = model_.student();
  const bool shown = model_.has_student();
  portrait_->setVisible(shown);
  // The portrait is only set for a real student; otherwise it is hidden and keeps its last face.
  if (shown) portrait_->set_portrait(portrait_sex(card), card.face());
  name_->setText(qs(card.name));
  affection_->setText(shown ? QStringLiteral("<span style='color:%1'>好感度: </span><b style='color:%2'>%3</b>")
                                  .arg(theme::INK_SOFT.name(), qs(card.affection_colour.c_str()))
                                  .arg(card.affection)
                            : QString());
  specialty_->setText(shown ? QStringLiteral("特长：") + qs(model_.specialty_text()) : QString());
  soul_mate_->setText(qs(model_.soul_mate_text()));
  // The badge has a coral background of its own, so with empty text it would still show as a blank
  // patch unless hidden.
  soul_mate_->setVisible(!model_.soul_mate_text().empty());
  confess_->setText(qs(model_.confess_label()));
  // Without a student the actions and the strip go away, which leaves the title, the stage and the
  // back button.
  for (QPushButton* b : actions_) b->setVisible(shown);
  strip_->setVisible(shown);
}

bool NpcDetailView::dismiss() {
  model_.press("back");
  return true;
}

}  // namespace veltrano::ui
