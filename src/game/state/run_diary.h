#pragma once
// The run's diary: what happened, week by week — each action with its grade
// and changes, the random events and the option taken, the students met,
// the term results, the applications, offers and jobs. Only the newest
// MAX_ENTRIES are kept.
//
// The save holds the diary as one text, an entry a line, so writing a save
// costs one copy of it: "week<TAB>kind<TAB>grade<TAB>title<TAB>detail". The
// text as the save file writes it (quoted, tabs and breaks escaped) is kept
// beside it, entry by entry, so that no write escapes the whole diary again,
// and so are the entries as they read back, for the diary's page.
// Titles and details are the game's marked texts (names escaped), drawn as
// rich text like every other message.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json_text.h"
#include "engine/value.h"

namespace veltrano {

class Game;

namespace engine {
class Log;
}

enum class DiaryKind { Action, Event, Encounter, Term, Career };

struct DiaryEntry {
  int week = 0;
  DiaryKind kind = DiaryKind::Action;
  std::string grade;  // 好, 中 or 坏 for an action; "" otherwise
  std::string title;
  std::string detail;
};

class RunDiary {
 public:
  static constexpr int MAX_ENTRIES = 400;
  // A stored line longer than this is damage, not an entry.
  static constexpr std::size_t MAX_LINE_BYTES = 1024;

  // Appends the entry; the oldest goes once there are more than
  // MAX_ENTRIES. Tabs and line breaks in its texts become spaces.
  void add(const DiaryEntry& entry);
  void clear();
  int size() const { return static_cast<int>(kept_.size()); }
  // Oldest first.
  std::vector<DiaryEntry> entries() const;

  // What the save holds, and its text in JSON.
  std::string_view saved() const { return std::string_view(lines_).substr(lines_start_); }
  std::string_view saved_json() const { return std::string_view(json_).substr(json_start_); }
  // A new one at every change (engine::new_text_revision); copies share it,
  // as they share the text.
  std::uint64_t revision() const { return revision_; }
  // A stored diary, read safely: a value that is not a text gives an empty
  // diary, a line that is no entry is dropped, and only the newest
  // MAX_ENTRIES are kept; each repair is logged.
  static RunDiary from_saved(const Value& stored, engine::Log& log);

 private:
  struct Line {
    std::size_t size = 0;             // in lines_, with its break
    std::size_t json_size = 0;        // in json_
    std::optional<DiaryEntry> entry;  // none for a line that reads as no entry
  };
  // The oldest line goes by moving where the kept text starts: a full diary
  // drops a line at every entry, and cutting it off at once would move the
  // whole text each time. What lies before the start is cut off once it is
  // as long as the kept text.
  void drop_oldest();
  std::string lines_;
  std::size_t lines_start_ = 0;
  std::string json_ = "\"\"";
  std::size_t json_start_ = 0;  // where the kept text's opening quote is
  std::deque<Line> kept_;       // oldest first
  std::uint64_t revision_ = engine::new_text_revision();
};

// The kind as the save writes it ("action") and as the diary shows it ("行动").
std::string_view diary_kind_key(DiaryKind kind);
std::string_view diary_kind_label(DiaryKind kind);

// Notes an entry for the current week of the run; nothing without a run.
void note_in_diary(Game& game, DiaryKind kind, const std::string& title, const std::string& detail = "",
                   const std::string& grade = "");
// An action with its grade and the change line of what it changed.
void note_action(Game& game, const std::string& action, const std::string& grade, const Value& changes);

}  // namespace veltrano
