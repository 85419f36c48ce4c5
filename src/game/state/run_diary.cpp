#include "game/state/run_diary.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/json_text.h"
#include "engine/log.h"
#include "game/core/game.h"
#include "game/messages/change_line.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr char FIELD = '\t';
constexpr char LINE = '\n';
constexpr int FIELDS = 5;

struct KindName {
  DiaryKind kind;
  std::string_view key;
  std::string_view label;
};
constexpr KindName KINDS[] = {
    {DiaryKind::Action, "action", "行动"}, {DiaryKind::Event, "event", "事件"},
    {DiaryKind::Encounter, "meet", "相遇"}, {DiaryKind::Term, "term", "学业"},
    {DiaryKind::Career, "career", "求职"},
};

const KindName* kind_named(std::string_view key) {
  for (const KindName& k : KINDS)
    if (k.key == key) return &k;
  return nullptr;
}

bool is_grade(std::string_view grade) { return grade.empty() || grade == "好" || grade == "中" || grade == "坏"; }

// A text as one field of a line.
void append_field(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out += text;
  std::replace_if(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
                  [](char c) { return c == FIELD || c == LINE || c == '\r'; }, ' ');
}

// A line's text in JSON. Its fields hold no tab or break, so it is escaped a
// field at a time with the separators written as their escapes: most fields
// need no escaping and are copied as they are, where the whole line, break
// and tabs included, would always go through the library's writer.
void append_line_json(std::string& out, std::string_view line) {
  line.remove_suffix(1);  // the break
  for (std::size_t end = line.find(FIELD); end != std::string_view::npos; end = line.find(FIELD)) {
    engine::append_escaped(out, line.substr(0, end));
    out += "\\t";
    line.remove_prefix(end + 1);
  }
  engine::append_escaped(out, line);
  out += "\\n";
}

std::string encode(const DiaryEntry& e) {
  std::string line = std::to_string(e.week);
  line += FIELD;
  line += diary_kind_key(e.kind);
  line += FIELD;
  append_field(line, e.grade);
  line += FIELD;
  append_field(line, e.title);
  line += FIELD;
  append_field(line, e.detail);
  line += LINE;
  return line;
}

// One line without its break; false when it is no entry.
bool decode(std::string_view line, DiaryEntry& out) {
  if (line.size() > RunDiary::MAX_LINE_BYTES) return false;
  std::array<std::string_view, FIELDS> fields;
  for (int i = 0; i < FIELDS; ++i) {
    const std::size_t end = i + 1 < FIELDS ? line.find(FIELD) : line.size();
    if (end == std::string_view::npos) return false;
    fields[i] = line.substr(0, end);
    line.remove_prefix(std::min(line.size(), end + 1));
  }
  if (fields[4].find(FIELD) != std::string_view::npos) return false;
  int week = 0;
  const auto [end, error] = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), week);
  if (error != std::errc() || end != fields[0].data() + fields[0].size()) return false;
  if (week < 1 || week > Global::LAST_WEEK) return false;
  const KindName* kind = kind_named(fields[1]);
  if (!kind || !is_grade(fields[2]) || fields[3].empty()) return false;
  out = DiaryEntry{week, kind->kind, std::string(fields[2]), std::string(fields[3]), std::string(fields[4])};
  return true;
}

// The entries of the lines, oldest first; counts the lines that are none.
std::vector<DiaryEntry> read_lines(std::string_view text, int& dropped) {
  std::vector<DiaryEntry> out;
  while (!text.empty()) {
    const std::size_t end = text.find(LINE);
    DiaryEntry entry;
    if (decode(text.substr(0, end), entry))
      out.push_back(std::move(entry));
    else
      ++dropped;
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return out;
}

}  // namespace

std::string_view diary_kind_key(DiaryKind kind) {
  for (const KindName& k : KINDS)
    if (k.kind == kind) return k.key;
  return KINDS[0].key;
}

std::string_view diary_kind_label(DiaryKind kind) {
  for (const KindName& k : KINDS)
    if (k.kind == kind) return k.label;
  return KINDS[0].label;
}

void RunDiary::add(const DiaryEntry& entry) {
  const std::string line = encode(entry);
  Line& kept = kept_.emplace_back();
  kept.size = line.size();
  DiaryEntry read;
  if (decode(std::string_view(line).substr(0, line.size() - 1), read)) kept.entry = std::move(read);
  lines_ += line;
  // Every line ends in a break, so the escaped lines one after another are
  // the escaped text.
  json_.pop_back();
  const std::size_t before = json_.size();
  append_line_json(json_, line);
  kept.json_size = json_.size() - before;
  json_ += '"';
  if (kept_.size() > static_cast<std::size_t>(MAX_ENTRIES)) drop_oldest();
  revision_ = engine::new_text_revision();
}

void RunDiary::drop_oldest() {
  const Line& oldest = kept_.front();
  lines_start_ += oldest.size;
  // The last byte of the dropped line becomes the kept text's opening quote.
  json_start_ += oldest.json_size;
  json_[json_start_] = '"';
  kept_.pop_front();
  if (lines_start_ >= lines_.size() - lines_start_) {
    lines_.erase(0, lines_start_);
    lines_start_ = 0;
  }
  if (json_start_ >= json_.size() - json_start_) {
    json_.erase(0, json_start_);
    json_start_ = 0;
  }
}

void RunDiary::clear() { *this = RunDiary(); }

std::vector<DiaryEntry> RunDiary::entries() const {
  std::vector<DiaryEntry> out;
  out.reserve(kept_.size());
  for (const Line& line : kept_)
    if (line.entry) out.push_back(*line.entry);
  return out;
}

RunDiary RunDiary::from_saved(const Value& stored, engine::Log& log) {
  RunDiary diary;
  if (stored.is_null()) return diary;  // a save from before the diary
  if (!stored.is_string()) {
    log.info("日志数据无效，已清空");
    return diary;
  }
  int dropped = 0;
  const std::vector<DiaryEntry> kept = read_lines(stored.get_ref<const std::string&>(), dropped);
  if (dropped > 0) log.infof("日志中有%d条无效记录，已丢弃", dropped);
  const std::size_t most = MAX_ENTRIES;
  const std::size_t first = kept.size() > most ? kept.size() - most : 0;
  if (first > 0) log.infof("日志超过%d条，已去掉最早的%d条", MAX_ENTRIES, static_cast<int>(first));
  for (std::size_t i = first; i < kept.size(); ++i) diary.add(kept[i]);
  return diary;
}

void note_in_diary(Game& game, DiaryKind kind, const std::string& title, const std::string& detail,
                   const std::string& grade) {
  Global* global = game.global();
  if (!global || title.empty()) return;
  const int week = std::clamp(global->current_week, 1, Global::LAST_WEEK);
  global->diary.add(DiaryEntry{week, kind, grade, title, detail});
}

void note_action(Game& game, const std::string& action, const std::string& grade, const Value& changes) {
  note_in_diary(game, DiaryKind::Action, action, build_attribute_text(game, changes), grade);
}

}  // namespace veltrano
