/*
 * Builds two club popups on DeskPopupView: one for choosing a club or practising in it, one for
 * entering a club contest. Each constructor lays out the widgets for both of its states, since
 * refresh switches between them by visibility. MyClubView goes by whether the model has a club,
 * ClubActivityView by whether the model reports participation. Changing texts start empty and are
 * filled in refresh, which the constructor hands to enter as its last step; clicks go back as
 * presses on the model.
 */
#include "ui/organisations/club_views.h"

#include <QLabel>
#include <QPushButton>

#include "game/organisations/club_popups.h"
#include "game/organisations/clubs.h"
#include "ui/framework/qt_text.h"
#include "ui/organisations/organisation_widgets.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {

constexpr int PAD = DeskPopupView::PAD;

QString soft_ink() { return QStringLiteral("color: %1;").arg(theme::INK_SOFT.name()); }

}  // namespace

// --- MyClubPopup --------------------------------------------------------------------

MyClubView::MyClubView(ViewContext&, MyClubPopup& model, QWidget* parent)
    : DeskPopupView(parent, model, QSize(WIDTH, HEIGHT), qs(MyClubPopup::TITLE), Backdrop::Closes),
      model_(model) {
  QFrame* c = card();
  auto* emblem = emblem_badge(c, theme::Glyph::Music);
  emblem->move((WIDTH - emblem->width()) / 2, 130);
  auto* about = soft_frame(c, QRect(PAD, 310, WIDTH - 2 * PAD, 230));
  welcome_ = theme::plain_label(QString(), 28, false, about, true);
  welcome_->setObjectName("welcome");
  welcome_->setAlignment(Qt::AlignCenter);
  welcome_->setGeometry(24, 16, about->width() - 48, 140);
  info_ = theme::plain_label(QString(), 26, true, about, true, soft_ink());
  info_->setObjectName("info");
  info_->setAlignment(Qt::AlignCenter);
  info_->setGeometry(24, 160, about->width() - 48, 54);

  // The width is for three buttons with two gaps of 20, while the loop follows CLUB_CONFIG, so a
  // change in the number of clubs needs a new divisor and gap count.
  const int button_width = (WIDTH - 2 * PAD - 2 * 20) / 3;
  int x = PAD;
  for (const Club& club : CLUB_CONFIG) {
    auto* button = new QPushButton(qs(std::string(club.name)), c);
    button->setObjectName("club");
    theme::set_role(button, "secondary");
    button->setGeometry(x, HEIGHT - 190, button_width, 92);
    // The name is copied into the lambda and is itself the control that the model receives.
    connect(button, &QPushButton::clicked, this, [this, name = std::string(club.name)] { model_.press(name); });
    clubs_.push_back(button);
    x += button_width + 20;
  }
  practice_ = new QPushButton(c);
  practice_->setObjectName("practice");
  theme::set_role(practice_, "primary");
  // Shares the space of the club buttons: it covers HEIGHT - 230 to HEIGHT - 138, they cover
  // HEIGHT - 190 to HEIGHT - 98. Refresh shows one or the other.
  practice_->setGeometry((WIDTH - 320) / 2, HEIGHT - 230, 320, 92);
  connect(practice_, &QPushButton::clicked, this, [this] { model_.press("practice"); });
  hint_ = theme::plain_label(QString(), 24, false, c, false, soft_ink());
  hint_->setObjectName("practice_hint");
  hint_->setAlignment(Qt::AlignCenter);
  hint_->setGeometry(PAD, HEIGHT - 120, WIDTH - 2 * PAD, 44);
  enter([this] { refresh(); });
}

void MyClubView::refresh() {
  welcome_->setText(qs(model_.welcome_text()));
  info_->setText(qs(model_.info_text()));
  const bool member = model_.club() != nullptr;
  for (QPushButton* button : clubs_) button->setVisible(!member);
  practice_->setVisible(member);
  hint_->setVisible(member);
  // The practice texts are asked for once there is a club; without one their widgets are hidden.
  if (!member) return;
  practice_->setText(qs(model_.practice_label()));
  hint_->setText(qs(model_.practice_hint()));
}

// --- club_activity_popup --------------------------------------------------------------

ClubActivityView::ClubActivityView(ViewContext&, ClubActivityPopup& model, QWidget* parent)
    : DeskPopupView(parent, model, QSize(WIDTH, HEIGHT), QStringLiteral("社团活动"), Backdrop::Closes),
      model_(model) {
  QFrame* c = card();
  contest_ = panel_area(c, "competition_panel", WIDTH, HEIGHT);
  // A child of the card rather than of contest_, so hiding that panel does not hide it.
  auto* emblem = emblem_badge(c, theme::Glyph::Star);
  emblem->move((WIDTH - emblem->width()) / 2, 130);
  competition_ = theme::plain_label(QString(), 38, true, contest_);
  competition_->setObjectName("competition");
  competition_->setAlignment(Qt::AlignCenter);
  competition_->setGeometry(PAD, 300, WIDTH - 2 * PAD, 60);
  auto* about = soft_frame(contest_, QRect(PAD, 380, WIDTH - 2 * PAD, 200));
  description_ = theme::plain_label(QString(), 27, false, about, true);
  description_->setObjectName("description");
  description_->setAlignment(Qt::AlignCenter);
  description_->setGeometry(24, 14, about->width() - 48, 110);
  strength_ = theme::plain_label(QString(), 27, true, about, false, soft_ink());
  strength_->setObjectName("strength");
  strength_->setAlignment(Qt::AlignCenter);
  strength_->setGeometry(24, 130, about->width() - 48, 52);
  // The 300 in the caption is literal text and is not read from the model, so a change of the fee
  // must be made here too.
  participate_ = new QPushButton(QStringLiteral("报名参赛（300元）"), contest_);
  participate_->setObjectName("participate");
  theme::set_role(participate_, "primary");
  participate_->setGeometry((WIDTH - 360) / 2, HEIGHT - 180, 360, 92);
  connect(participate_, &QPushButton::clicked, this, [this] { model_.press("participate"); });

  participated_ = theme::plain_label(qs(ClubActivityPopup::PARTICIPATED_TEXT), 30, true, c, true);
  participated_->setObjectName("participated");
  participated_->setAlignment(Qt::AlignCenter);
  participated_->setGeometry(PAD, 320, WIDTH - 2 * PAD, 180);
  enter([this] { refresh(); });
}

// Returns false without a press once the contest was entered, and otherwise true whatever press
// returned.
bool ClubActivityView::confirm() {
  if (model_.participated()) return false;
  model_.press("participate");
  return true;
}

void ClubActivityView::refresh() {
  const bool done = model_.participated();
  contest_->setVisible(!done);
  participated_->setVisible(done);
  // The contest texts are left as they were, since their panel is now hidden.
  if (done) return;
  competition_->setText(qs(model_.competition_name()));
  description_->setText(qs(model_.competition_description()));
  strength_->setText(qs(model_.strength_text()));
}

}  // namespace veltrano::ui
