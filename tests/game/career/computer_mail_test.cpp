/*
 * Checks the mailbox on the computer, from the list of mails to the detail popup and the job that
 * an accepted offer starts. Mails are written straight into pending_emails in the internship
 * record, and the mailbox shows them by their index there. Pressing "mail:N" opens a detail popup,
 * which may in turn ask for confirmation before it changes the job. The checks compare the record
 * with what the open mailbox displays, since both must change together.
 */
#include <gtest/gtest.h>

#include "game/career/career_test_game.h"
#include "game/career/computer_email.h"
#include "game/career/email_detail_popup.h"

namespace veltrano {
namespace {

using testing::job;

// Builds a mail around a full job record, so that accepting it can start the job from job_data.
// The company comes from the position: "家教老师" gives "家教老师有限公司". The apply_week of 33 serves as a
// marker that can be found again in the current job.
Value mail(const std::string& type, const std::string& position) {
  Value application = job(position, {{"zhishang", 1}});
  application["apply_week"] = 33;
  return Value{{"type", type},       {"company", get_str(application, "company")},
               {"position", position}, {"job_data", application},
               {"week", 34},         {"is_read", false}};
}

class ComputerMailTest : public ::testing::Test, public testing::CareerTestGame {
 protected:
  // Opens the mailbox through the host, as the game would, and returns it so that the test can
  // press its controls.
  std::shared_ptr<ComputerEmail> open_mailbox() {
    auto box = std::make_shared<ComputerEmail>(game);
    host.open_popup(box);
    return box;
  }
  // Takes the latest popup of that name, as last_confirm does. One must have been opened before,
  // since back() on an empty vector is undefined.
  std::shared_ptr<EmailDetailPopup> last_detail() { return popups<EmailDetailPopup>("email_detail_popup").back(); }
  std::shared_ptr<PopTips> last_confirm() { return popups<PopTips>("pop_tips").back(); }
  const Value& mailbox() { return record()["pending_emails"]; }
};

TEST_F(ComputerMailTest, TheListShowsOffersAndRejectionsOldestFirst) {
  auto empty = open_mailbox();
  EXPECT_TRUE(empty->items().empty());
  EXPECT_EQ(get_str(empty->describe(), "text"), ComputerEmail::EMPTY_TEXT);

  record()["pending_emails"] = Value{mail("offer", "家教老师"), mail("reject", "基金经理")};
  // The mailbox opened earlier was filled from an empty record, so a new one is opened to show the
  // two mails.
  auto box = open_mailbox();
  ASSERT_EQ(box->items().size(), 2u);
  EXPECT_EQ(box->items()[0].title, "【录用通知】家教老师有限公司");
  EXPECT_TRUE(box->items()[0].offer);
  EXPECT_EQ(box->items()[0].icon, "✅");
  EXPECT_EQ(box->items()[1].title, "【面试结果】基金经理有限公司");
  EXPECT_EQ(box->items()[1].icon, "❌");
  EXPECT_EQ(box->items()[1].sender, "发件人: 基金经理有限公司 人事部");
}

TEST_F(ComputerMailTest, ClearingAllAsksFirstAndNeedsMail) {
  auto box = open_mailbox();
  box->press("clear_all");
  EXPECT_EQ(floats(), std::vector<std::string>{ComputerEmail::NOTHING_TO_CLEAR_TIP});

  record()["pending_emails"] = Value{mail("offer", "家教老师"), mail("reject", "基金经理")};
  // The record was changed behind the open mailbox, which has to read it again before it knows of
  // any mail to clear.
  box->rebuild();
  box->press("clear_all");
  auto confirm = last_confirm();
  EXPECT_EQ(confirm->text(), ComputerEmail::CLEAR_QUESTION);
  EXPECT_EQ(confirm->yes_text(), "确认");
  confirm->press_no();
  // Answering no leaves both mails in place; the question has to be asked again before anything is
  // removed.
  EXPECT_EQ(mailbox().size(), 2u);

  box->press("clear_all");
  last_confirm()->press_yes();
  EXPECT_TRUE(mailbox().empty());
  EXPECT_TRUE(box->items().empty());
  EXPECT_EQ(floats().back(), ComputerEmail::CLEARED_TIP);
}

TEST_F(ComputerMailTest, OpeningAMailMarksItReadAndShowsItsText) {
  record()["pending_emails"] = Value{mail("reject", "基金经理"), mail("offer", "家教老师")};
  auto box = open_mailbox();
  box->press("mail:0");
  auto rejection = last_detail();
  EXPECT_EQ(rejection->title(), "【遗憾】基金经理有限公司");
  EXPECT_EQ(rejection->sender(), "发件人: 基金经理有限公司 人事部");
  EXPECT_EQ(rejection->body(), EmailDetailPopup::REJECT_BODY);
  EXPECT_EQ(rejection->controls(), std::vector<std::string>{"close"});
  // Reading marks the one mail in the record, not its neighbour, and the open list follows without
  // a call to rebuild().
  EXPECT_TRUE(get_bool(mailbox()[0], "is_read"));
  EXPECT_FALSE(get_bool(mailbox()[1], "is_read"));
  EXPECT_TRUE(box->items()[0].is_read);
  rejection->press("close");
  EXPECT_EQ(mailbox().size(), 2u);  // a rejection leaves only through clearing

  box->press("mail:1");
  EXPECT_EQ(last_detail()->title(), "【录用】家教老师有限公司");
  EXPECT_EQ(last_detail()->body(), EmailDetailPopup::OFFER_BODY);
  EXPECT_EQ(last_detail()->controls(), (std::vector<std::string>{"accept", "close"}));
}

TEST_F(ComputerMailTest, AcceptingAnOfferStartsTheJobAndRemovesTheMail) {
  record()["pending_emails"] = Value{mail("reject", "基金经理"), mail("offer", "家教老师")};
  auto box = open_mailbox();
  box->press("mail:1");
  // The shared pointer keeps the popup alive after it closes, so is_closed() can still be asked.
  auto offer = last_detail();
  offer->press("accept");
  EXPECT_TRUE(offer->is_closed());
  EXPECT_EQ(get_str(record()["current_job"], "position"), "家教老师");
  // The week of the application travels from the mail's job_data into the current job.
  EXPECT_EQ(get_int(record()["current_job"], "apply_week"), 33);
  ASSERT_EQ(mailbox().size(), 1u);
  EXPECT_EQ(get_str(mailbox()[0], "type"), "reject");
  EXPECT_EQ(box->items().size(), 1u);
  EXPECT_EQ(floats(), std::vector<std::string>{"已入职 家教老师有限公司"});
}

TEST_F(ComputerMailTest, SwitchingJobsNeedsAConfirmation) {
  market->accept_offer(job("网店模特", {{"meili", 1}}));
  // Gives the old job some finished work, so that the reset to 0 after the switch can be seen.
  record()["total_work_count"] = 6;
  record()["pending_emails"] = Value{mail("offer", "家教老师")};
  auto box = open_mailbox();
  box->press("mail:0");
  auto offer = last_detail();

  // With a job already held, accepting asks first. Until the answer is yes, the job, the mail and
  // the detail popup all stay as they are.
  offer->press("accept");
  EXPECT_EQ(last_confirm()->text(), EmailDetailPopup::SWITCH_QUESTION);
  last_confirm()->press_no();
  EXPECT_EQ(get_str(record()["current_job"], "position"), "网店模特");
  EXPECT_EQ(mailbox().size(), 1u);
  EXPECT_FALSE(offer->is_closed());

  offer->press("accept");
  last_confirm()->press_yes();
  EXPECT_EQ(get_str(record()["current_job"], "position"), "家教老师");
  EXPECT_EQ(get_int(record(), "total_work_count"), 0);
  EXPECT_TRUE(mailbox().empty());
  EXPECT_TRUE(offer->is_closed());
  // Two tips in this order for the whole test: neither taking the first job directly through the
  // market nor answering no shows one.
  EXPECT_EQ(floats(), (std::vector<std::string>{"已入职 家教老师有限公司", EmailDetailPopup::SWITCHED_TIP}));
}

}  // namespace
}  // namespace veltrano
