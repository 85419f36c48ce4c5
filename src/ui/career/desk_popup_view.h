#pragma once
// The frame the desk's popups share: a card of a given size in the middle
// of the stage with a heading and a round close button, the shared
// entrance, Esc as the close button and, where the popup allows it, a
// press on the dimmed area around the card as the close button too. The
// model's "close" control does the closing.
#include <QFrame>
#include <QString>

#include <memory>

#include "ui/framework/model_link.h"
#include "ui/framework/popup_view.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace veltrano::engine {
class PopupModel;
}

namespace veltrano::ui {

class PopupPanel;

class DeskPopupView : public PopupView {
  Q_OBJECT
 public:
  enum class Backdrop { Closes, Ignored };
  static constexpr int PAD = 40;
  static constexpr int HEADING_BOTTOM = 116;

  bool dismiss() override;
  QFrame* card() const;
  QPushButton* close_button() const { return close_; }

 protected:
  DeskPopupView(QWidget* parent, engine::PopupModel& model, QSize card_size, const QString& heading,
                Backdrop backdrop);
  // Starts the entrance and redraws on every change of the model.
  void enter(std::function<void()> refresh);
  void on_pressed(bool on_panel) override;

  // A vertical list that scrolls by dragging, placed at `area` of the card;
  // rows go into the returned layout.
  QVBoxLayout* scroll_list(const QRect& area, const char* name);
  // Removes every row of a list.
  static void clear(QVBoxLayout* list);
  // A grey centred line shown where a list has nothing.
  QLabel* empty_note(const QRect& area, const QString& text);

 private:
  engine::PopupModel& model_;
  PopupPanel* panel_;
  QPushButton* close_;
  Backdrop backdrop_;
  std::unique_ptr<ModelLink> link_;
};

}  // namespace veltrano::ui
