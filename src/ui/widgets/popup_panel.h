#pragma once
// A popup's panel: a rounded card, optionally with a round badge hanging over
// its top edge. The two move, scale and fade as one widget.
#include <QFrame>

#include <optional>

#include "ui/theme/theme.h"

namespace veltrano::ui {

class PopupPanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int BADGE = 76;
  PopupPanel(QWidget* parent, std::optional<theme::Glyph> badge = std::nullopt);
  // Content goes into the card.
  QFrame* card() const { return card_; }
  // Places the card at `rect` of the parent.
  void place_card(const QRect& rect);

 private:
  QFrame* card_;
  QWidget* badge_ = nullptr;
};

}  // namespace veltrano::ui
