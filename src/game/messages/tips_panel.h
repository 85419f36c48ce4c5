#pragma once
// The panel of this week's tips, opened by the tips button of the main
// screen. Any press on it closes it.
#include <string>
#include <vector>

#include "engine/ui_model.h"

namespace veltrano {

class TipsPanel : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "tips_panel";
  static constexpr const char* EMPTY = "暂无提示";

  explicit TipsPanel(std::vector<std::string> tips) : tips_(std::move(tips)) {}

  std::string name() const override { return NAME; }
  std::string text() const override;
  std::vector<std::string> controls() const override { return {"close"}; }
  bool press(const std::string& control) override;
  Value describe() const override;

  // "• " and the tip for each tip, or the one line EMPTY.
  std::vector<std::string> lines() const;

 private:
  std::vector<std::string> tips_;
};

}  // namespace veltrano
