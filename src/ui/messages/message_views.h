#pragma once
// Views of the message popups: the floating tip, the message box, the
// confirmation and the evaluation popup.
#include <QWidget>

#include "ui/framework/popup_view.h"
#include "ui/framework/view_registry.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace veltrano {
class FloatTip;
class SimpleMessage;
class PopTips;
class EvaluationPopup;
}  // namespace veltrano

namespace veltrano::ui {

void register_message_views(ViewRegistry& views);

// Shows, lingers and fades by itself, centred 100 px above the middle of
// the screen; never takes a press. It paints its own box and text with an
// animated alpha: a graphics effect on a child of the stage is not drawn
// reliably through the stage's scene.
class FloatTipView : public QWidget {
  Q_OBJECT
  Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)
 public:
  static constexpr int ABOVE_CENTRE = 100;
  static constexpr int MAX_WIDTH = 600;
  static constexpr int PADDING_X = 36;
  static constexpr int PADDING_Y = 18;
  FloatTipView(ViewContext& ctx, FloatTip& model, QWidget* parent);
  QString text() const { return text_; }
  qreal opacity() const { return opacity_; }
  void setOpacity(qreal opacity);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  qreal opacity_ = 1.0;
};

// A text block designed 212 px high that grows by up to 220 px for a long
// text, half upwards and half downwards; any press closes it.
class SimpleMessageView : public PopupView {
  Q_OBJECT
 public:
  static constexpr int PANEL_WIDTH = 600;
  static constexpr int TEXT_WIDTH = 520;
  static constexpr int PANEL_PADDING = 48;
  SimpleMessageView(ViewContext& ctx, SimpleMessage& model, QWidget* parent);
  bool dismiss() override;
  bool confirm() override;
  QWidget* panel() const { return panel_; }
  QWidget* text_block() const;

 protected:
  void on_pressed(bool on_panel) override;

 private:
  SimpleMessage& model_;
  QWidget* panel_;
  QScrollArea* text_area_;
};

// The yes/no confirmation; after the entrance the message fades in, then
// the buttons.
class PopTipsView : public PopupView {
  Q_OBJECT
 public:
  static constexpr int MESSAGE_FADE_MS = 160;
  static constexpr int BUTTONS_FADE_MS = 160;
  PopTipsView(ViewContext& ctx, PopTips& model, QWidget* parent);
  bool dismiss() override;
  bool confirm() override;
  QPushButton* yes_button() const { return yes_; }
  QPushButton* no_button() const { return no_; }

 protected:
  void on_pressed(bool on_panel) override;

 private:
  PopTips& model_;
  QPushButton* yes_ = nullptr;
  QPushButton* no_ = nullptr;
};

// One rich-text box with one button; no entrance.
class EvaluationPopupView : public PopupView {
  Q_OBJECT
 public:
  EvaluationPopupView(ViewContext& ctx, EvaluationPopup& model, QWidget* parent);
  bool confirm() override;
  QPushButton* next_button() const { return next_; }

 private:
  EvaluationPopup& model_;
  QPushButton* next_;
};

}  // namespace veltrano::ui
