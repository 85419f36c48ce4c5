/*
 * Shows the dealt talents on a fixed set of cards that are created empty and filled by refresh().
 * Redeal and confirm only send their control to the model; a new deal comes back through the model
 * link and is written into the same widgets. Each card is a painted frame with two labels as its
 * children, so moving or hiding the frame takes the texts along.
 */
#include "ui/start/choose_talents_view.h"

#include <QLabel>
#include <QPainter>

#include "game/core/game.h"
#include "game/start/choose_talents.h"
#include "game/start/talent_rules.h"
#include "game/state/global.h"
#include "ui/framework/asset_locator.h"
#include "ui/framework/qt_text.h"
#include "ui/meta/elite_points_views.h"
#include "ui/start/creation_chrome.h"
#include "ui/theme/theme.h"
#include "ui/widgets/portrait_view.h"

namespace veltrano::ui {

namespace {

// Cards repeat every 218 px, at y = 470, 688 and 906 for three. The last ends at 1106, 44 px above
// the buttons.
constexpr int CARD_TOP = 470, CARD_H = 200, CARD_GAP = 18;

// A talent card: its rarity frame stretched behind the name and the hint.
class TalentFrame : public QWidget {
 public:
  TalentFrame(AssetLocator& assets, QWidget* parent) : QWidget(parent), assets_(assets) {}
  // Stores just the name and asks for a repaint; the picture is fetched in paintEvent().
  void set_frame(const std::string& frame) {
    frame_ = frame;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap pm = assets_.pixmap(frame_);
    // The picture is stretched to the whole widget, and the lines below draw a plain card only
    // when the pixmap is null.
    if (!pm.isNull()) return p.drawPixmap(rect(), pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(theme::PAPER);
    p.setPen(QPen(theme::INK, 4));
    // A 4 px pen is centred on the outline, so 2 px of inset on each side keeps the border from
    // being clipped.
    p.drawRoundedRect(rect().adjusted(2, 2, -2, -2), 24, 24);
  }

 private:
  AssetLocator& assets_;
  std::string frame_;
};

}  // namespace

ChooseTalentsView::ChooseTalentsView(ViewContext& ctx, ChooseTalents& model, QWidget* parent)
    : QWidget(parent), ctx_(ctx), model_(model) {
  setObjectName(ChooseTalents::NAME);
  setGeometry(0, 0, STAGE_WIDTH, STAGE_HEIGHT);
  const ChoiceScreenTop top = choice_screen_top(ctx, model_, QStringLiteral("天赋"), this);
  counter_ = top.counter;
  QFrame* intro = top.intro;
  // May be null, in which case the name stays empty. The name is read once here and is not touched
  // by refresh().
  const Global* global = ctx.game.global();
  auto* name = theme::plain_label(global ? qs(global->player_name) : QString(), 36, true, intro);
  name->setObjectName("player_name");
  name->setGeometry(28, 24, intro->width() - 56, 56);
  theme::plain_label(QStringLiteral("与生俱来的三项天赋会伴随你的大学生活。不满意的话，可以花费 1 精英点重新抽取。"), 24, false,
                     intro, true)
      ->setGeometry(28, 90, intro->width() - 56, 170);

  for (int i = 0; i < TALENTS_DEALT; ++i) {
    Card card;
    auto* frame = new TalentFrame(ctx.assets, this);
    frame->setObjectName("talent_card");
    frame->setGeometry(MARGIN, CARD_TOP + i * (CARD_H + CARD_GAP), STAGE_WIDTH - 2 * MARGIN, CARD_H);
    // Kept as a QWidget pointer because TalentFrame is local to this file and the header cannot
    // name it.
    card.frame = frame;
    card.name = theme::plain_label(QString(), 32, true, frame);
    card.name->setObjectName("talent_name");
    // Clear of the stars on the frame's sides.
    card.name->setGeometry(84, 26, frame->width() - 168, 46);
    card.hint = theme::plain_label(QString(), 22, false, frame, true);
    card.hint->setObjectName("talent_hint");
    card.hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Height is 200 - 100 = 100 from y = 76, so the hint stops at 176, 24 px above the card's
    // edge.
    card.hint->setGeometry(84, 76, frame->width() - 168, CARD_H - 100);
    cards_.push_back(card);
  }

  control_button(model_, ChooseTalents::REDEAL, QStringLiteral("重新抽取"), "secondary",
                 QRect(MARGIN + 36, 1150, 280, 96), this);
  control_button(model_, ChooseTalents::CONFIRM, QStringLiteral("确认"), "primary",
                 QRect(STAGE_WIDTH - MARGIN - 316, 1150, 280, 96), this);

  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  refresh();
}

void ChooseTalentsView::refresh() {
  counter_->set_text(model_.counter_text());
  const std::vector<TalentCard> dealt = model_.cards();
  // Runs over the widgets, not the deal: with two talents dealt the third card is hidden, and
  // talents beyond the last card are not shown.
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    const bool shown = i < dealt.size();
    cards_[i].frame->setVisible(shown);
    if (!shown) continue;
    // The cast holds because the constructor puts nothing but TalentFrame objects into this field.
    static_cast<TalentFrame*>(cards_[i].frame)->set_frame(dealt[i].frame);
    // "name：hint", the name standing out above the hint.
    cards_[i].name->setText(qs(dealt[i].name + "："));
    cards_[i].hint->setText(qs(dealt[i].hint));
  }
}

void ChooseTalentsView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paint_creation_backdrop(p, rect());
}

}  // namespace veltrano::ui
