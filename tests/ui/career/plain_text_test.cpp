// Texts that come from a save file are drawn as they are: markup in a name,
// a company or a job never turns into bold text, pictures or links.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "game/career/internship_manager.h"
#include "game/state/global.h"
#include "ui/career/internship_views.h"
#include "ui/career/mail_views.h"
#include "ui/career/resume_views.h"
#include "support_qt/desk_window.h"

namespace veltrano {
namespace {

constexpr const char* MARKED = "<b>粗体</b><img src='x.png'><a href='x'>链接</a>";

class PlainTextFromTheSave : public ::testing::Test {
 protected:
  PlainTextFromTheSave() {
    Global& g = *window.game().global();
    g.player_name = MARKED;
    g.universitiy["university"] = MARKED;
    g.current_week = InternshipManager::UNLOCK_WEEK;
    g.internship_data["generated_jobs"] = Value::array({Value{{"id", "j1"},
                                                              {"position", MARKED},
                                                              {"company", MARKED},
                                                              {"requirements", Value::object()},
                                                              {"salary", 120},
                                                              {"school_req_text", MARKED}}});
    g.internship_data["pending_emails"] = Value::array({Value{{"type", "offer"}, {"company", MARKED}}});
    g.internship_data["resume"]["activities"] = Value::array({MARKED});
    window.game().screen_host()->change_screen("main");  // drawn again with the names above
    window.frames(3);
    window.settle();
  }

  // The labels on the stage now showing the marked text: at least one, and
  // every one of them as plain text.
  void expect_shown_plain(const char* where) {
    SCOPED_TRACE(where);
    int shown = 0;
    for (QLabel* label : window.stage()->findChildren<QLabel*>()) {
      if (!label->isVisible() || !label->text().contains(QStringLiteral("<b>"))) continue;
      ++shown;
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString() << ": "
                                                    << label->text().toStdString();
    }
    EXPECT_GT(shown, 0);
  }
  void open_app(const char* app) {
    window.click(window.find(QString::fromUtf8(app)));
    window.settle();
  }
  void close_top(QWidget* view) {
    ASSERT_NE(view, nullptr);
    window.click(view->findChild<QPushButton*>("close"));
    window.settle();
  }

  test::DeskWindow window;
};

TEST_F(PlainTextFromTheSave, OnTheMainScreenAndInTheMailJobsAndResume) {
  expect_shown_plain("main screen");
  window.walk({"学校", "图书馆", "电脑"});
  window.settle();
  open_app("邮件");
  expect_shown_plain("mailbox");
  close_top(window.top<ui::ComputerEmailView>());
  open_app("找实习");
  expect_shown_plain("job list");
  close_top(window.top<ui::ComputerInternshipView>());
  open_app("简历");
  expect_shown_plain("resume");
}

}  // namespace
}  // namespace veltrano
