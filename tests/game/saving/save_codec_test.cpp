#include "game/saving/save_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/rng.h"

namespace veltrano {
namespace {

GameSave sample_record() {
  GameSave save = GameSave::fresh(1767225600.25);
  Value& basic = save.player_basic_attrs;
  basic["player_name"] = "林小雨";
  basic["attrs"] = Value{{"meili", 57}, {"zhishang", 93}};
  basic["other_attrs"] = Value{{"money", -4200}, {"feeling", 88}};
  basic["course_estimated_scores"] = Value{{"高等数学", 87.5}, {"大学英语", 90.0}};
  basic["run_finished"] = false;
  basic["transcript_history"] = Value::array({Value{{"semester", 1}, {"gpa", 3.2}, {"courses", {"A", "B"}}}});
  save.game_attrs["current_week"] = 12;
  save.game_attrs["hosting_event"] = Value{{"progress", 0.0}, {"stage", 2}};
  save.set_npc_attrs(Value{{"npc_1", {{"name", "周晴"}, {"favor", 35}, {"gpa", 3.5}}}});
  return save;
}

// A save as builds before the XXH3 sum wrote it, summed with FNV-1a.
constexpr std::string_view FNV_SUMMED_SAVE =
    R"({"player_basic_attrs":{"player_name":"林小雨","ui_tips_shown":{"first_main_scene":true},"run_finished":false},)"
    R"("game_attrs":{"current_week":12},"npc_attrs":{},"save_version":"1.0.0","save_timestamp":1767225600.25,)"
    R"("checksum":"155c42332081888f"})";

TEST(SaveCodec, RoundTripGivesBackEveryValueWithItsKind) {
  const GameSave save = sample_record();
  const DecodedSave back = SaveCodec::decode(SaveCodec::encode(save).text);
  ASSERT_TRUE(back.save) << back.problem;
  EXPECT_EQ(back.save->player_basic_attrs, save.player_basic_attrs);
  EXPECT_EQ(back.save->game_attrs, save.game_attrs);
  EXPECT_EQ(back.save->npc_attrs(), save.npc_attrs());
  EXPECT_EQ(back.save->save_version, "1.0.0");
  EXPECT_DOUBLE_EQ(back.save->save_timestamp, 1767225600.25);

  const Value& basic = back.save->player_basic_attrs;
  // Kinds, not just values: a real without a fraction stays a real, a whole
  // number is stored signed like the live state holds it.
  EXPECT_TRUE(basic["course_estimated_scores"]["大学英语"].is_number_float());
  EXPECT_TRUE(back.save->game_attrs["hosting_event"]["progress"].is_number_float());
  EXPECT_EQ(basic["attrs"]["meili"].type(), Value::value_t::number_integer);
  EXPECT_TRUE(basic["run_finished"].is_boolean());
  EXPECT_TRUE(basic["player_name"].is_string());
}

TEST(SaveCodec, TextsThatAreNoSaveRecordAreRefused) {
  const std::string good = SaveCodec::encode(sample_record()).text;
  const auto with_wrong_sum = [](std::string text) {
    char& digit = text[text.size() - 3];
    digit = digit == '0' ? '1' : '0';
    return text;
  };
  std::string fnv_changed(FNV_SUMMED_SAVE);
  fnv_changed.replace(fnv_changed.find("12"), 2, "13");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "empty"},
      {" \n", "whitespace"},
      {"存档", "not JSON"},
      {"[1, 2]", "a list"},
      {"{}", "no player data"},
      {R"({"player_basic_attrs": "x"})", "player data of the wrong kind"},
      {std::string(100, '[') + std::string(100, ']'), "nested too deep"},
      {R"({"player_basic_attrs": {}, "checksum": 12})", "a checksum that does not check"},
      {with_wrong_sum(good), "a changed checksum"},
      {with_wrong_sum(std::string(FNV_SUMMED_SAVE)), "a changed checksum of an older build"},
      {fnv_changed, "a changed byte in a save of an older build"},
      {R"({"player_basic_attrs": {}, "checksum_xxh3": "0000000000000000", "game_attrs": {}})", "a misplaced checksum"},
      {std::string(SaveCodec::MAX_BYTES + 1, ' ') + "{}", "too large"},
  };
  for (const auto& [text, what] : cases) {
    const DecodedSave decoded = SaveCodec::decode(text);
    EXPECT_FALSE(decoded.save) << what;
    EXPECT_FALSE(decoded.problem.empty()) << what;
  }
}

// The same record summed with XXH3 by the library's plain code, before the
// save took the vector code the machine offers: the sum must not depend on it.
constexpr std::string_view XXH3_SUMMED_SAVE =
    R"({"player_basic_attrs":{"player_name":"林小雨","ui_tips_shown":{"first_main_scene":true},"run_finished":false},)"
    R"("game_attrs":{"current_week":12},"npc_attrs":{},"save_version":"1.0.0","save_timestamp":1767225600.25,)"
    R"("checksum_xxh3":"43056c482ec83522"})";

TEST(SaveCodec, SavesOfOlderBuildsStillVerifyAndLoad) {
  for (std::string_view text : {FNV_SUMMED_SAVE, XXH3_SUMMED_SAVE}) {
    const DecodedSave decoded = SaveCodec::decode(text);
    ASSERT_TRUE(decoded.save) << decoded.problem;
    EXPECT_EQ(decoded.save->player_basic_attrs["player_name"], "林小雨");
    EXPECT_EQ(decoded.save->game_attrs["current_week"], 12);
    EXPECT_EQ(SaveCodec::encode(*decoded.save).text, XXH3_SUMMED_SAVE);
  }
}

// Older builds verify only a member named "checksum" and accept a record
// that has none: a new save must hold no such member, and its own sum must
// come last, where the new reader looks for it.
TEST(SaveCodec, ANewSaveStaysReadableForOlderBuilds) {
  const std::string text = SaveCodec::encode(sample_record()).text;
  const Value doc = Value::parse(text);
  EXPECT_FALSE(doc.contains("checksum"));
  EXPECT_EQ(doc.get_ref<const Value::object_t&>().back().first, "checksum_xxh3");
}

TEST(SaveCodec, AHandWrittenRecordReadsWithItsNumbersBounded) {
  const DecodedSave decoded = SaveCodec::decode(
      R"({"player_basic_attrs": {"jingyingdian": 99999999999999999999, "family": -9223372036854775807,
          "attrs": {"meili": 18446744073709551615}}, "game_attrs": 5})");
  ASSERT_TRUE(decoded.save) << decoded.problem;
  const Value& basic = decoded.save->player_basic_attrs;
  EXPECT_EQ(basic["family"].get<long long>(), -SaveCodec::NUMBER_LIMIT);
  EXPECT_EQ(basic["attrs"]["meili"].get<long long>(), SaveCodec::NUMBER_LIMIT);
  EXPECT_LE(basic["jingyingdian"].get<double>(), static_cast<double>(SaveCodec::NUMBER_LIMIT));
  // A field of the wrong kind is replaced by its default, not fatal.
  EXPECT_EQ(decoded.save->game_attrs, GameSave::default_game_attrs());
}

TEST(SaveCodec, NoCutAndNoChangedByteEverYieldsADifferentRecord) {
  const GameSave save = sample_record();
  const std::string text = SaveCodec::encode(save).text;
  for (std::size_t cut = 0; cut < text.size(); ++cut)
    EXPECT_FALSE(SaveCodec::decode(text.substr(0, cut)).save) << "cut at " << cut;

  engine::Rng rng(2024);
  for (std::size_t at = 0; at < text.size(); ++at) {
    std::string damaged = text;
    damaged[at] = static_cast<char>(damaged[at] ^ static_cast<char>(rng.randi_range(1, 255)));
    const DecodedSave decoded = SaveCodec::decode(damaged);
    // A change inside the checksum's own name leaves the record intact and
    // unverified; every other change is caught.
    if (decoded.save) {
      EXPECT_EQ(decoded.save->player_basic_attrs, save.player_basic_attrs) << "byte " << at;
      EXPECT_EQ(decoded.save->npc_attrs(), save.npc_attrs()) << "byte " << at;
    }
  }
}

}  // namespace
}  // namespace veltrano
