/*
 * Turns the week's tips into display lines; text() and describe() both build on lines(), so they
 * agree even for an empty list.
 */
#include "game/messages/tips_panel.h"

namespace veltrano {

std::vector<std::string> TipsPanel::lines() const {
  if (tips_.empty()) return {EMPTY};
  std::vector<std::string> out;
  for (const std::string& tip : tips_) out.push_back("• " + tip);
  return out;
}

std::string TipsPanel::text() const {
  std::string out;
  // The newline goes before each line but the first, so none trails.
  for (const std::string& line : lines()) out += (out.empty() ? "" : "\n") + line;
  return out;
}

bool TipsPanel::press(const std::string& control) {
  if (control != "close") return false;
  close();
  return true;
}

Value TipsPanel::describe() const { return Value{{"kind", NAME}, {"lines", lines()}}; }

}  // namespace veltrano
