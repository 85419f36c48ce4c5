#pragma once
// The exam introduction `begin_exim`: sit the entrance exam, or skip it for
// three elite points on top of the pending charges and be admitted with the
// top score. A skip shows the admission letter here; its confirm starts the
// run.
#include <string>
#include <vector>

#include "engine/ui_model.h"
#include "game/meta/elite_points.h"
#include "game/start/admission_letter.h"

namespace veltrano {

class Game;

class ExamIntro : public engine::UiModel {
 public:
  static constexpr const char* NAME = "begin_exim";
  static constexpr const char* BACK = "back";
  static constexpr const char* CONFIRM = "confirm";
  static constexpr const char* SKIP = "skip";
  static constexpr const char* LETTER_CONFIRM = "confirm1";
  static constexpr long long SKIP_SCORE = 750;
  static constexpr long long SKIP_SURCHARGE = 3;
  static constexpr const char* SHORT_TEXT = "精英点不足";
  static constexpr const char* INTRODUCTION =
      "高考就在眼前。\n\n十道题目，每答对一题都会为你的分数添上一笔，最终的总分决定哪一类大学向你敞开大门。\n\n"
      "如果你不想碰运气，也可以花费精英点直接跳过考试，以最高分被名校录取。";

  explicit ExamIntro(Game& game);

  std::string name() const override { return NAME; }
  // Before the letter: back, confirm, skip, jingyingdian; with it: confirm1.
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  const AdmissionLetter& letter() const { return letter_; }
  std::string counter_text() const;

  void on_back_pressed();
  void on_confirm_pressed();
  void on_skip_pressed();
  void on_letter_confirm_pressed();

 private:
  long long skip_charge() const;

  Game& game_;
  EliteCounterLink counter_link_{game_, *this};
  UniversityTable universities_;
  AdmissionLetter letter_;
};

}  // namespace veltrano
