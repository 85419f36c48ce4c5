#include <gtest/gtest.h>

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
    std::string written = "前缀";
    append_json(written, v);
    EXPECT_EQ(written, "前缀" + v.dump(-1, ' ', false, Value::error_handler_t::replace));
  }
}

}  // namespace
}  // namespace veltrano::engine
