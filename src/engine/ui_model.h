#pragma once
// Base of every screen and popup model. A model holds what its view shows
// and the operations its controls call; views (Qt, or the console) render it
// and forward input. `press(control)` lets a headless driver press any
// control by name, exactly as the view's button would.
#include "engine/signal.h"
#include "engine/value.h"

#include <string>
#include <vector>

namespace veltrano::engine {

// A control as its view shows it: the name `press` takes, the text on it,
// and whether it can be pressed now.
struct ShownControl {
  std::string name;
  std::string label;
  bool enabled = true;
};
// The label of the × that closes a card.
inline constexpr const char* CLOSE_LABEL = "关闭";

class UiModel {
 public:
  virtual ~UiModel() = default;
  // Screen or popup name as the rules call it ("main", "pop_tips").
  virtual std::string name() const = 0;
  // Names of the controls that can be pressed now.
  virtual std::vector<std::string> controls() const { return {}; }
  // Presses a control; false when there is no such control.
  virtual bool press(const std::string& control) { return false; }
  // A compact description for tools and tests (kind, text, values).
  virtual Value describe() const { return Value::object(); }
  // What the view shows, in words, for a reader without the window (the
  // console, tests). By default the texts and numbers of describe(), one a
  // line.
  virtual std::string text() const;
  // The controls the view shows now. By default every control that can be
  // pressed, labelled with its name; a model that knows the texts on its
  // buttons, or whose view shows a button greyed out, lists them itself.
  virtual std::vector<ShownControl> shown_controls() const;

  Signal<> changed;
};

class PopupModel : public UiModel {
 public:
  // False for a notice that shows itself and goes by itself, letting every
  // press through (a floating tip): input goes to the popup under it.
  virtual bool takes_input() const { return true; }
  bool is_closed() const { return closed_; }
  // Closes once: the view removes itself on `closed`.
  void close() {
    if (closed_) return;
    closed_ = true;
    closed_signal.emit();
  }
  Signal<> closed_signal;

 private:
  bool closed_ = false;
};

}  // namespace veltrano::engine
