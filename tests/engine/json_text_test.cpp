/*
 * Compares the project's own JSON writer with the dump of the JSON library, for single values and
 * for an object whose member texts are kept between writes. The kept texts live in a MemberTexts
 * beside the object: put changes both, and append writes the object out. One long sequence of
 * edits drives them, and after each edit the output is held against a fresh write and the
 * library's.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/json_text.h"

namespace veltrano::engine {
namespace {

// The save's text must be the library's, byte for byte: the checksum covers
// it and older saves were written by it.
TEST(JsonText, WritesExactlyWhatTheLibraryWrites) {
  const Value values[] = {
      Value{{"name", "林夕"}, {"gpa", 3.2}, {"credits", 100}, {"known", true}, {"mate", nullptr}},
      Value::array({0, -7, std::numeric_limits<long long>::min(), std::numeric_limits<std::uint64_t>::max()}),
      Value::array({3.0, -0.0, 1e20, 1e-7, 0.1, std::numeric_limits<double>::quiet_NaN()}),
      Value::array({"引号\"和\\反斜杠", "tab\tnew\nline", std::string("nul\0in", 6), "\x01\x1f\x7f", "😀 é"}),
      // Bytes that are no UTF-8: cut short, overlong, a surrogate, past U+10FFFF, a stray continuation.
      Value::array({"\xe4\xb8", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "a\x80z", "\xff"}),
      Value{{"键\"", Value{{"深", Value::array({Value::object(), Value::array()})}}}, {"\xe4", 1}},
      Value("单独的文字"),
      Value(),
  };
  for (const Value& v : values) {
    // The text starts non-empty to show that append_json adds to the string and leaves what is
    // already there.
    std::string written = "前缀";
    append_json(written, v);
    EXPECT_EQ(written, "前缀" + v.dump(-1, ' ', false, Value::error_handler_t::replace));
  }
}

// -1 asks for the compact form. The replace handler puts U+FFFD where bytes are not UTF-8, while
// the default handler would throw on them.
std::string library_text(const Value& v) { return v.dump(-1, ' ', false, Value::error_handler_t::replace); }

TEST(JsonText, TellsHowDeeplyContainersNest) {
  // A scalar counts 0 and an empty container 1. In the last case the outer array is 1, the object
  // in it 2, the object under "深" 3 and the innermost array 4.
  const std::pair<Value, int> cases[] = {
      {Value(3), 0},
      {Value::array(), 1},
      {Value{{"a", 1}, {"b", Value::array({Value::array(), 2})}}, 3},
      {Value::array({Value::object(), Value{{"深", Value{{"更深", Value::array({1})}}}}}), 4},
  };
  for (const auto& [value, nesting] : cases) {
    std::string out;
    EXPECT_EQ(append_json(out, value), nesting) << out;
  }
}

// An object written again and again while it changes in every way a record
// can: its text must always be the library's, whatever was kept.
TEST(JsonText, AnObjectWithKeptMemberTextsIsWrittenAsTheLibraryWritesIt) {
  // Both live through all the steps below, so each step starts from the texts and members the
  // earlier ones left. Reordering the steps changes what they test.
  MemberTexts texts;
  Value object = Value::object();
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"members put in", [&] {
         texts.put(object, "名字", "林夕");
         texts.put(object, "attrs", Value{{"meili", 5}, {"gpa", 3.25}});
         texts.put(object, "list", Value::array({1, 2}));
       }},
      {"one member changed", [&] { texts.put(object, "attrs", Value{{"meili", 6}, {"gpa", 3.25}}); }},
      {"the same values put again", [&] {
         texts.put(object, "名字", "林夕");
         texts.put(object, "list", Value::array({1, 2}));
       }},
      {"a whole number replaced by a real", [&] { texts.put(object, "list", Value::array({1.0, 2})); }},
      {"a member added behind its back", [&] { object["别处"] = Value{{"x", 1}}; }},
      {"a member before the kept ones erased", [&] { object.erase("名字"); }},
      {"the erased member put back", [&] { texts.put(object, "名字", "林夕"); }},
      {"a text with its own JSON", [&] { texts.put(object, "diary", "一\n二", "\"一\\n二\"", 1); }},
      {"the text changed", [&] { texts.put(object, "diary", "一\"", "\"一\\\"\"", 2); }},
      {"the same text under its revision", [&] { texts.put(object, "diary", "一\"", "\"一\\\"\"", 2); }},
      {"a list grown and a member added to a kept one", [&] {
         texts.put(object, "list", Value::array({1.0, 2, 3}));
         texts.put(object, "attrs", Value{{"meili", 6}, {"gpa", 3.25}, {"新", "值"}});
       }},
      {"a kept member set to null", [&] { texts.put(object, "attrs", Value()); }},
      {"the object replaced", [&] {
         // The object is swapped without telling texts, which has seen members the new object
         // lacks. The output may hold "list" alone.
         object = Value::object();
         texts.put(object, "list", Value::array({3}));
       }},
      {"a null member where a kept one was", [&] {
         object = Value::object();
         texts.put(object, "attrs", Value());
       }},
  };
  for (const auto& [what, step] : steps) {
    SCOPED_TRACE(what);
    step();
    std::string kept_text, fresh_text;
    // The nesting must be right as well as the text, even where a member's text was kept and not
    // written anew.
    const int nesting = texts.append(kept_text, object);
    EXPECT_EQ(nesting, append_json(fresh_text, object));
    EXPECT_EQ(kept_text, library_text(object));
    // Written twice, the kept texts give the same again.
    std::string again;
    // Nothing changed since the first append, so this also shows that writing does not disturb
    // what is kept.
    texts.append(again, object);
    EXPECT_EQ(again, kept_text);
  }
}

}  // namespace
}  // namespace veltrano::engine
