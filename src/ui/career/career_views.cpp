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

void register_career_views(ViewRegistry& views) {
  views.add_view<ComputerDesk, ComputerView>(ComputerDesk::NAME);
  views.add_view<ComputerEmail, ComputerEmailView>("computer_email");
  views.add_view<EmailDetailPopup, EmailDetailView>("email_detail_popup");
  views.add_view<ComputerInternship, ComputerInternshipView>("computer_internship");
  views.add_view<ComputerResume, ComputerResumeView>("computer_resume");
  views.add_view<ExperiencePopup, ExperiencePopupView>("experience_popup");
}

}  // namespace veltrano::ui
