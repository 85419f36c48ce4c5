/*
 * Supplies the pieces that the creation screens share: backdrop, title, buttons tied to a model,
 * the common top of the choice screens and a full-screen admission letter. Widgets get a parent
 * that owns them, so returned pointers are for use, not for deletion. Buttons reach the model
 * through control_button(), which turns a click into press() with the control's name.
 */
#include "ui/start/creation_chrome.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

#include "game/core/game.h"
#include "game/state/global.h"

#include "ui/framework/asset_locator.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/view_registry.h"
#include "ui/meta/elite_points_views.h"
#include "ui/theme/theme.h"
#include "ui/widgets/portrait_view.h"

namespace veltrano::ui {

namespace {
// QRect::bottom() is top + height - 1, here 989, so the confirm button placed 60 below it starts
// at y = 1049.
constexpr QRect LETTER{40, 90, 640, 900};
}

void paint_creation_backdrop(QPainter& painter, const QRect& area) {
  theme::paint_sky(painter, area,
                   {{650, 260, 120, QColor(0xff, 0xd1, 0x66, 60)},
                    {40, 900, 150, QColor(0x5f, 0x93, 0xd9, 40)},
                    {680, 1180, 110, QColor(0xf0, 0x7f, 0x6e, 40)}});
}

QLabel* screen_title(const QString& text, QWidget* parent) {
  auto* title = theme::plain_label(text, 40, true, parent);
  title->setObjectName("title");
  title->setAlignment(Qt::AlignCenter);
  // Equal strips of 160 px on both sides keep the title centred at any stage width.
  title->setGeometry(160, 28, STAGE_WIDTH - 320, 72);
  return title;
}

// The control name doubles as the object name. The model is captured by reference and has to
// outlive the button.
QPushButton* control_button(engine::UiModel& model, const char* control, const QString& caption, const char* role,
                            const QRect& rect, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(control);
  theme::set_role(button, role);
  button->setGeometry(rect);
  // Copied into a string so that the click does not depend on the caller's pointer staying valid.
  const std::string name = control;
  // With the parent as context, the connection ends when either the button or the parent is
  // destroyed.
  QObject::connect(button, &QPushButton::clicked, parent, [&model, name] { model.press(name); });
  return button;
}

// Returns the counter for the caller to update and the intro card still empty for the caller to
// fill. The portrait is not returned, so it keeps the look it gets here.
ChoiceScreenTop choice_screen_top(ViewContext& ctx, engine::UiModel& model, const QString& title, QWidget* screen) {
  screen_title(title, screen);
  back_button(model, screen);
  auto* counter = new EliteCounterButton(model, screen);
  counter->setGeometry(STAGE_WIDTH - MARGIN - 230, 32, 230, 64);
  const Global* global = ctx.game.global();
  auto* portrait = new PortraitView(ctx.assets, ctx.game.game_data(), screen);
  portrait->setGeometry(MARGIN, 120, 250, 330);
  // Without a global there is no student to show, and the portrait is left as constructed.
  if (global) portrait->set_portrait(global->player_sex, global->outfits);
  auto* intro = new QFrame(screen);
  intro->setProperty("panel", "card");
  intro->setGeometry(290, 150, STAGE_WIDTH - 290 - MARGIN, 280);
  return {counter, intro};
}

// The control is fixed as "back", so a model used with this button has to handle that name.
QPushButton* back_button(engine::UiModel& model, QWidget* parent) {
  return control_button(model, "back", QStringLiteral("返回"), "ghost", QRect(MARGIN, 32, 128, 64), parent);
}

// The letter's text stays empty until set_text() is called. The asset locator is kept by reference
// for painting and has to outlive the view.
AdmissionLetterView::AdmissionLetterView(AssetLocator& assets, engine::UiModel& model, const char* confirm_control,
                                         QWidget* parent)
    : QWidget(parent), assets_(assets) {
  setObjectName("admission_letter");
  setGeometry(0, 0, STAGE_WIDTH, STAGE_HEIGHT);
  auto* heading = theme::plain_label(QStringLiteral("录取通知书"), 44, true, this);
  heading->setAlignment(Qt::AlignCenter);
  heading->setStyleSheet(QStringLiteral("color: #c9473f;"));
  heading->setGeometry(LETTER.left(), LETTER.top() + 206, LETTER.width(), 64);
  text_ = theme::plain_label(QString(), 30, false, this, true);
  text_->setObjectName("letter_text");
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Placed relative to LETTER so that text and sheet move together: x = 40 + 80 = 120, y = 90 +
  // 280 = 370, width 640 - 160 = 480.
  text_->setGeometry(LETTER.left() + 80, LETTER.top() + 280, LETTER.width() - 160, 380);
  control_button(model, confirm_control, QStringLiteral("前去报到"), "primary",
                 QRect(150, LETTER.bottom() + 60, STAGE_WIDTH - 300, 100), this);
}

void AdmissionLetterView::set_text(const std::string& text) { text_->setText(qs(text)); }

// Backdrop first, then the sheet over it; Qt paints child widgets after their parent, so the texts
// and the button end up on top.
void AdmissionLetterView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paint_creation_backdrop(p, rect());
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QPixmap letter = assets_.pixmap("UI/new_ui/admission_letter.png");
  // A null pixmap gives a plain bordered sheet in the same rectangle, so the texts still sit on
  // paper.
  if (!letter.isNull()) {
    p.drawPixmap(LETTER, letter);
  } else {
    p.setBrush(theme::PAPER);
    p.setPen(QPen(theme::CORAL_DARK, 6));
    p.drawRoundedRect(LETTER, 24, 24);
  }
}

}  // namespace veltrano::ui
