/*
 * Shows the model's current page of courses on a popup card and sends the button presses back to
 * the model. The constructor builds the fixed widgets once; refresh() then remakes the row labels
 * and updates the credit line, arrows and page number from the model. The view keeps no page state
 * of its own: a press changes the model, and the callback given to ModelLink redraws.
 */
#include "ui/academics/course_details_view.h"

#include <QLabel>
#include <QPushButton>

#include "game/academics/course_details.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/card_header.h"
#include "ui/widgets/popup_panel.h"

namespace veltrano::ui {

void register_course_details_view(ViewRegistry& views) {
  views.add_view<CourseDetails, CourseDetailsView>(CourseDetails::NAME);
}

namespace {

constexpr int WIDTH = 620, HEIGHT = 1040, PAD = 40;
constexpr int ROW_HEIGHT = 52;
const QColor WEAK{0xd0, 0x3a, 0x3a};
const QColor PLACEHOLDER{0x9a, 0x93, 0xa4};

}  // namespace

CourseDetailsView::CourseDetailsView(ViewContext&, CourseDetails& model, QWidget* parent)
    : PopupView(parent), model_(model) {
  auto* panel = new PopupPanel(this, theme::Glyph::Star);
  QFrame* card = panel->card();

  card_title(QStringLiteral("我的课程"), card, WIDTH);
  auto* close = card_close_button(card, WIDTH);
  connect(close, &QPushButton::clicked, this, [this] { model_.press("close"); });

  list_ = new QFrame(card);
  list_->setProperty("panel", "soft");
  // The extra 24 leaves 12 above the first row and 12 below the last of a full page; refresh()
  // starts its y at the same 12.
  list_->setGeometry(PAD, 130, WIDTH - 2 * PAD, CourseDetails::PAGE_SIZE * ROW_HEIGHT + 24);

  credits_ = new QLabel(card);
  credits_->setObjectName("credits");
  credits_->setTextFormat(Qt::PlainText);
  credits_->setFont(theme::font(28, true));
  credits_->setGeometry(PAD, HEIGHT - 120, 300, 60);

  previous_ = round_text_button(QStringLiteral("‹"), "previous", card);
  // Measured from the right padding: the arrow spans x 390 to 438, the page number 440 to 530 and
  // the next arrow 532 to 580, where the padding begins.
  previous_->setGeometry(WIDTH - PAD - 190, HEIGHT - 114, 48, 48);
  page_ = new QLabel(card);
  page_->setObjectName("page");
  page_->setTextFormat(Qt::PlainText);
  page_->setAlignment(Qt::AlignCenter);
  page_->setGeometry(WIDTH - PAD - 140, HEIGHT - 114, 90, 48);
  next_ = round_text_button(QStringLiteral("›"), "next", card);
  next_->setGeometry(WIDTH - PAD - 48, HEIGHT - 114, 48, 48);
  connect(previous_, &QPushButton::clicked, this, [this] { model_.press("previous"); });
  connect(next_, &QPushButton::clicked, this, [this] { model_.press("next"); });

  panel->place_card(QRect((width() - WIDTH) / 2, (height() - HEIGHT) / 2 + PopupPanel::BADGE / 4, WIDTH, HEIGHT));
  set_panel(panel);
  // Linked after the widgets exist, since refresh() uses them. link_ is the last member declared,
  // so it is destroyed before rows_ and the others the callback reaches.
  link_ = std::make_unique<ModelLink>(model_, [this] { refresh(); });
  refresh();
  play_entrance(panel);
}

void CourseDetailsView::refresh() {
  // Deleting at once is fine here because the rows are plain labels: the presses that lead to a
  // refresh come from buttons outside the list.
  for (QLabel* row : rows_) delete row;
  rows_.clear();
  int y = 12;
  for (const CourseDetails::Row& row : model_.rows()) {
    auto* label = new QLabel(qs(row.text), list_);
    label->setObjectName("course_row");
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(20, 0, 20, 0);
    const QColor ink = row.look == CourseDetails::Look::Weak          ? WEAK
                       : row.look == CourseDetails::Look::Placeholder ? PLACEHOLDER
                                                                      : theme::INK;
    label->setFont(theme::font(28));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ink.name()));
    // A placeholder takes the whole list area and centres its text there, instead of a row's
    // strip.
    if (row.look == CourseDetails::Look::Placeholder) {
      label->setAlignment(Qt::AlignCenter);
      label->setGeometry(0, 0, list_->width(), list_->height());
    } else {
      label->setGeometry(0, y, list_->width(), ROW_HEIGHT);
    }
    // A child added to a parent already on screen stays hidden until it is shown.
    label->show();
    rows_.push_back(label);
    y += ROW_HEIGHT;
  }
  credits_->setText(qs(model_.credit_line()));
  previous_->setEnabled(model_.previous_enabled());
  next_->setEnabled(model_.next_enabled());
  const bool paged = model_.page_count() > 1;
  page_->setVisible(paged);
  // The model counts pages from 0, so page 0 of 3 reads "1/3".
  page_->setText(QStringLiteral("%1/%2").arg(model_.page() + 1).arg(model_.page_count()));
}

// Leaves by the same press as the close button, so the model handles both ways alike.
bool CourseDetailsView::dismiss() {
  model_.press("close");
  return true;
}

}  // namespace veltrano::ui
