/*
 * Checks the dotted paths that reach into the run state by name. The first part of a path picks a
 * field of Global, later parts pick a dictionary key or a list index, and a write goes through to
 * the same fields the game uses directly. A path that leads nowhere or a value of the wrong kind
 * makes the setter return false and the getter return nothing.
 */
#include "game/state/global_fields.h"

#include <gtest/gtest.h>

#include "game/core/game.h"
#include "game/state/global.h"

namespace veltrano {
namespace {

TEST(GlobalFieldsTest, PathsReadAndWriteFieldsKeysAndIndices) {
  Game game(GameOptions{});
  Global g(game);
  g.other_attrs = Value{{"money", 1000}};
  g.course_selection["selected_courses"] = Value{"高等数学", "大学英语"};

  EXPECT_EQ(*get_global_path(g, "current_week"), 1);
  EXPECT_EQ(*get_global_path(g, "other_attrs.money"), 1000);
  EXPECT_EQ(*get_global_path(g, "course_selection.selected_courses.1"), "大学英语");

  EXPECT_TRUE(set_global_path(g, "other_attrs.money", 5));
  EXPECT_TRUE(set_global_path(g, "other_attrs.energy", 0));  // a new key of a dictionary
  EXPECT_TRUE(set_global_path(g, "current_week", 9));
  EXPECT_TRUE(set_global_path(g, "course_selection.selected_courses.0", "线性代数"));
  EXPECT_EQ(g.other_attrs["money"], 5);
  EXPECT_EQ(g.other_attrs["energy"], 0);
  EXPECT_EQ(g.current_week, 9);
  EXPECT_EQ(g.course_selection["selected_courses"][0], "线性代数");
}

TEST(GlobalFieldsTest, BadPathsAndWrongKindsChangeNothing) {
  Game game(GameOptions{});
  Global g(game);
  // Copies taken before the refused writes, to show that a path failing halfway leaves no new keys
  // behind.
  const Value selection_before = g.course_selection;
  const Value resources_before = g.other_attrs;
  // Kinds are not converted: a whole-number field refuses 1.5, and the flag run_finished refuses
  // 1.
  const std::pair<const char*, Value> cases[] = {
      {"no_such_field", 1},          {"current_week", "nine"},     {"current_week", 1.5},
      {"run_finished", 1},           {"player_name", 3},           {"course_selection.selected_courses.5", "x"},
      {"other_attrs.money.deeper", 1}, {"current_week.x", 1},
  };
  for (auto& [path, value] : cases) EXPECT_FALSE(set_global_path(g, path, value)) << path;
  EXPECT_EQ(g.current_week, 1);
  EXPECT_FALSE(g.run_finished);
  EXPECT_EQ(g.player_name, "默认名字");
  EXPECT_EQ(g.course_selection, selection_before);
  EXPECT_EQ(g.other_attrs, resources_before);
  EXPECT_FALSE(get_global_path(g, "other_attrs.nothing").has_value());
  EXPECT_FALSE(get_global_path(g, "nothing").has_value());
}

}  // namespace
}  // namespace veltrano
