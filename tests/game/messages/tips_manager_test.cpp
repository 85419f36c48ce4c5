/*
 * Runs the tips service against a host that notes when each popup opens, with the game's scheduler
 * ticked by hand, so that spacing and lifetimes are measured in game time and without waiting.
 * Floats come and go by that clock, while confirmations, message boxes and sequences move on when
 * a button is pressed or the screen changes. The two tests at the end need no game: they check the
 * growth of a message box and the escaping of names.
 */
#include "game/messages/tips_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/headless_host.h"
#include "engine/scratch_dir.h"
#include "game/core/game.h"
#include "game/messages/markup.h"

namespace veltrano {
namespace {

// Remembers when (in game seconds) each popup was put on screen.
class TimedHost : public engine::HeadlessHost {
 public:
  explicit TimedHost(engine::Scheduler& clock) : clock_(clock) {}
  // The text is noted before the base call, because popup is moved into it and would be null
  // afterwards.
  void open_popup(std::shared_ptr<engine::PopupModel> popup, const std::string& target) override {
    opened_at.push_back({popup->text(), clock_.now()});
    HeadlessHost::open_popup(std::move(popup), target);
  }
  std::vector<std::pair<std::string, double>> opened_at;

 private:
  engine::Scheduler& clock_;
};

class TipsManagerTest : public ::testing::Test {
 protected:
  TipsManagerTest() : game(GameOptions{VELTRANO_TEST_ASSETS, scratch_.path(), 3}), host(game.scheduler()) {
    game.set_popup_host(&host);
    game.set_screen_host(&host);
    host.set_screen_factory([](const std::string&) { return nullptr; });
    host.change_screen("main");
    tips = game.install_tips_manager(std::make_unique<TipsManager>(game));
  }
  // Steps of 0.01 s do not add up exactly, and the margin of 1e-9 keeps a rounding error from
  // costing one tick too many.
  void run_for(double seconds) {
    const double end = game.scheduler().now() + seconds;
    while (game.scheduler().now() < end - 1e-9) game.scheduler().tick(0.01);
  }
  std::vector<std::string> open_texts() const {
    std::vector<std::string> out;
    for (auto& p : host.open_popups()) out.push_back(p->text());
    return out;
  }

  engine::ScratchDir scratch_{"tips"};  // the user files of the game
  // The order of these members matters: the game is built on the path of scratch_ and the host on
  // the game's scheduler, so each must be declared before the one that uses it, and is then also
  // destroyed after it.
  Game game;
  TimedHost host;
  TipsManager* tips;
};

// The floats open at about 0.01, 0.51 and 1.01 s. At 1.21 s the third still holds the queue, which
// is free at 1.71. At 1.91 the first is gone, since it ended at 1.81, and by 3.11 the others, due
// at 2.31 and 2.81, are gone too.
TEST_F(TipsManagerTest, FloatsAppearHalfASecondApartInCallOrderAndLiveForOnePointEightSeconds) {
  tips->show_float("一");
  tips->show_float("二");
  tips->show_float("三");
  EXPECT_TRUE(host.opened_at.empty());  // the first waits one frame for its size
  game.scheduler().tick(0.01);
  ASSERT_EQ(host.opened_at.size(), 1u);
  run_for(1.2);
  ASSERT_EQ(host.opened_at.size(), 3u);
  EXPECT_EQ(host.opened_at[0].first, "一");
  EXPECT_EQ(host.opened_at[1].first, "二");
  EXPECT_EQ(host.opened_at[2].first, "三");
  // A popup can open only on a tick, so the gap may be off by a step at either end; 0.021 allows
  // two steps of 0.01 s.
  for (int i = 1; i < 3; ++i)
    EXPECT_NEAR(host.opened_at[i].second - host.opened_at[i - 1].second, TipsManager::FLOAT_SPACING, 0.021);
  EXPECT_TRUE(tips->float_busy());  // 0.5 s have not yet passed since the last was placed
  run_for(0.5);
  EXPECT_FALSE(tips->float_busy());
  // Each tip goes 1.8 s after it was placed: the first is gone, the later ones still show.
  run_for(0.2);
  EXPECT_EQ(open_texts(), (std::vector<std::string>{"二", "三"}));
  run_for(1.2);
  EXPECT_TRUE(open_texts().empty());
}

TEST_F(TipsManagerTest, AFloatAskedForWhileIdleShowsAfterOneFrame) {
  run_for(2.0);
  tips->show_float("你很健康，无需治疗");
  game.scheduler().tick(0.01);
  ASSERT_EQ(host.opened_at.size(), 1u);
  EXPECT_EQ(host.history().back()->name(), "float_tips");
}

TEST_F(TipsManagerTest, ABlockedYesShowsItsReasonAndKeepsTheConfirmationOpen) {
  int yes = 0, no = 0;
  auto popup = tips->show_confirm("买不买？", [&] { ++yes; }, [&] { ++no; });
  popup->set_block_reason("金钱不足");
  popup->press_yes();
  // The reason is shown as a float, which opens on the next tick, so without this one opened_at
  // would not hold it yet.
  game.scheduler().tick(0.01);
  EXPECT_EQ(yes, 0);
  EXPECT_FALSE(popup->is_closed());
  EXPECT_EQ(host.opened_at.back().first, "金钱不足");
  popup->press_no();
  EXPECT_EQ(no, 1);
  EXPECT_TRUE(popup->is_closed());
}

// Neither answer has a callback here, so pressing yes must close the popup without calling an
// empty function.
TEST_F(TipsManagerTest, AConfirmationWithoutCallbacksStillCloses) {
  auto popup = tips->show_confirm("好吗？", nullptr);
  EXPECT_EQ(popup->yes_text(), "确认");
  EXPECT_EQ(popup->no_text(), "取消");
  popup->press_yes();
  EXPECT_TRUE(popup->is_closed());
}

TEST_F(TipsManagerTest, MessageBoxesCloseOnePerTapNewestFirst) {
  tips->show_message("第一条");
  tips->show_message("");  // an empty text is still shown
  ASSERT_EQ(open_texts(), (std::vector<std::string>{"第一条", ""}));
  host.top_popup()->press("close");
  EXPECT_EQ(open_texts(), (std::vector<std::string>{"第一条"}));
  host.top_popup()->press("close");
  EXPECT_TRUE(open_texts().empty());
}

TEST_F(TipsManagerTest, ASequenceShowsEachBoxAfterThePreviousIsClosedThenCompletes) {
  bool done = false;
  tips->show_sequence({"甲", "乙"}, "", [&] { done = true; });
  EXPECT_EQ(open_texts(), (std::vector<std::string>{"甲"}));
  host.top_popup()->press("close");
  EXPECT_EQ(open_texts(), (std::vector<std::string>{"乙"}));
  EXPECT_FALSE(done);
  host.top_popup()->press("close");
  EXPECT_TRUE(done);

  bool empty_done = false;
  // With no box to close, nothing later could trigger the completion, so it has to run within the
  // call itself.
  tips->show_sequence({}, "", [&] { empty_done = true; });
  EXPECT_TRUE(empty_done);
}

// The second box is never shown, yet the callback runs, so a flow that continues from it is not
// left hanging when the screen changes.
TEST_F(TipsManagerTest, ASequenceWhoseScreenGoesAwayCompletesInsteadOfWaitingForever) {
  bool done = false;
  tips->show_sequence({"甲", "乙"}, "", [&] { done = true; });
  host.change_screen("final_summary");
  EXPECT_TRUE(done);
  EXPECT_TRUE(open_texts().empty());
}

TEST_F(TipsManagerTest, NamedPopupsOpenOnlyWhenRegistered) {
  engine::LogCapture log(game.log());
  EXPECT_EQ(tips->open_named("attribute_popup"), nullptr);
  EXPECT_TRUE(log.has_error("弹窗不存在: attribute_popup"));

  Value seen;
  // The factory gets the arguments given to open_named, which seen keeps for the check, and the
  // popup it returns is the very one put on screen.
  tips->register_popup("attribute_popup", [&](Game& g, const Value& args) {
    seen = args;
    return std::make_shared<SimpleMessage>("top-up");
  });
  auto popup = tips->open_named("attribute_popup", Value{{"type", "money"}});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(get_str(seen, "type"), "money");
  EXPECT_EQ(host.top_popup(), popup);
}

// The box grows by what the text needs beyond 212: 300 gives 88 and 432 gives 220, where growth
// stops. Shorter texts give 0 and never a negative height.
TEST(SimpleMessageGrowth, GrowsWithItsTextUpTo220Pixels) {
  const std::pair<int, int> cases[] = {{100, 0}, {212, 0}, {300, 88}, {432, 220}, {500, 220}, {2000, 220}};
  for (auto [needed, extra] : cases) EXPECT_EQ(SimpleMessage::extra_height_for(needed), extra) << needed;
}

// Only the opening bracket is replaced, by [lb]. The closing one can stay, since without an
// opening bracket it ends no marker.
TEST(NameMarkup, ANameCannotOpenAMarkerOfItsOwn) {
  EXPECT_EQ(markup::escape_name("小[color=#00ff00]明"), "小[lb]color=#00ff00]明");
  EXPECT_EQ(markup::escape_name("李明"), "李明");
}

}  // namespace
}  // namespace veltrano
