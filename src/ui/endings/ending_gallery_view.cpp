/*
 * Shows the gallery of endings and the popup with the details of one ending. The gallery builds
 * its frame at once but fills in the cards and progress from a callback given to its entrance, and
 * it does so a single time. The details view can change while open, so it links itself to its
 * model and redraws through refresh. Presses in both go to the model as control names, with a
 * card's index written into the name.
 */
#include "ui/endings/ending_gallery_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

#include "game/endings/ending_gallery.h"
#include "ui/framework/asset_locator.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/card_header.h"
#include "ui/widgets/drag_scroll.h"
#include "ui/widgets/lit_picture.h"
#include "ui/widgets/popup_panel.h"

namespace veltrano::ui {

void register_ending_gallery_views(ViewRegistry& views) {
  views.add_view<EndingGalleryPopup, EndingGalleryView>(EndingGalleryPopup::NAME);
  views.add_view<EndingDetailPopup, EndingDetailView>(EndingDetailPopup::NAME);
}

namespace {

constexpr int GALLERY_WIDTH = 660, GALLERY_HEIGHT = 1100, PAD = 36;
// Three cards, two gaps of 14 and side margins of 12 need 580, which fits the 612 of the scroll
// area.
constexpr int COLUMNS = 3, CARD_WIDTH = 176, CARD_HEIGHT = 226, ICON = 124;
constexpr int DETAIL_WIDTH = 580, DETAIL_HEIGHT = 820;
const QColor LOCKED_CARD{0xe9, 0xe4, 0xdd};

}  // namespace

QPixmap ending_icon(AssetLocator& assets, bool reached, int size) {
  return lit_picture(assets, EndingGalleryPopup::ICON, reached, size);
}

// --- a card --------------------------------------------------------------------------

EndingCard::EndingCard(AssetLocator& assets, const QString& name, bool reached, QWidget* parent)
    : TapCard(parent), reached_(reached) {
  // The object name carries the state, so reached and locked cards can be told apart by name.
  setObjectName(reached ? "card_reached" : "card_locked");
  setFixedSize(CARD_WIDTH, CARD_HEIGHT);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 14, 10, 10);
  layout->setSpacing(6);
  auto* icon = new QLabel(this);
  icon->setAlignment(Qt::AlignCenter);
  icon->setPixmap(ending_icon(assets, reached, ICON));
  // The icon and the name let presses through, so that the card itself is tapped wherever it is
  // touched.
  icon->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* label = new QLabel(name, this);
  label->setObjectName("card_name");
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setFont(theme::font(24, reached));
  label->setStyleSheet(QStringLiteral("color: %1;").arg((reached ? theme::INK : theme::INK_SOFT).name()));
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The stretch gives the icon all the height the name does not need, so a name wrapped to more
  // lines takes space from the icon's cell and not from the card's fixed size.
  layout->addWidget(icon, 1);
  layout->addWidget(label);
}

void EndingCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(reached_ ? theme::GOLD : theme::PAPER_EDGE, 3));
  p.setBrush(reached_ ? QColor(Qt::white) : LOCKED_CARD);
  // The inset of 2 keeps the 3 pixel outline, which is drawn half outside its path, within the
  // widget.
  p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 22, 22);
}

// --- the gallery ------------------------------------------------------------------------

EndingGalleryView::EndingGalleryView(ViewContext& ctx, EndingGalleryPopup& model, QWidget* parent)
    : PopupView(parent), ctx_(ctx), model_(model) {
  auto* panel = new PopupPanel(this, theme::Glyph::Star);
  QFrame* card = panel->card();
  card_title(qs(EndingGalleryPopup::TITLE), card, GALLERY_WIDTH);
  auto* close = card_close_button(card, GALLERY_WIDTH);
  connect(close, &QPushButton::clicked, this, [this] { model_.press("close"); });

  progress_ = new QLabel(card);
  progress_->setObjectName("progress");
  progress_->setTextFormat(Qt::PlainText);
  progress_->setFont(theme::font(28, true));
  progress_->setGeometry(PAD, 124, GALLERY_WIDTH - 2 * PAD, 44);
  bar_ = new QProgressBar(card);
  bar_->setObjectName("progress_bar");
  bar_->setProperty("bar", "mood");
  bar_->setGeometry(PAD, 176, GALLERY_WIDTH - 2 * PAD, 24);
  // Stays hidden until build_grid knows how many cards there are.
  bar_->hide();

  auto* scroll = new QScrollArea(card);
  scroll->setObjectName("cards");
  // The area is 12 wider than the padding on each side, and the grid's own margins of 12 take that
  // up again, so its cells line up with the progress text.
  scroll->setGeometry(PAD - 12, 222, GALLERY_WIDTH - 2 * PAD + 24, GALLERY_HEIGHT - 222 - PAD);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  QScroller::grabGesture(scroll->viewport(), QScroller::TouchGesture);
  drag_ = new DragScroll(scroll);
  // Made empty here so that the scroll area has its content widget from the start; build_grid adds
  // the layout later.
  grid_ = new QWidget;
  grid_->setObjectName("grid");
  scroll->setWidget(grid_);

  // The card sits lower than the middle by a quarter of the badge size; the details card, whose
  // panel is made without a glyph, is exactly centred.
  panel->place_card(QRect((width() - GALLERY_WIDTH) / 2, (height() - GALLERY_HEIGHT) / 2 + PopupPanel::BADGE / 4,
                          GALLERY_WIDTH, GALLERY_HEIGHT));
  set_panel(panel);
  // Leaves the building of the cards to the callback, so progress_, bar_, grid_ and drag_ must all
  // be set before this call.
  play_entrance(panel, [this] { build_grid(); });
}

// Meant to run once: a widget accepts only one layout, so a second QGridLayout on grid_ would not
// be installed.
void EndingGalleryView::build_grid() {
  progress_->setText(qs(model_.progress_text()));
  const auto& cards = model_.cards();
  // With no cards the range would be 0 to 0, which Qt shows as a busy indicator, so the bar is
  // hidden in that case.
  bar_->setVisible(!cards.empty());
  bar_->setRange(0, static_cast<int>(cards.size()));
  bar_->setValue(model_.reached_count());

  auto* layout = new QGridLayout(grid_);
  layout->setContentsMargins(12, 8, 12, 8);
  layout->setHorizontalSpacing(14);
  layout->setVerticalSpacing(16);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    auto* view = new EndingCard(ctx_.assets, qs(cards[i].name), cards[i].reached, grid_);
    // Cards fill the rows from left to right: index 4 goes to row 1, column 1.
    layout->addWidget(view, static_cast<int>(i) / COLUMNS, static_cast<int>(i) % COLUMNS);
    // The name holds the position in cards(), so the fifth card presses "card:4". The model's
    // order must not change while the gallery is open, because the cards are not rebuilt.
    connect(view, &EndingCard::tapped, this, [this, i] { model_.press("card:" + std::to_string(i)); });
  }
  // Stretches the first row after the cards, which pushes them to the top when they do not fill
  // the area. The division rounds up: 7 cards use rows 0 to 2 and row 3 gets the stretch; with
  // none it is row 0.
  layout->setRowStretch(static_cast<int>((cards.size() + COLUMNS - 1) / COLUMNS), 1);
  drag_->watch(grid_);
}

// Reports true whatever the model's press returns.
bool EndingGalleryView::dismiss() {
  model_.press("close");
  return true;
}

// --- the details of one ending -----------------------------------------------------------

EndingDetailView::EndingDetailView(ViewContext& ctx, EndingDetailPopup& model, QWidget* parent)
    : PopupView(parent), ctx_(ctx), model_(model) {
  auto* panel = new PopupPanel(this);
  QFrame* card = panel->card();
  auto* close = card_close_button(card, DETAIL_WIDTH);
  connect(close, &QPushButton::clicked, this, [this] { model_.press("close"); });

  icon_ = new QLabel(card);
  icon_->setObjectName("icon");
  icon_->setAlignment(Qt::AlignCenter);
  icon_->setGeometry(0, 60, DETAIL_WIDTH, 190);
  name_ = new QLabel(card);
  name_->setObjectName("name");
  name_->setTextFormat(Qt::PlainText);
  name_->setAlignment(Qt::AlignCenter);
  name_->setFont(theme::font(40, true));
  name_->setGeometry(0, 262, DETAIL_WIDTH, 64);

  auto* caption = new QLabel(qs(EndingDetailPopup::CONDITIONS_CAPTION), card);
  caption->setAlignment(Qt::AlignCenter);
  caption->setFont(theme::font(26, true));
  caption->setStyleSheet(QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  caption->setGeometry(0, 344, DETAIL_WIDTH, 40);

  conditions_ = new QFrame(card);
  conditions_->setObjectName("conditions");
  conditions_->setProperty("panel", "soft");
  conditions_->setGeometry(PAD + 10, 394, DETAIL_WIDTH - 2 * PAD - 20, 380);
  // Only the layout is made here. refresh casts conditions_->layout() to QVBoxLayout without a
  // check, so this type and that cast must change together.
  new QVBoxLayout(conditions_);

  // Lies over the same part of the card as conditions_; refresh shows one or the other, never
  // both.
  hidden_ = new QLabel(qs(EndingDetailPopup::HIDDEN_TEXT), card);
  hidden_->setObjectName("hidden");
  hidden_->setAlignment(Qt::AlignCenter);
  hidden_->setFont(theme::font(28));
  hidden_->setStyleSheet(QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  hidden_->setGeometry(PAD, 440, DETAIL_WIDTH - 2 * PAD, 120);

  ad_ = new QPushButton(qs(EndingDetailPopup::AD_CAPTION), card);
  ad_->setObjectName("ad");
  theme::set_role(ad_, "secondary");
  ad_->setGeometry((DETAIL_WIDTH - 400) / 2, 620, 400, 90);
  connect(ad_, &QPushButton::clicked, this, [this] { model_.press("ad"); });

  panel->place_card(QRect((width() - DETAIL_WIDTH) / 2, (height() - DETAIL_HEIGHT) / 2, DETAIL_WIDTH, DETAIL_HEIGHT));
  set_panel(panel);
  // Set up after all widgets exist, since refresh writes to them. The first drawing is asked for
  // separately on the next line.
  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  refresh();
  play_entrance(panel);  // once: a refresh after an ad only redraws
}

void EndingDetailView::refresh() {
  icon_->setPixmap(ending_icon(ctx_.assets, model_.reached(), 180));
  name_->setText(qs(model_.ending_name()));
  auto* list = static_cast<QVBoxLayout*>(conditions_->layout());
  // takeAt returns null once the layout is empty, which ends the loop. It also hands over
  // ownership, so the item and its widget are both deleted here; for the stretch at the end
  // widget() is null and deleting that does nothing.
  while (QLayoutItem* item = list->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  list->setContentsMargins(28, 20, 28, 20);
  list->setSpacing(10);
  for (const std::string& line : model_.conditions()) {
    auto* label = new QLabel(qs(line), conditions_);
    label->setObjectName("condition");
    label->setTextFormat(Qt::PlainText);
    label->setFont(theme::font(28));
    list->addWidget(label);
  }
  // The loop above removed the old stretch too, so it is added again after the last line to keep
  // the conditions at the top.
  list->addStretch(1);
  conditions_->setVisible(model_.conditions_visible());
  hidden_->setVisible(!model_.conditions_visible());
  // Asked separately from conditions_visible, so the model alone decides whether the button
  // appears together with the hidden text.
  ad_->setVisible(model_.ad_button_visible());
}

bool EndingDetailView::dismiss() {
  model_.press("close");
  return true;
}

}  // namespace veltrano::ui
