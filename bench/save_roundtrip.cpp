// Writing and reading the save of a run at its last week: eight terms of
// transcript, forty courses, twenty ranking students, a full internship
// record, thirty achievements, fifty students, a full diary and a point for
// every week. A write is the copy of the
// live state into the record, its encoding and both files written through a
// synced temporary file and a rename (or kept in memory, as the sim keeps
// them); a read is the whole load of the game.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <filesystem>

#include "game/core/game.h"
#include "game/flows/game_setup.h"
#include "game/saving/save_codec.h"
#include "game/state/global.h"

namespace {

using namespace veltrano;

Value course(int term, int index) {
  return Value{{"name", fmt::format("课程{}-{}", term, index)},
               {"credit", 3},
               {"score", 60 + (term * 7 + index * 5) % 40},
               {"gpa", 2.0 + ((term + index) % 5) * 0.5},
               {"appear_semester", term}};
}

Value student(int n) {
  Value attrs = Value::object();
  for (const char* key : {"meili", "tizhi", "zhishang", "qingshang", "yongqi", "shenmei", "ganshou", "pinde"})
    attrs[key] = 40 + (n * 13) % 300;
  Value skills = Value::object();
  for (const char* key : {"sheji", "yinyue", "jisuanji", "guanli", "yundong", "biaoyan", "xiezuo", "waiyu"})
    skills[key] = (n * 17) % 250;
  return Value{
      {"id", fmt::format("npc_{:04d}", n)},
      {"name", "同学" + std::to_string(n)},
      {"gender", n % 2 ? "male" : "female"},
      {"face_data",
       {{"cloth", n % 7}, {"hair", n % 9}, {"eyes", n % 5}, {"eyebrush", n % 4}, {"mouth", n % 6}, {"nose", n % 3}}},
      {"basic_attrs", attrs},
      {"skill_attrs", skills},
      {"specialty", "jisuanji"},
      {"affection", (n * 11) % 120},
      {"is_soul_mate", n == 7},
      {"personality", "阳光开朗型"},
      {"is_known", n % 3 == 0},
      {"gpa", 2.5 + (n % 15) * 0.1}};
}

// A run at week 64, as the record of a long run holds it.
void fill_late_run(Global& g) {
  g.create_new_save();
  g.player_name = "林小雨";
  g.current_week = 64;
  g.ui_tips_shown["first_main_scene"] = true;
  Value passed = Value::array();
  g.transcript_history = Value::array();
  for (int term = 1; term <= 8; ++term) {
    Value courses = Value::array();
    for (int i = 0; i < 5; ++i) {
      courses.push_back(course(term, i));
      passed.push_back(course(term, i)["name"]);
    }
    g.transcript_history.push_back(Value{{"semester", term}, {"courses", courses}, {"gpa", 3.1}, {"rank", 12}});
  }
  g.course_selection["passed_courses"] = passed;
  g.course_selection["current_semester"] = 8;
  g.ranking_students = Value::array();
  for (int i = 0; i < 20; ++i)
    g.ranking_students.push_back(Value{{"name", "排名" + std::to_string(i)}, {"gpa", 3.0 + i * 0.04}});
  g.hosted_activities_history = Value::array();
  for (int i = 0; i < 6; ++i)
    g.hosted_activities_history.push_back(
        Value{{"type", "晚会"}, {"scale", "学院"}, {"week", 10 + i * 8}, {"score", 80}});
  for (int i = 0; i < 12; ++i) {
    g.internship_data["applications"].push_back(Value{{"job_id", 1000 + i}, {"status", "rejected"}, {"week", 40 + i}});
    g.internship_data["pending_emails"].push_back(
        Value{{"title", "面试通知"}, {"body", "感谢投递，我们很高兴通知你……"}, {"is_read", i % 2 == 0}});
  }
  g.achievements = Value::object();
  for (int i = 0; i < 30; ++i)
    g.achievements["ach_" + std::to_string(i)] =
        Value{{"unlocked", true}, {"claimed", i % 2 == 0}, {"date", "2026-05-01"}};
  g.unlocked_endings = Value{"平凡结局", "学霸结局", "创业结局"};
  g.npcs = Value{{"npcs_data", Value::object()},
                 {"soul_mate_id", "npc_0007"},
                 {"weekly_gift_records", Value::object()},
                 {"weekly_dating_records", Value::object()},
                 {"weekly_confession_used", false}};
  for (int n = 0; n < 50; ++n) g.npcs["npcs_data"][fmt::format("npc_{:04d}", n)] = student(n);
  // A full diary and a point for every week.
  for (int i = 0; i < RunDiary::MAX_ENTRIES; ++i)
    g.diary.add(DiaryEntry{8 + i / 7, DiaryKind::Action, "好", "运动", "运动+7，体质+8，疲劳+9，健康+1，心情+1"});
  for (int week = 1; week <= 64; ++week) g.run_series.record({week, 1000 + week * 37, 80, 95, 30 + week % 20});
}

struct LateRun {
  explicit LateRun(bool in_memory = false)
      : dir(std::filesystem::temp_directory_path() / "veltrano_bench_save_roundtrip"),
        game(GameOptions{VELTRANO_TEST_ASSETS, dir, 1, in_memory}) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    install_standard_services(game);
    start_services(game);
    game.scheduler().tick();
    fill_late_run(*game.global());
    game.global()->save_game_immediate();
  }
  std::filesystem::path dir;
  Game game;
};

void BM_WriteLateRunSave(benchmark::State& state) {
  LateRun run;
  Global& global = *run.game.global();
  for (auto _ : state) benchmark::DoNotOptimize(global.save_game_immediate());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(run.dir / "game_save"));
}
BENCHMARK(BM_WriteLateRunSave)->Unit(benchmark::kMillisecond);

// A week's save as the sim writes it, in memory: the run changed a little
// since the save before (money, the week's closing point, a diary entry),
// and the students are written again as every week end changes them.
void BM_WeeklySaveInMemory(benchmark::State& state) {
  LateRun run(/*in_memory=*/true);
  Global& global = *run.game.global();
  long long money = 1000;
  for (auto _ : state) {
    global.other_attrs["money"] = ++money;
    global.run_series.record({64, money, 80, 95, 30});
    global.diary.add(DiaryEntry{64, DiaryKind::Action, "好", "运动", "运动+7，体质+8"});
    benchmark::DoNotOptimize(global.save_game_immediate());
  }
}
BENCHMARK(BM_WeeklySaveInMemory)->Unit(benchmark::kMicrosecond);

void BM_ReadLateRunSave(benchmark::State& state) {
  LateRun run;
  Global& global = *run.game.global();
  for (auto _ : state) benchmark::DoNotOptimize(global.load_game());
  if (global.current_week != 64) state.SkipWithError("the run did not come back");
}
BENCHMARK(BM_ReadLateRunSave)->Unit(benchmark::kMillisecond);

// The encoding alone, without the disk.
void BM_EncodeAndDecodeLateRun(benchmark::State& state) {
  LateRun run;
  const GameSave& save = run.game.global()->game_data;
  for (auto _ : state) benchmark::DoNotOptimize(SaveCodec::decode(SaveCodec::encode(save).text));
}
BENCHMARK(BM_EncodeAndDecodeLateRun)->Unit(benchmark::kMillisecond);

}  // namespace
