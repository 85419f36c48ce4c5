/*
 * Tests the free functions that show a text, ask for confirmation, open a popup or change the
 * screen. The fixture starts with neither a host nor a tips manager, so the calls end in the log;
 * with_popups() installs both and routes the calls to a FakeHost that records them.
 */
#include "game/core/feedback.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/scratch_dir.h"
#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "support/fakes.h"

namespace veltrano {
namespace {

class FeedbackTest : public ::testing::Test {
 protected:
  FeedbackTest() : game(GameOptions{VELTRANO_TEST_ASSETS, scratch.path(), 1}), log(game.log()) {}
  void with_popups() {
    game.set_popup_host(&host);
    game.set_screen_host(&host);
    game.install_tips_manager(std::make_unique<TipsManager>(game));
  }

  // Members are built in this order: game needs the path of scratch, and log needs the logger of
  // game.
  engine::ScratchDir scratch;
  Game game;
  engine::LogCapture log;
  fakes::FakeHost host{"main"};
};

TEST_F(FeedbackTest, WithoutThePopupServiceEveryTextGoesToTheLog) {
  bool answered = false;
  float_tip(game, "浮动");
  message_box(game, "消息");
  // Both callbacks set the same flag, so the check below covers yes and no: with nobody to ask,
  // neither answer is assumed.
  confirm(game, "确定吗", [&] { answered = true; }, [&] { answered = true; });
  open_named_popup(game, "settings");
  change_screen_now(game, "main");
  for (const char* text : {"浮动", "消息", "确定吗", "弹窗不存在: settings", "没有界面可进入: main"})
    EXPECT_TRUE(log.contains(text)) << text;
  EXPECT_FALSE(answered);
  EXPECT_FALSE(has_popup(game, "settings"));
  // Without the service the unknown popup name is a plain log line; once the service is installed,
  // the same text is logged as an error.
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(FeedbackTest, TheHelpersReachThePopupService) {
  with_popups();
  bool yes = false;
  message_box(game, "消息", "main");
  confirm(game, "确定吗", [&] { yes = true; });
  ASSERT_EQ(host.open_texts(), (std::vector<std::string>{"消息", "确定吗"}));
  EXPECT_EQ(host.opened[0].target, "main");
  host.opened_named<PopTips>(PopTips::NAME).at(0)->press("yes");
  EXPECT_TRUE(yes);
}

TEST_F(FeedbackTest, APopupNobodyRegisteredIsAnErrorAndOpensNothing) {
  with_popups();
  EXPECT_FALSE(has_popup(game, "role_attr"));
  open_named_popup(game, "role_attr");
  EXPECT_TRUE(log.has_error("弹窗不存在: role_attr"));
  EXPECT_TRUE(host.opened.empty());

  Value seen;
  // The factory copies its arguments into seen, which shows that the Value given to
  // open_named_popup arrives here.
  game.screens().add_popup("role_attr", [&](Game&, const Value& args) {
    seen = args;
    return std::make_shared<SimpleMessage>("属性");
  });
  EXPECT_TRUE(has_popup(game, "role_attr"));
  open_named_popup(game, "role_attr", Value{{"type", "money"}});
  EXPECT_EQ(host.open_texts(), std::vector<std::string>{"属性"});
  EXPECT_EQ(get_str(seen, "type"), "money");
}

TEST_F(FeedbackTest, AChangeOfScreenAtFrameEndWaitsForTheFrame) {
  with_popups();
  change_screen_at_frame_end(game, "final_summary");
  EXPECT_TRUE(host.screen_changes.empty());
  // The request is only queued until now; a single tick carries it out.
  game.scheduler().tick();
  EXPECT_EQ(host.screen_changes, std::vector<std::string>{"final_summary"});
}

}  // namespace
}  // namespace veltrano
