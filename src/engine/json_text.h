#pragma once
// The compact text of a value, exactly as Value::dump(-1, ' ', false,
// error_handler_t::replace) gives it (no spaces, UTF-8 kept as it is, bytes
// that are no UTF-8 replaced), written straight into the caller's string.
// The save writes tens of kilobytes of it every week of a run; texts that
// need nothing escaped, the most of them, are copied in one piece, and
// everything else goes through the library's own writer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value.h"

namespace veltrano::engine {

// Returns how deeply containers nest in what it wrote (0 for a plain value,
// 1 for a list of numbers), the figure the save's reader holds to a limit.
int append_json(std::string& out, const Value& value);

// A text as it stands between the quotes of a JSON string.
void append_escaped(std::string& out, std::string_view text);

// Whether a text goes into JSON as it is: well-formed UTF-8 holding no
// quote, backslash or control character.
bool is_plain_json_text(std::string_view text);

// A revision no kept text of the process has had yet: the owner of a text
// in JSON that it keeps up to date itself takes a new one at every change,
// so that a writer that kept the text knows without comparing it whether it
// changed. Games played on other threads draw from the same numbers.
std::uint64_t new_text_revision();

// A text quoted and escaped for JSON, made again only when the text changes:
// a name written at every save is escaped once, not at every save.
class QuotedText {
 public:
  const std::string& of(const std::string& text);

 private:
  std::string text_;
  std::string json_;  // empty until made
};

// The text of an object that is written again and again while most of its
// members stay the same: the members copied in through put() keep their
// text from one write to the next, and only those put() changed are written
// again. Members that reach the object some other way are written afresh
// every time, since nothing tells when they change; a member put() keeps
// must therefore change only through put().
class MemberTexts {
 public:
  // Makes the member under `key` identical to `value`, writing only the
  // parts that differ; an unchanged member keeps its text.
  void put(Value& object, std::string_view key, const Value& value);
  // The same for a member whose owner takes a new revision at every change
  // (new_text_revision): a member put at this revision before is not even
  // compared.
  void put(Value& object, std::string_view key, const Value& value, std::uint64_t revision);
  // A text member whose text in JSON (quoted and escaped) its owner keeps
  // up to date itself, with a new revision (new_text_revision) at every
  // change: an unchanged text is not even compared, and a changed one is
  // not escaped again.
  void put(Value& object, std::string_view key, std::string_view text, std::string_view json,
           std::uint64_t revision);
  // The same for a member of any kind whose owner keeps its text in JSON.
  void put_with_json(Value& object, std::string_view key, const Value& value, std::string_view json,
                     std::uint64_t revision);
  // The object's text, as append_json writes it, with the same return.
  int append(std::string& out, const Value& object);

 private:
  struct Member {
    bool kept = false;
    std::string key;
    std::string text;  // "key":value; empty until written, and after a change
    int nesting = 0;
    std::uint64_t revision = 0;  // the owner's, of the value or text put last; 0 for none
  };
  struct Slot {
    Value& value;
    Member& kept;
  };
  // The member under `key` (appended as null when the object lacks it) and
  // what is kept for it.
  Slot slot(Value& object, std::string_view key);
  // Whether the member holds its owner's text of this revision.
  static bool holds_revision(const Member& kept, std::uint64_t revision) {
    return !kept.text.empty() && kept.revision == revision;
  }
  static void keep_json(Member& kept, std::string_view key, std::string_view json, int nesting,
                        std::uint64_t revision);
  // By the index of the member in the object.
  std::vector<Member> members_;
  std::size_t next_ = 0;  // the index after the member put last
};

}  // namespace veltrano::engine
