/*
 * Turns the run's diary into groups of entries by week, newest first, and renders them as one text
 * or as nested values. Both text() and describe() go through weeks(), which reads the diary once
 * and keeps the result for the life of the popup, and both get an entry's line from diary_line().
 */
#include "game/state/run_diary_popup.h"

#include "game/core/game.h"
#include "game/state/global.h"

namespace veltrano {

const std::vector<RunDiaryPopup::Week>& RunDiaryPopup::weeks() const {
  if (weeks_) return *weeks_;
  // The empty list is stored before the diary is looked up, so a call made without a Global also
  // counts as the one reading.
  std::vector<Week>& weeks = weeks_.emplace();
  const Global* global = game_.global();
  if (!global) return weeks;
  std::vector<DiaryEntry> entries = global->diary.entries();
  int week = 0;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    // A group starts where the week changes: entries of weeks 3, 3, 2 give two groups. The empty
    // test covers a first entry whose week is 0.
    if (weeks.empty() || it->week != week) {
      week = it->week;
      weeks.push_back(Week{Global::week_name(week), {}});
    }
    // Moves out of the local copy; the diary itself keeps its entries.
    weeks.back().entries.push_back(std::move(*it));
  }
  return weeks;
}

std::string RunDiaryPopup::text() const {
  std::string out = TITLE;
  if (weeks().empty()) return out + "\n" + EMPTY_TEXT;
  for (const Week& w : weeks()) {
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
  Value listed = Value::array();
  for (const Week& w : weeks()) {
    Value lines = Value::array();
    for (const DiaryEntry& entry : w.entries) lines.push_back(diary_line(entry));
    listed.push_back(Value{{"week", w.heading}, {"entries", std::move(lines)}});
  }
  Value out{{"kind", NAME}, {"text", TITLE}, {"weeks", std::move(listed)}};
  if (weeks().empty()) out["empty"] = EMPTY_TEXT;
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
