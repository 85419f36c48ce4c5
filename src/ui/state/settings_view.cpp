#include "ui/state/settings_view.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "game/state/audio_settings.h"
#include "game/state/settings_popup.h"
#include "ui/framework/qt_text.h"
#include "ui/widgets/card_header.h"
#include "ui/widgets/popup_panel.h"

namespace veltrano::ui {

void register_state_views(ViewRegistry& views) { views.add_view<SettingsPopup, SettingsView>(SettingsPopup::NAME); }

// Ten little bars, filled up to the level.
class LevelPips : public QWidget {
 public:
  using QWidget::QWidget;
  void set_level(int level) {
    level_ = level;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal gap = 6, w = (width() - gap * (audio::MAX_LEVEL - 1)) / audio::MAX_LEVEL;
    for (int i = 0; i < audio::MAX_LEVEL; ++i) {
      const qreal h = height() * (0.45 + 0.55 * (i + 1) / audio::MAX_LEVEL);
      p.setBrush(i < level_ ? theme::CORAL : QColor(0x4a, 0x36, 0x41, 36));
      p.drawRoundedRect(QRectF(i * (w + gap), height() - h, w, h), 5, 5);
    }
  }

 private:
  int level_ = 0;
};

namespace {

constexpr int WIDTH = 620, HEIGHT = 640, PAD = 44, QUIT_ROW = 150;

QPushButton* step_button(QWidget* parent, theme::Glyph glyph, const std::string& control, SettingsPopup& model) {
  auto* b = new QPushButton(parent);
  b->setObjectName(qs(control));
  theme::set_role(b, "round");
  b->setIcon(theme::icon(glyph, Qt::white, 48));
  b->setIconSize(QSize(26, 26));
  QObject::connect(b, &QPushButton::clicked, parent, [&model, control] { model.press(control); });
  return b;
}

}  // namespace

SettingsView::SettingsView(ViewContext&, SettingsPopup& model, QWidget* parent) : PopupView(parent), model_(model) {
  auto* panel = new PopupPanel(this, theme::Glyph::Gear);
  QFrame* card = panel->card();

  card_title(QStringLiteral("设置"), card, WIDTH);
  auto* close = card_close_button(card, WIDTH);
  connect(close, &QPushButton::clicked, this, [this] { model_.press("close"); });

  music_ = add_row(card, 150, theme::Glyph::Music, QStringLiteral("音乐"), "bgm");
  sound_ = add_row(card, 300, theme::Glyph::Speaker, QStringLiteral("音效"), "sfx");

  // Without a run to leave the card ends below the sound row.
  int height = HEIGHT - QUIT_ROW;
  if (model.offers_quit()) {
    height = HEIGHT;
    auto* quit = new QPushButton(QStringLiteral("返回主菜单"), card);
    quit->setObjectName("quit");
    theme::set_role(quit, "ghost");
    quit->setGeometry(PAD + 60, HEIGHT - PAD - 96, WIDTH - 2 * PAD - 120, 84);
    connect(quit, &QPushButton::clicked, this, [this] { model_.press("quit"); });
  }

  panel->place_card(QRect((width() - WIDTH) / 2, (this->height() - height) / 2, WIDTH, height));
  set_panel(panel);
  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  refresh();
  play_entrance(panel);
}

SettingsView::Row SettingsView::add_row(QWidget* card, int y, theme::Glyph glyph, const QString& caption,
                                        const std::string& control) {
  auto* strip = new QFrame(card);
  strip->setProperty("panel", "soft");
  strip->setGeometry(PAD - 8, y, WIDTH - 2 * PAD + 16, 128);

  auto* icon = new QLabel(strip);
  icon->setPixmap(theme::icon(glyph, theme::SEA_DARK, 48).pixmap(40, 40));
  icon->setGeometry(22, 18, 40, 40);
  auto* label = new QLabel(caption, strip);
  label->setFont(theme::font(28, true));
  label->setGeometry(72, 14, 160, 48);

  Row row;
  row.level = new QLabel(strip);
  row.level->setObjectName(qs(control + "_level"));
  row.level->setFont(theme::font(34, true));
  row.level->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  row.level->setGeometry(strip->width() - 110, 12, 88, 52);

  auto* dec = step_button(strip, theme::Glyph::Minus, control + "_dec", model_);
  dec->setGeometry(20, 68, 48, 48);
  row.pips = new LevelPips(strip);
  row.pips->setGeometry(84, 72, strip->width() - 168, 40);
  auto* inc = step_button(strip, theme::Glyph::Plus, control + "_inc", model_);
  inc->setGeometry(strip->width() - 68, 68, 48, 48);
  return row;
}

void SettingsView::refresh() {
  music_.level->setText(QString::number(model_.bgm_level()));
  music_.pips->set_level(model_.bgm_level());
  sound_.level->setText(QString::number(model_.sfx_level()));
  sound_.pips->set_level(model_.sfx_level());
}

void SettingsView::on_pressed(bool on_panel) {
  if (!on_panel) model_.press("backdrop");
}

bool SettingsView::dismiss() {
  model_.press("close");
  return true;
}

}  // namespace veltrano::ui
