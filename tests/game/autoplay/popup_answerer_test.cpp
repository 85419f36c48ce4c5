/*
 * Checks how answer_open_popups works through the popups a game has open. The fixture joins a Game
 * to a FakeHost that holds both popups and screens, and opens the popups through a real
 * TipsManager. Results are read from the callbacks the popups ran and from what the host still has
 * open.
 */
#include "game/autoplay/popup_answerer.h"

#include <gtest/gtest.h>

#include "engine/scratch_dir.h"
#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "support/fakes.h"

namespace veltrano {
namespace {

class PopupAnswererTest : public ::testing::Test {
 protected:
  PopupAnswererTest() : game(GameOptions{VELTRANO_TEST_ASSETS, scratch.path(), 1}) {
    game.set_popup_host(&host);
    game.set_screen_host(&host);
    tips = game.install_tips_manager(std::make_unique<TipsManager>(game));
  }
  engine::ScratchDir scratch;
  // Must stay below scratch: members are built in declaration order, and the game takes its user
  // directory from scratch.path().
  Game game;
  fakes::FakeHost host{"main"};
  TipsManager* tips = nullptr;
};

TEST_F(PopupAnswererTest, QuestionsAreAnsweredYesOrNoWhenYesIsRefusedAndMessagesAreRead) {
  std::vector<std::string> answers;
  tips->show_confirm("买吗", [&] { answers.push_back("买: 是"); }, [&] { answers.push_back("买: 否"); })
      ->set_block_reason("钱不够");
  // No block reason is set here, so this one is answered yes; the question above has one and gets
  // no.
  tips->show_confirm("去吗", [&] { answers.push_back("去: 是"); }, [&] { answers.push_back("去: 否"); });
  tips->show_sequence({"一", "二"});
  tips->show_float("浮动");

  answer_open_popups(game);

  // Topmost first: the sequence, then the later question, then the blocked one.
  EXPECT_EQ(answers, (std::vector<std::string>{"去: 是", "买: 否"}));
  EXPECT_EQ(host.texts_of(SimpleMessage::NAME), (std::vector<std::string>{"一", "二"}));
  for (const auto& popup : host.open_popups()) EXPECT_EQ(popup->name(), FloatTip::NAME);
}

TEST_F(PopupAnswererTest, AFilterLeavesTheOtherPopupsOpen) {
  tips->open(std::make_shared<PopTips>(game, "桌面", "是", "否", true));
  tips->show_message("结果");
  answer_open_popups(game, [](const engine::PopupModel& popup) { return popup.name() == SimpleMessage::NAME; });
  EXPECT_EQ(host.open_texts(), std::vector<std::string>{"桌面"});
}

TEST_F(PopupAnswererTest, PopupsThatKeepOpeningOthersStopAfterTheLimit) {
  int opened = 0;
  std::function<void()> open_next = [&] {
    ++opened;
    tips->show_confirm("再来", [&] { open_next(); });
  };
  open_next();
  answer_open_popups(game);
  // The direct open_next() call counts one, and each yes opens one more, so MAX_ANSWERS answers
  // leave the count at MAX_ANSWERS + 1.
  EXPECT_EQ(opened, MAX_ANSWERS + 1);
}

}  // namespace
}  // namespace veltrano
