/*
 * Builds the resume popup, the popup for choosing an experience, and the tile both of them use.
 * The resume shows its tiles read-only with a delete button and rebuilds them on each refresh,
 * while the chooser fills its list once with selectable tiles. Tiles only emit signals; the views
 * connect them to the model by index. The tile places its children by hand, so each change of what
 * is visible must be followed by a new layout pass.
 */
#include "ui/career/resume_views.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/career/computer_resume.h"
#include "game/career/experience_popup.h"
#include "ui/framework/asset_locator.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {
constexpr int PAD = DeskPopupView::PAD;
constexpr int ICON = 44, DELETE = 60;
}  // namespace

// --- experience item ----------------------------------------------------------------

ExperienceItem::ExperienceItem(AssetLocator& assets, QWidget* parent) : QFrame(parent) {
  setObjectName("experience_item");
  setProperty("panel", "soft");
  setFixedHeight(HEIGHT);
  icon_ = new QLabel(this);
  icon_->setPixmap(assets.pixmap("UI/new_ui/readonly_icon.png"));
  icon_->setScaledContents(true);
  text_ = new QLabel(this);
  text_->setObjectName("experience_text");
  text_->setTextFormat(Qt::PlainText);
  text_->setFont(theme::font(25));
  text_->setWordWrap(true);
  // The label lies beside or under the select button depending on stacking, so it must not catch
  // presses itself.
  text_->setAttribute(Qt::WA_TransparentForMouseEvents);
  select_ = new QPushButton(this);
  select_->setObjectName("select");
  select_->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; border-radius: 24px; }"
                                        "QPushButton:pressed { background: rgba(240,220,196,140); }"));
  connect(select_, &QPushButton::clicked, this, [this] { Q_EMIT selected(text_->text()); });
  delete_ = new QPushButton(this);
  delete_->setObjectName("delete");
  theme::set_role(delete_, "icon");
  delete_->setIcon(theme::icon(theme::Glyph::Close, theme::CORAL_DARK, 48));
  delete_->setIconSize(QSize(24, 24));
  // Hidden by default; only set_show_delete brings it up, and the chooser never calls that.
  delete_->hide();
  connect(delete_, &QPushButton::clicked, this, [this] { Q_EMIT delete_requested(); });
  // Comes last because it runs resizeEvent, which touches all four children. It also makes a new
  // tile selectable by default, and the chooser relies on that.
  set_readonly(false);
}

void ExperienceItem::set_content(const QString& text) { text_->setText(text); }

void ExperienceItem::set_readonly(bool readonly) {
  select_->setVisible(!readonly);
  icon_->setVisible(readonly);
  // Showing or hiding a child does not resize the tile, so the layout is run by hand. Passing null
  // works because resizeEvent never reads its argument.
  resizeEvent(nullptr);
}

void ExperienceItem::set_show_delete(bool show) {
  delete_->setVisible(show);
  resizeEvent(nullptr);
}

void ExperienceItem::resizeEvent(QResizeEvent*) {
  // isVisibleTo asks whether the child would show if the tile did. isVisible would be false for a
  // tile not yet on screen and give the wrong margins. With the icon the text starts at 24 + 44 +
  // 16 = 84, otherwise at 24.
  const int left = icon_->isVisibleTo(this) ? 24 + ICON + 16 : 24;
  // With the delete button the text stops 88 before the right edge. The button begins 76 before
  // it, which leaves a gap of 12.
  const int right = delete_->isVisibleTo(this) ? DELETE + 28 : 24;
  icon_->setGeometry(24, (HEIGHT - ICON) / 2, ICON, ICON);
  text_->setGeometry(left, 6, width() - left - right, HEIGHT - 12);
  select_->setGeometry(rect());
  delete_->setGeometry(width() - DELETE - 16, (HEIGHT - DELETE) / 2, DELETE, DELETE);
  // The select button covers the whole tile, so the delete button has to be above it to get its
  // own presses.
  delete_->raise();
}

// --- resume -------------------------------------------------------------------------

ComputerResumeView::ComputerResumeView(ViewContext& ctx, ComputerResume& model, QWidget* parent)
    : DeskPopupView(parent, model, QSize(WIDTH, HEIGHT), QStringLiteral("简历"), Backdrop::Closes),
      ctx_(ctx),
      model_(model) {
  QFrame* c = card();
  auto* about = new QFrame(c);
  about->setProperty("panel", "soft");
  about->setGeometry(PAD, HEADING_BOTTOM, WIDTH - 2 * PAD, 190);
  // Lines are placed by fixed y values; at a height of 48 the last one ends at 168, inside the 190
  // of the frame.
  auto line = [about](const char* name, int y, int size, bool bold) {
    auto* label = new QLabel(about);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(theme::font(size, bold));
    label->setGeometry(28, y, about->width() - 56, 48);
    return label;
  };
  name_ = line("name", 14, 28, false);
  school_ = line("school", 66, 28, false);
  rating_ = line("rating", 120, 32, true);
  rating_->setStyleSheet(QStringLiteral("color: %1;").arg(theme::CORAL_DARK.name()));

  auto* caption = new QLabel(QStringLiteral("经历"), c);
  caption->setFont(theme::font(26, true));
  caption->setStyleSheet(QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()));
  caption->setGeometry(PAD + 6, HEADING_BOTTOM + 206, 200, 40);
  // Starts at y 366, just below the caption, and ends at 910, above the add button at 942.
  const QRect area(PAD - 4, HEADING_BOTTOM + 250, WIDTH - 2 * PAD + 8, HEIGHT - HEADING_BOTTOM - 250 - 150);
  list_ = scroll_list(area, "experiences");
  empty_ = empty_note(area, qs(ComputerResume::EMPTY_TEXT));

  add_ = new QPushButton(QStringLiteral("添加经历"), c);
  add_->setObjectName("add");
  theme::set_role(add_, "primary");
  add_->setGeometry((WIDTH - 300) / 2, HEIGHT - 118, 300, 82);
  connect(add_, &QPushButton::clicked, this, [this] { model_.on_add_pressed(); });
  // Comes after all widgets exist, because refresh writes to the labels, the list, the note and
  // the add button.
  enter([this] { refresh(); });
}

void ComputerResumeView::refresh() {
  name_->setText(qs(model_.name_line()));
  school_->setText(qs(model_.school_line()));
  rating_->setText(qs(model_.rating_line()));
  clear(list_);
  items_.clear();
  const auto& activities = model_.activities();
  for (std::size_t i = 0; i < activities.size(); ++i) {
    // Tiles are made anew on each refresh, so ctx_ is kept as a reference and must outlive the
    // view.
    auto* item = new ExperienceItem(ctx_.assets, nullptr);
    item->set_content(qs(activities[i]));
    item->set_readonly(true);
    item->set_show_delete(true);
    // The index refers to the activities as they were at this refresh; after a deletion the later
    // ones move up, so the rows must be rebuilt before the next press.
    connect(item, &ExperienceItem::delete_requested, this, [this, i] { model_.on_delete_pressed(i); });
    list_->addWidget(item);
    items_.push_back(item);
  }
  empty_->setVisible(activities.empty());
  add_->setVisible(model_.add_visible());
}

// --- experience popup ---------------------------------------------------------------

ExperiencePopupView::ExperiencePopupView(ViewContext& ctx, ExperiencePopup& model, QWidget* parent)
    : DeskPopupView(parent, model, QSize(WIDTH, HEIGHT), QStringLiteral("添加经历"), Backdrop::Ignored) {
  const QRect area(PAD - 4, HEADING_BOTTOM, WIDTH - 2 * PAD + 8, HEIGHT - HEADING_BOTTOM - PAD);
  QVBoxLayout* list = scroll_list(area, "candidates");
  const auto& experiences = model.experiences();
  for (std::size_t i = 0; i < experiences.size(); ++i) {
    auto* item = new ExperienceItem(ctx.assets, nullptr);
    item->set_content(qs(experiences[i].text));
    // The signal carries the text, but the index is what is used, so two experiences with the same
    // text stay distinct. The model is captured by reference and must outlive the connection.
    connect(item, &ExperienceItem::selected, this, [&model, i] { model.on_experience_chosen(i); });
    list->addWidget(item);
    items_.push_back(item);
  }
  if (experiences.empty()) empty_note(area, qs(ExperiencePopup::EMPTY_TEXT));
  // The candidates are read once above, so there is nothing to redraw when the model changes.
  enter([] {});
}

}  // namespace veltrano::ui
