#include "engine/ui_model.h"

#include <gtest/gtest.h>

namespace veltrano::engine {
namespace {

// A model that only describes itself: the console reads its text and its
// controls from what the base class makes of that.
class Described : public PopupModel {
 public:
  std::string name() const override { return "described"; }
  std::vector<std::string> controls() const override { return {"ok", "close"}; }
  Value describe() const override {
    return Value{{"title", "设置"}, {"rows", Value::array({Value{{"name", "音乐"}, {"level", 2}}})}, {"open", true}};
  }
};

TEST(UiModel, WithoutItsOwnTextAModelShowsItsDescriptionALineAValue) {
  Described model;
  // Keys in the description's own order, nested values by their own keys.
  EXPECT_EQ(model.text(), "title: 设置\nname: 音乐\nlevel: 2\nopen: true");
  const auto shown = model.shown_controls();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].name, "ok");
  EXPECT_EQ(shown[0].label, "ok");
  EXPECT_TRUE(shown[1].enabled);
}

}  // namespace
}  // namespace veltrano::engine
