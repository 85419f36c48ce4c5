// The appearance editor: what a fresh run draws, the name rules, stepping
// the parts, sex and tabs, and a recorded player coming back unchanged.
#include "game/start/appearance_editor.h"

#include <set>

#include "game/start/choose_talents.h"
#include "game/state/attribute_keys.h"
#include "game/start/creation_session.h"

namespace veltrano {
namespace {

using testing_creation::CreationSession;

// Reads the rows afresh on each call, so it gives the number shown after the latest press. Shown
// numbers start at 1, so the -1 for an unknown part cannot match an expected one.
long long row_number(AppearanceEditor& editor, const std::string& part) {
  for (const OutfitRow& row : editor.outfit_rows())
    if (row.part == part) return row.number;
  return -1;
}

TEST(AppearanceEditor, AFreshRunDrawsNameLookAndAttributesWithinTheConfiguredBounds) {
  CreationSession s;
  ASSERT_EQ(s.screen(), "diy_face");
  auto& editor = s.model<AppearanceEditor>();
  EXPECT_FALSE(s.global().player_name.empty());
  EXPECT_EQ(editor.tab(), AppearanceEditor::ATTR_TAB);
  EXPECT_EQ(s.global().cloth_max.size(), 6u);

  // Changed after the first draw, so the button has to read the bounds at the moment it is
  // pressed.
  s.data().game_config.edit()["player_attr_min"] = Value{{"value", 40}};
  s.data().game_config.edit()["player_attr_max"] = Value{{"value", 43}};
  std::set<long long> seen;
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(s.press(AppearanceEditor::RANDOM));
    ASSERT_EQ(s.global().attrs.size(), ALL_ATTRS.size());
    for (const AttrName& a : ALL_ATTRS) seen.insert(get_int(s.global().attrs, a.key));
  }
  // Equal sets prove two things: no draw left 40 to 43, and both ends are included.
  EXPECT_EQ(seen, (std::set<long long>{40, 41, 42, 43}));
}

TEST(AppearanceEditor, ConfirmTrimsTheNameAndRefusesAnEmptyOne) {
  struct Case {
    std::string typed;
    std::string stored;  // "" when refused
  };
  // The ideographic space U+3000 is trimmed like an ordinary one. Length is counted in characters,
  // not bytes: the two Chinese characters take two places and leave MAX_NAME_LENGTH - 2 for the
  // x's, though in UTF-8 they fill six bytes.
  const Case cases[] = {
      {"   ", ""},
      {"\u3000 \u3000", ""},
      {"  王小明 ", "王小明"},
      {std::string(200, 'a'), std::string(AppearanceEditor::MAX_NAME_LENGTH, 'a')},
      {"欧阳" + std::string(30, 'x'), "欧阳" + std::string(AppearanceEditor::MAX_NAME_LENGTH - 2, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A new session for each name, because an accepted one leaves the screen.
    CreationSession s;
    s.model<AppearanceEditor>().set_name(c.typed);
    // Takes away messages shown so far, so that the list read below holds those of the
    // confirmation alone.
    s.floats();
    // True means that the button could be pressed, which also holds when the name is then refused.
    ASSERT_TRUE(s.press(AppearanceEditor::CONFIRM));
    if (c.stored.empty()) {
      EXPECT_EQ(s.screen(), "diy_face");
      EXPECT_EQ(s.floats(), std::vector<std::string>{"请填写姓名"});
    } else {
      EXPECT_EQ(s.screen(), "choose_talents");
      EXPECT_EQ(s.global().player_name, c.stored);
      EXPECT_EQ(s.global().game_type, "已记录");
    }
  }
}

TEST(AppearanceEditor, PartsWrapWithinTheirCountAndShowIndexPlusOne) {
  CreationSession s;
  s.global().player_sex = "女";  // a sex toggle draws the male look below
  auto& editor = s.model<AppearanceEditor>();
  // The sex toggle works on the appearance tab alone, so that tab has to be opened before it.
  ASSERT_TRUE(s.press(AppearanceEditor::CHANGE_FACE));
  ASSERT_TRUE(s.press(AppearanceEditor::SEX));
  ASSERT_EQ(s.global().player_sex, "男");
  ASSERT_EQ(s.global().cloth_max[0], 19);  // cloth comes first in the limits

  struct Step {
    long long from;
    const char* control;
    long long shows;
  };
  // With 19 pictures the indices run from 0 to 18. From 18 a step right wraps to 0 and shows 1;
  // from 0 a step left goes to 18 and shows 19. An index outside the range counts as 0 before the
  // step: 40 goes right to 1 and shows 2, and -3 goes left to 18 and shows 19. A plain remainder
  // would give other numbers.
  const Step steps[] = {
      {18, "cloth_right", 1}, {0, "cloth_left", 19}, {1, "cloth_left", 1},
      {40, "cloth_right", 2},  // past the list it shows the first picture, and steps from there
      {-3, "cloth_left", 19},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.control + std::string(" from ") + std::to_string(st.from));
    s.global().outfits["cloth"] = st.from;
    ASSERT_TRUE(s.press(st.control));
    EXPECT_EQ(row_number(editor, "cloth"), st.shows);
  }
}

TEST(AppearanceEditor, SexAndLookChangeOnTheFaceTabAndLeaveNameAndAttributes) {
  CreationSession s(3);
  auto& editor = s.model<AppearanceEditor>();
  EXPECT_FALSE(s.press(AppearanceEditor::SEX)) << "the toggle is on the appearance tab only";
  // Copies, not references, so they still hold the old values after the presses below.
  const std::string name = s.global().player_name;
  const Value attrs = s.global().attrs;
  const std::string sex = s.global().player_sex;

  ASSERT_TRUE(s.press(AppearanceEditor::CHANGE_FACE));
  EXPECT_EQ(editor.tab(), AppearanceEditor::FACE_TAB);
  EXPECT_FALSE(s.press(AppearanceEditor::CHANGE_FACE)) << "the open tab's button is disabled";
  ASSERT_TRUE(s.press(AppearanceEditor::SEX));
  EXPECT_NE(s.global().player_sex, sex);
  Value looks = Value::array();
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(s.press(AppearanceEditor::RANDOM));
    looks.push_back(s.global().outfits.get());
  }
  EXPECT_NE(looks[0], looks[7]);
  EXPECT_EQ(s.global().player_name, name);
  EXPECT_EQ(s.global().attrs, attrs) << "the random button rerolls the look here";

  // On the appearance tab, confirming just returns to the attribute tab. The player is recorded by
  // confirming there, as the name test does.
  ASSERT_TRUE(s.press(AppearanceEditor::CONFIRM));
  EXPECT_EQ(editor.tab(), AppearanceEditor::ATTR_TAB);
  EXPECT_EQ(s.screen(), "diy_face");
}

TEST(AppearanceEditor, ARecordedPlayerComesBackUnchanged) {
  CreationSession s;
  s.model<AppearanceEditor>().set_name("林夕");
  ASSERT_TRUE(s.press(AppearanceEditor::CONFIRM));
  ASSERT_EQ(s.screen(), "choose_talents");
  // Copied between confirming and going back. A fresh run draws a random player on this screen, so
  // coming back must recognise the recorded one and skip the draw.
  const Value attrs = s.global().attrs;
  const Value outfits = s.global().outfits;
  const std::string sex = s.global().player_sex;
  ASSERT_TRUE(s.press(ChooseTalents::BACK));
  ASSERT_EQ(s.screen(), "diy_face");
  EXPECT_EQ(s.global().player_name, "林夕");
  EXPECT_EQ(s.global().attrs, attrs);
  EXPECT_EQ(s.global().outfits, outfits);
  EXPECT_EQ(s.global().player_sex, sex);
}

}  // namespace
}  // namespace veltrano
