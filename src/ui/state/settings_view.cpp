/*
 * Implements the settings popup, whose controls send named presses to the model and whose
 * refresh() copies the model's levels, text size and contrast back into the widgets. The
 * constructor stacks the rows from the top and derives the card's height from where they end.
 * add_row() and add_switch() must have filled the row members before the first refresh(). A change
 * of display settings goes the other way, from the model's signal to the restyle callback taken
 * from the view context.
 */
#include "ui/state/settings_view.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <iterator>

#include "game/state/audio_settings.h"
#include "game/state/display_settings.h"
#include "game/state/settings_popup.h"
#include "ui/framework/qt_text.h"
#include "ui/widgets/card_header.h"
#include "ui/widgets/popup_panel.h"

namespace veltrano::ui {

void register_state_views(ViewRegistry& views) { views.add_view<SettingsPopup, SettingsView>(SettingsPopup::NAME); }

// A row of little bars growing to the right, filled up to the level.
class LevelPips : public QWidget {
 public:
  // steps is a divisor in paintEvent(), so it must be greater than zero.
  LevelPips(int steps, QWidget* parent) : QWidget(parent), steps_(steps) {}
  void set_level(int level) {
    level_ = level;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The width left after the gaps is shared equally: ten bars in 380 pixels are (380 - 54) / 10
    // = 32.6 wide.
    const qreal gap = 6, w = (width() - gap * (steps_ - 1)) / steps_;
    QColor empty = theme::INK;
    empty.setAlpha(theme::look().high_contrast ? 90 : 36);
    for (int i = 0; i < steps_; ++i) {
      // The bars share a baseline and grow in equal steps up to the full height. With ten steps
      // and a height of 40, the first is 20.2 high and the last 40. Multiplying by 0.55 first
      // keeps the division in floating point.
      const qreal h = height() * (0.45 + 0.55 * (i + 1) / steps_);
      // Level 3 fills bars 0 to 2, level 0 none, and a level above the number of steps simply
      // fills them all.
      p.setBrush(i < level_ ? theme::CORAL : empty);
      p.drawRoundedRect(QRectF(i * (w + gap), height() - h, w, h), 5, 5);
    }
  }

 private:
  int steps_;
  int level_ = 0;
};

namespace {

constexpr int WIDTH = 620, PAD = 44, ROW = 128, SWITCH_ROW = 96, GAP = 12, QUIT_HEIGHT = 84;
constexpr int FIRST_ROW = 150;
constexpr int STRIP_WIDTH = WIDTH - 2 * PAD + 16;

QPushButton* step_button(QWidget* parent, theme::Glyph glyph, const std::string& control, SettingsPopup& model) {
  auto* b = new QPushButton(parent);
  b->setObjectName(qs(control));
  theme::set_role(b, "round");
  b->setIcon(theme::icon(glyph, Qt::white, 48));
  b->setIconSize(QSize(26, 26));
  // The model is held by reference and must outlive the button, while the control's name is
  // copied. With parent as context, the connection ends when the strip is destroyed.
  QObject::connect(b, &QPushButton::clicked, parent, [&model, control] { model.press(control); });
  return b;
}

QFrame* strip(QWidget* card, int y, int height) {
  auto* s = new QFrame(card);
  s->setProperty("panel", "soft");
  s->setGeometry(PAD - 8, y, STRIP_WIDTH, height);
  return s;
}

// The caption of a strip, after its icon when it has one.
void strip_caption(QFrame* s, const QString& caption, int left, int top) {
  auto* label = theme::plain_label(caption, 28, true, s);
  // Stops 150 pixels before the right edge, where the value or the switch begins.
  label->setGeometry(left, top, STRIP_WIDTH - left - 150, 52);
}

// Where the text size stands in the list, counted from 1.
int text_size_step(int text_size) {
  // The third size gives 3 and so fills three pips. A size that is not in the list gives one more
  // than the list's length, which fills the whole row.
  const auto& sizes = display::TEXT_SIZES;
  return static_cast<int>(std::distance(sizes.begin(), std::find(sizes.begin(), sizes.end(), text_size))) + 1;
}

}  // namespace

SettingsView::SettingsView(ViewContext& ctx, SettingsPopup& model, QWidget* parent) : PopupView(parent), model_(model) {
  auto* panel = new PopupPanel(this, theme::Glyph::Gear);
  QFrame* card = panel->card();

  card_title(qs(SettingsPopup::TITLE), card, WIDTH);
  auto* close = card_close_button(card, WIDTH);
  connect(close, &QPushButton::clicked, this, [this] { model_.press("close"); });

  int y = FIRST_ROW;
  // Returns the top of the new row and moves y past it and one gap. The tops come out as 150, 290,
  // 430 and 570, and y ends at 570 + 96 + 12 = 678.
  auto next_row = [&y](int height) {
    const int top = y;
    y += height + GAP;
    return top;
  };
  music_ = add_row(card, next_row(ROW), theme::Glyph::Music, qs(SettingsPopup::MUSIC), "bgm_dec", "bgm_inc",
                   audio::MAX_LEVEL);
  music_.level->setObjectName("bgm_level");
  sound_ = add_row(card, next_row(ROW), theme::Glyph::Speaker, qs(SettingsPopup::SOUND), "sfx_dec", "sfx_inc",
                   audio::MAX_LEVEL);
  sound_.level->setObjectName("sfx_level");
  text_size_ = add_row(card, next_row(ROW), std::nullopt, QStringLiteral("文字大小"), "text_smaller", "text_larger",
                       static_cast<int>(display::TEXT_SIZES.size()));
  text_size_.level->setObjectName("text_size");
  contrast_ = add_switch(card, next_row(SWITCH_ROW), QStringLiteral("高对比度"), "contrast");

  // Without a run to leave the card ends below the last row.
  int height = y - GAP + PAD;
  // Without the button the card is 678 - 12 + 44 = 710 high. With it, the button starts at 690 and
  // the card grows to 690 + 84 + 44 = 818.
  if (model.offers_quit()) {
    auto* quit = new QPushButton(qs(SettingsPopup::QUIT_CAPTION), card);
    quit->setObjectName("quit");
    theme::set_role(quit, "ghost");
    quit->setGeometry(PAD + 60, y + GAP, WIDTH - 2 * PAD - 120, QUIT_HEIGHT);
    connect(quit, &QPushButton::clicked, this, [this] { model_.press("quit"); });
    height = y + GAP + QUIT_HEIGHT + PAD;
  }

  // this-> is needed because the local variable height hides the widget's method of that name.
  panel->place_card(QRect((width() - WIDTH) / 2, (this->height() - height) / 2, WIDTH, height));
  set_panel(panel);
  // Made after the rows and the switch, since refresh() uses all of them.
  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  // Every view, this one too, is built again in the new look.
  display_connection_ = model_.display_changed.connect(
      [restyle = ctx.restyle](const display::Display& d) { restyle(d.text_size, d.high_contrast); });
  refresh();
  play_entrance(panel);
}

// The handler holds its own copy of the restyle callback and does not refer to the view, but it
// stays on the model's signal until removed. Without this, each rebuilt popup would add another
// restyle per change.
SettingsView::~SettingsView() { model_.display_changed.disconnect(display_connection_); }

SettingsView::Row SettingsView::add_row(QWidget* card, int y, std::optional<theme::Glyph> glyph, const QString& caption,
                                        const std::string& dec, const std::string& inc, int steps) {
  QFrame* s = strip(card, y, ROW);
  // The caption starts at 22, or at 72 when an icon takes the 40 pixels from 22 to 62.
  int left = 22;
  if (glyph) {
    auto* icon = new QLabel(s);
    icon->setPixmap(theme::icon(*glyph, theme::SEA_DARK, 48).pixmap(40, 40));
    icon->setGeometry(22, 18, 40, 40);
    left = 72;
  }
  strip_caption(s, caption, left, 10);

  Row row;
  row.level = new QLabel(s);
  row.level->setFont(theme::font(34, true));
  row.level->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  row.level->setGeometry(STRIP_WIDTH - 150, 10, 128, 54);

  // In the strip of 548 pixels the minus button ends at 68, the pips run from 84 to 464 and the
  // plus button starts at 480, so both gaps are 16.
  step_button(s, theme::Glyph::Minus, dec, model_)->setGeometry(20, 68, 48, 48);
  row.pips = new LevelPips(steps, s);
  row.pips->setGeometry(84, 72, STRIP_WIDTH - 168, 40);
  step_button(s, theme::Glyph::Plus, inc, model_)->setGeometry(STRIP_WIDTH - 68, 68, 48, 48);
  return row;
}

QPushButton* SettingsView::add_switch(QWidget* card, int y, const QString& caption, const std::string& control) {
  QFrame* s = strip(card, y, SWITCH_ROW);
  strip_caption(s, caption, 22, (SWITCH_ROW - 52) / 2);
  auto* button = new QPushButton(s);
  button->setObjectName(qs(control));
  // Leaves 14 pixels above and below, so the switch is 68 high in its row of 96.
  button->setGeometry(STRIP_WIDTH - 150, 14, 128, SWITCH_ROW - 28);
  connect(button, &QPushButton::clicked, this, [this, control] { model_.press(control); });
  return button;
}

void SettingsView::refresh() {
  music_.level->setText(QString::number(model_.bgm_level()));
  music_.pips->set_level(model_.bgm_level());
  sound_.level->setText(QString::number(model_.sfx_level()));
  sound_.pips->set_level(model_.sfx_level());
  const display::Display& display = model_.display();
  // The last percent sign has no number after it, so arg() leaves it in place: 100 becomes "100%".
  text_size_.level->setText(QStringLiteral("%1%").arg(display.text_size));
  text_size_.pips->set_level(text_size_step(display.text_size));
  contrast_->setText(display.high_contrast ? QStringLiteral("开") : QStringLiteral("关"));
  // The role is set again on each refresh, so the button's style follows the state along with its
  // caption.
  theme::set_role(contrast_, display.high_contrast ? "primary" : "ghost");
}

void SettingsView::on_pressed(bool on_panel) {
  // Sent under a name of its own, so the model can tell a press on the backdrop from the close
  // button.
  if (!on_panel) model_.press("backdrop");
}

bool SettingsView::dismiss() {
  model_.press("close");
  return true;
}

}  // namespace veltrano::ui
