#pragma once
// What the creation screens share: the sky behind them, the heading, the
// back button in the top left, buttons that press their model's control of
// the same name, and the admission letter.
#include <QPushButton>
#include <QWidget>

#include <string>

#include "engine/ui_model.h"

class QFrame;
class QLabel;
class QPainter;

namespace veltrano::ui {

class AssetLocator;
class EliteCounterButton;
struct ViewContext;

inline constexpr int STAGE_WIDTH = 720, STAGE_HEIGHT = 1280, MARGIN = 24;

void paint_creation_backdrop(QPainter& painter, const QRect& area);
// The heading across the top of the screen.
QLabel* screen_title(const QString& text, QWidget* parent);
// A button named after `control` that presses it on the model.
QPushButton* control_button(engine::UiModel& model, const char* control, const QString& caption, const char* role,
                            const QRect& rect, QWidget* parent);
// "返回" in the top left corner.
QPushButton* back_button(engine::UiModel& model, QWidget* parent);

// The top of the talent and family screens: the heading, the back button,
// the elite-point counter, the student's portrait and a card beside it for
// the screen's introduction.
struct ChoiceScreenTop {
  EliteCounterButton* counter;
  QFrame* intro;
};
ChoiceScreenTop choice_screen_top(ViewContext& ctx, engine::UiModel& model, const QString& title, QWidget* screen);

// The admission letter over the whole screen: the letter picture, its text
// and the button that confirms it.
class AdmissionLetterView : public QWidget {
  Q_OBJECT
 public:
  AdmissionLetterView(AssetLocator& assets, engine::UiModel& model, const char* confirm_control, QWidget* parent);
  void set_text(const std::string& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  AssetLocator& assets_;
  QLabel* text_ = nullptr;
};

}  // namespace veltrano::ui
