#pragma once
// The union's office, `StudentUnion`: one of three panels, chosen on every
// redraw. An expelled student sees only the notice; a member sees the
// week's works, the experience bar, the position's bonus, what the next
// promotion needs, and the work and promote buttons; anyone else sees the
// reputation the union asks for and the join button.
#include "engine/ui_model.h"

#include <memory>
#include <string>
#include <vector>

namespace veltrano {

class Game;
class StudentUnionManager;

class StudentUnionOffice : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "StudentUnion";
  static constexpr const char* EXPELLED_TEXT = "你已被学生会开除，本次大学生涯无法再加入。";
  enum class Panel { Joining, Member, Expelled };

  StudentUnionOffice(Game& game, StudentUnionManager& union_manager);

  std::string name() const override { return NAME; }
  std::string text() const override;
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;  // "join", "work", "promote", "close"
  Value describe() const override;

  Panel panel() const;
  // Joining panel.
  std::string condition_text() const;
  bool condition_met() const;
  // Member panel.
  std::string work_count_text() const;
  long long experience_value() const;
  long long experience_max() const;
  std::string experience_label() const;
  std::vector<std::string> bonus_lines() const;
  std::string promotion_text() const;
  bool promote_visible() const;
  // Always enabled; drawn brighter when a promotion is possible.
  bool promote_highlighted() const;

 private:
  Game& game_;
  StudentUnionManager& union_;
  std::size_t connection_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace veltrano
