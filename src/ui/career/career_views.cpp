/*
 * Ties the models of the computer desk and its screens to the view classes that draw them, each
 * pair under the model's own NAME, in one call on the registry.
 */
#include "ui/career/career_views.h"

#include "game/career/computer_desk.h"
#include "game/career/computer_email.h"
#include "game/career/computer_internship.h"
#include "game/career/computer_resume.h"
#include "game/career/email_detail_popup.h"
#include "game/career/experience_popup.h"
#include "ui/career/computer_view.h"
#include "ui/career/internship_views.h"
#include "ui/career/mail_views.h"
#include "ui/career/resume_views.h"

namespace veltrano::ui {

// A further desk screen needs its own line here, with the model type first and the view type
// second.
void register_career_views(ViewRegistry& views) {
  views.add_view<ComputerDesk, ComputerView>(ComputerDesk::NAME);
  views.add_view<ComputerEmail, ComputerEmailView>(ComputerEmail::NAME);
  views.add_view<EmailDetailPopup, EmailDetailView>(EmailDetailPopup::NAME);
  views.add_view<ComputerInternship, ComputerInternshipView>(ComputerInternship::NAME);
  views.add_view<ComputerResume, ComputerResumeView>(ComputerResume::NAME);
  views.add_view<ExperiencePopup, ExperiencePopupView>(ExperiencePopup::NAME);
}

}  // namespace veltrano::ui
