#include "game/state/run_diary_popup.h"

#include "game/core/game.h"
#include "game/state/global.h"

namespace veltrano {

RunDiaryPopup::RunDiaryPopup(Game& game) {
  const Global* global = game.global();
  if (!global) return;
  std::vector<DiaryEntry> entries = global->diary.entries();
  int week = 0;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (weeks_.empty() || it->week != week) {
      week = it->week;
      weeks_.push_back(Week{Global::week_name(week), {}});
    }
    weeks_.back().entries.push_back(std::move(*it));
  }
}

std::string RunDiaryPopup::text() const {
  std::string out = TITLE;
  if (weeks_.empty()) return out + "\n" + EMPTY_TEXT;
  for (const Week& w : weeks_) {
    out += "\n" + w.heading;
    for (const DiaryEntry& entry : w.entries) out += "\n" + diary_line(entry);
  }
  return out;
}

bool RunDiaryPopup::press(const std::string& control) {
  if (control != "close") return false;
  close();
  return true;
}

Value RunDiaryPopup::describe() const {
  Value weeks = Value::array();
  for (const Week& w : weeks_) {
    Value lines = Value::array();
    for (const DiaryEntry& entry : w.entries) lines.push_back(diary_line(entry));
    weeks.push_back(Value{{"week", w.heading}, {"entries", std::move(lines)}});
  }
  Value out{{"kind", NAME}, {"text", TITLE}, {"weeks", std::move(weeks)}};
  if (weeks_.empty()) out["empty"] = EMPTY_TEXT;
  return out;
}

std::string diary_line(const DiaryEntry& entry) {
  std::string line(diary_kind_label(entry.kind));
  line += " · " + entry.title;
  if (!entry.grade.empty()) line += "（" + entry.grade + "）";
  if (!entry.detail.empty()) line += " " + entry.detail;
  return line;
}

}  // namespace veltrano
