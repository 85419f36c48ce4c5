#pragma once
// Tells the player when something could not be written to storage: once,
// and again only after a write has succeeded in between, so a full disk
// does not bury every screen under the same message.
#include <string>

namespace veltrano {

class Game;

class WriteFailureNotice {
 public:
  static constexpr const char* PROGRESS_NOT_SAVED = "存档失败：进度没有保存，请检查存储空间";
  static constexpr const char* SETTINGS_NOT_SAVED = "设置没有保存，请检查存储空间";

  WriteFailureNotice(Game& game, std::string text) : game_(game), text_(std::move(text)) {}

  // The result of one write.
  void record(bool written);

 private:
  Game& game_;
  std::string text_;
  bool told_ = false;
};

}  // namespace veltrano
