/*
 * Plays a batch of runs, reduces the results to counts and lists, draws these as charts and writes
 * them as one HTML page, with two CSV tables on request. The helpers each do one step: read names
 * from the content files, sort values into bars, average by week, build the markup or write a
 * file. The final function ties them together in a fixed order: it checks the output places first,
 * then plays the runs, tallies, draws and writes. Outcomes are matched by their text, so names
 * from the runs must equal those in the content lists to get a bar.
 */
#include "report.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "charts.h"
#include "engine/text.h"
#include "game/meta/achievement_manager.h"
#include "game/organisations/student_union_manager.h"

namespace fs = std::filesystem;

namespace veltrano::cli {

namespace {

using report::Band;
using report::Bar;

// FNV-1a over the content files in name order: two reports with the same
// sum were played on the same content.
std::string content_checksum(const fs::path& assets) {
  std::vector<fs::path> files;
  std::error_code ec;
  // The error_code overloads keep a missing directory from throwing; the loop then adds no file
  // and the sum is the hash's start value.
  for (fs::directory_iterator it(assets / "DATA" / "json", ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file()) files.push_back(it->path());
  // Directory iteration has no fixed order while the hash depends on it. File names count only
  // through this order; just the bytes are hashed.
  std::sort(files.begin(), files.end());
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    // The cast to unsigned char stops bytes of 0x80 and above from being sign-extended into the
    // upper bits of h. The product wraps at 64 bits, as FNV-1a expects.
    for (char c; in.get(c);) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  }
  return fmt::format("{:016x}", h);
}

// Every ending of the content, in file order, so the ones never reached show.
std::vector<std::string> all_endings(const fs::path& assets) {
  std::vector<std::string> names;
  std::ifstream in(assets / "DATA" / "json" / "endings.json");
  // With exceptions turned off, a missing or malformed file gives a discarded value, which fails
  // the is_object test and so yields an empty list.
  const auto doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object() || !doc.contains("endings") || !doc["endings"].is_array()) return names;
  for (const auto& e : doc["endings"])
    if (e.is_object() && e.contains("name") && e["name"].is_string()) names.push_back(e["name"].get<std::string>());
  return names;
}

// Every achievement of the content as (id, name), in file order, so the ones
// never reached show.
std::vector<std::pair<std::string, std::string>> all_achievements(const fs::path& assets) {
  std::vector<std::pair<std::string, std::string>> named;
  std::ifstream in(assets / "DATA" / "json" / "achievements.json");
  const Value doc = Value::parse(in, nullptr, false);
  if (!doc.is_array()) return named;
  // Records with an empty id are skipped; the id also serves as the fallback when a record has no
  // name.
  for (const Value& record : doc)
    if (const std::string id = AchievementManager::id_of(record); !id.empty()) named.emplace_back(id, get_str(record, "name", id));
  return named;
}

// Going byte by byte keeps UTF-8 intact, because the bytes of a multi-byte character are all 0x80
// or above and match none of these cases. Apostrophes pass through, so the result suits text and
// double-quoted attributes.
std::string escape_html(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Ten equal ranges over the values, labelled by their lower bound; whole
// numbers spread over ten or fewer get one bar each, so no bar holds two.
std::vector<Bar> bins_of(const std::vector<double>& values, int digits) {
  // The iterators from minmax_element are dereferenced next, which needs at least one value. An
  // empty list gives a chart without bars.
  if (values.empty()) return {};
  const auto [lo_it, hi_it] = std::minmax_element(values.begin(), values.end());
  const double lo = *lo_it, hi = *hi_it;
  constexpr int MOST_BINS = 10;
  // Whole values from 3 to 12 differ by 9, so they get 9 + 1 = 10 bars, one per number. From 3 to
  // 13 the difference is 10, which falls back to ten equal ranges.
  const bool one_per_value = digits == 0 && hi - lo < MOST_BINS &&
                             std::all_of(values.begin(), values.end(), [](double v) { return v == std::floor(v); });
  const int count = one_per_value ? static_cast<int>(hi - lo) + 1 : MOST_BINS;
  // If all values are equal and are not given one bar each, the width becomes 1, which avoids a
  // division by zero below.
  const double width = one_per_value ? 1.0 : hi > lo ? (hi - lo) / MOST_BINS : 1.0;
  std::vector<Bar> bins(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) bins[static_cast<std::size_t>(i)].label = fmt::format("{:.{}f}", lo + width * i, digits);
  for (double v : values) {
    // The largest value would land one past the end: with values from 2.0 to 4.0 the width is 0.2
    // and 4.0 gives index 10, which the clamp moves into the last bar, 9.
    const int i = std::clamp(static_cast<int>((v - lo) / width), 0, count - 1);
    bins[static_cast<std::size_t>(i)].value += 1;
  }
  return bins;
}

// Mean and standard deviation by week of one figure over every run.
Band band_of(const std::string& name, const std::vector<RunResult>& runs, double WeekFigures::*field) {
  // Runs can differ in length, so the band is as long as the longest one, and each week is
  // averaged only over the runs that reached it. Late weeks may therefore rest on few runs. The
  // member pointer lets one function serve every weekly figure.
  std::size_t weeks = 0;
  for (const RunResult& r : runs) weeks = std::max(weeks, r.weeks.size());
  Band band{name, std::vector<double>(weeks), std::vector<double>(weeks)};
  for (std::size_t w = 0; w < weeks; ++w) {
    double sum = 0, squares = 0;
    int n = 0;
    for (const RunResult& r : runs) {
      if (w >= r.weeks.size()) continue;
      const double v = r.weeks[w].*field;
      sum += v;
      squares += v * v;
      ++n;
    }
    if (n == 0) continue;
    band.mean[w] = sum / n;
    // The root of the mean square minus the squared mean: 2 and 4 give a mean of 3 and 20 / 2 - 9
    // = 1, so a spread of 1. Rounding can push the difference just below zero when the values are
    // equal, and max keeps the root from becoming NaN.
    band.spread[w] = std::sqrt(std::max(0.0, squares / n - band.mean[w] * band.mean[w]));
  }
  return band;
}

std::vector<Bar> most_used(const std::map<std::string, int>& counts, std::size_t limit) {
  std::vector<Bar> bars;
  for (const auto& [name, count] : counts) bars.push_back({name, static_cast<double>(count)});
  // The map hands out names in sorted order and a stable sort keeps it among equal counts, so the
  // same counts give the same bars, also where the limit cuts through a tie.
  std::stable_sort(bars.begin(), bars.end(), [](const Bar& a, const Bar& b) { return a.value > b.value; });
  if (bars.size() > limit) bars.resize(limit);
  return bars;
}

// One block of the page. The heading and the note are plain text that page() escapes; the charts
// are finished SVG that it inserts unchanged.
struct Section {
  std::string heading;
  std::string note;
  std::vector<std::string> charts;
};

// How many runs reached each achievement (those never reached named in the
// note), and how many each run reached.
Section achievements_section(report::ChartRenderer& charts, const std::vector<std::pair<std::string, std::string>>& named,
                             const std::map<std::string, int>& runs_by_id, const std::vector<double>& per_run) {
  std::vector<Bar> reached;
  std::string never;
  // Walking the content's list rather than the counts is what brings up the achievements with no
  // runs. An id that was counted but is not in the list gets no bar.
  for (const auto& [id, name] : named) {
    const auto it = runs_by_id.find(id);
    if (it != runs_by_id.end())
      reached.push_back({name, static_cast<double>(it->second)});
    else
      never += (never.empty() ? "" : "、") + name;
  }
  // Ties keep the content's file order.
  std::stable_sort(reached.begin(), reached.end(), [](const Bar& a, const Bar& b) { return a.value > b.value; });
  return {"成就",
          fmt::format("{} 个成就中有 {} 个至少在一局中达成。从未达成：{}", named.size(), reached.size(),
                      never.empty() ? "无" : never),
          {charts.bars("每个成就的达成局数", reached, "局数"),
           charts.histogram("每局达成的成就数", bins_of(per_run, 0), "成就")}};
}

// The union's outcomes from the top position down, then the runs that were
// expelled or never joined.
std::vector<Bar> union_outcomes(const std::map<std::string, int>& counts) {
  std::vector<std::string> order;
  for (auto it = StudentUnionManager::POSITIONS.rbegin(); it != StudentUnionManager::POSITIONS.rend(); ++it)
    order.push_back(it->name);
  // These two texts must equal the ones play_run stores in union_outcome. An outcome absent from
  // this list is dropped below, and one that no run had gets no bar.
  order.insert(order.end(), {"被开除", "未加入"});
  std::vector<Bar> bars;
  for (const std::string& outcome : order)
    if (const auto it = counts.find(outcome); it != counts.end()) bars.push_back({outcome, static_cast<double>(it->second)});
  return bars;
}

// Writes beside the target and renames, so a failed write leaves nothing half done.
bool write_whole(const fs::path& path, const std::string& text) {
  // The same directory means the same file system, which rename needs to be able to replace the
  // target.
  const fs::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    // Flushing brings a full disk to light in the stream's state while the temporary file can
    // still be dropped. The block then closes the stream before the rename.
    out.flush();
    if (!out) {
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

std::string runs_csv(const std::vector<RunResult>& runs, const SimOptions& sim) {
  std::ostringstream csv;
  csv << "run,seed,weeks,ending,errors,gpa,credits,money,reputation,terms_with_courses,lessons,job_weeks\n";
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const RunResult& r = runs[i];
    // Runs are numbered from 1, and run_seed gets the same number as in play_runs, so the seed in
    // a row is the one that run was played with.
    csv << i + 1 << ',' << run_seed(sim, static_cast<int>(i + 1)) << ',' << r.weeks_played << ',' << r.ending << ','
        << r.errors << ',' << fmt::format("{:.2f}", r.gpa) << ',' << r.credits << ',' << r.money << ','
        << r.reputation << ',' << r.terms_with_courses << ',' << r.lessons << ',' << r.weeks_employed << '\n';
  }
  return csv.str();
}

std::string weeks_csv(const std::vector<RunResult>& runs) {
  std::ostringstream csv;
  csv << "run,week,money,feeling,health,tired\n";
  for (std::size_t i = 0; i < runs.size(); ++i)
    for (std::size_t w = 0; w < runs[i].weeks.size(); ++w) {
      // One row per recorded week, so a run has as many rows as weeks recorded; the run number
      // matches the one in the table of runs.
      const WeekFigures& f = runs[i].weeks[w];
      csv << i + 1 << ',' << w + 1 << ',' << f.money << ',' << f.feeling << ',' << f.health << ',' << f.tired << '\n';
    }
  return csv.str();
}

std::string page(const ReportOptions& options, const std::string& checksum, const std::vector<Section>& sections,
                 const std::string& summary) {
  std::ostringstream html;
  html << "<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
       << "<title>Veltrano 平衡报告</title><style>"
       << "body{font-family:'Noto Sans CJK SC',sans-serif;background:#f6efe6;color:#4a3b52;margin:0;padding:24px 32px}"
       << "h1{margin:0 0 4px}h2{margin:32px 0 8px;border-bottom:2px solid #f07b6c;padding-bottom:4px}"
       << ".meta{color:#7a6a80;font-size:14px}.note{font-size:14px;color:#7a6a80;margin:0 0 8px}"
       << ".row{display:flex;flex-wrap:wrap;gap:16px}svg{max-width:100%;height:auto}.card{background:#fffbf4;border-radius:12px;"
       << "box-shadow:0 1px 4px rgba(0,0,0,.08);padding:8px}.summary{font-size:18px;margin:12px 0}"
       << "</style></head><body>\n";
  // The three settings are numbers and the checksum is hex digits, so they go in without escaping.
  html << "<h1>Veltrano 平衡报告</h1>\n<p class=\"meta\">" << options.sim.runs << " 局 · 种子 " << options.sim.seed
       << " · " << options.sim.weeks << " 周 · 内容文件校验和 <code>" << checksum << "</code></p>\n";
  html << "<p class=\"summary\">" << escape_html(summary) << "</p>\n";
  for (const Section& s : sections) {
    html << "<h2>" << escape_html(s.heading) << "</h2>\n";
    if (!s.note.empty()) html << "<p class=\"note\">" << escape_html(s.note) << "</p>\n";
    html << "<div class=\"row\">";
    // Escaping the SVG would show its source instead of the picture.
    for (const std::string& svg : s.charts) html << "<div class=\"card\">" << svg << "</div>";
    html << "</div>\n";
  }
  html << "</body></html>\n";
  return html.str();
}

// Whether a file can be created at the path, asked before the runs are played.
bool can_write(const fs::path& path) {
  // This is the same temporary name that write_whole uses, so the probe tries the very file to be
  // created later and leaves an existing report untouched.
  const fs::path probe = path.string() + ".tmp";
  // The stream is a temporary that closes at the end of this statement, before the probe is
  // removed.
  const bool ok = static_cast<bool>(std::ofstream(probe, std::ios::binary | std::ios::trunc));
  std::error_code ec;
  fs::remove(probe, ec);
  return ok;
}

}  // namespace

int run_report(const ReportOptions& options, std::ostream& out, std::ostream& err) {
  if (!can_write(options.out)) {
    err << "veltrano-cli: cannot write '" << options.out.string() << "'\n";
    return 2;
  }
  if (options.csv_dir) {
    std::error_code ec;
    fs::create_directories(*options.csv_dir, ec);
    // Testing for a directory afterwards, instead of looking at the error code, accepts one that
    // already exists and rejects a plain file of that name.
    if (!fs::is_directory(*options.csv_dir, ec)) {
      err << "veltrano-cli: cannot write the CSV directory '" << options.csv_dir->string() << "'\n";
      return 2;
    }
  }
  const auto start = std::chrono::steady_clock::now();
  const std::vector<RunResult> runs = play_runs(options.sim);

  std::map<std::string, int> endings, actions, events;
  std::vector<double> gpa, credits, money, reputation;
  std::map<std::string, int> achievement_runs, unions;
  std::vector<double> achievements_per_run, dates, union_works;
  int partners = 0;
  int errors = 0;
  for (const RunResult& r : runs) {
    for (const std::string& id : r.achievements) ++achievement_runs[id];
    achievements_per_run.push_back(static_cast<double>(r.achievements.size()));
    partners += r.partner ? 1 : 0;
    dates.push_back(r.dates);
    // The outcome is empty when the game had no student union manager; such runs are left out of
    // the chart.
    if (!r.union_outcome.empty()) ++unions[r.union_outcome];
    union_works.push_back(r.union_works);
    // A dash is play_run's mark for a run that stopped without an ending.
    if (r.ending != "-") ++endings[r.ending];
    for (const auto& [name, n] : r.actions) actions[name] += n;
    for (const std::string& e : r.random_events) ++events[e];
    gpa.push_back(r.gpa);
    credits.push_back(static_cast<double>(r.credits));
    money.push_back(static_cast<double>(r.money));
    reputation.push_back(static_cast<double>(r.reputation));
    errors += r.errors;
    // The address of r minus the start of the vector is its index, and run numbers start at 1,
    // hence the added one. This works only because the loop takes r by reference.
    if (r.errors > 0)
      err << "run with errors: seed " << run_seed(options.sim, static_cast<int>(&r - runs.data()) + 1)
          << " (replay with veltrano-cli play --seed)\n";
  }

  std::vector<Bar> ending_bars;
  std::vector<std::string> never;
  const std::vector<std::string> content_endings = all_endings(options.sim.assets_dir);
  // Sorts the content's endings into reached and never reached; an ending that is not in the
  // content file gets no bar.
  for (const std::string& name : content_endings) {
    const auto it = endings.find(name);
    if (it == endings.end())
      never.push_back(name);
    else
      ending_bars.push_back({name, static_cast<double>(it->second)});
  }
  std::stable_sort(ending_bars.begin(), ending_bars.end(), [](const Bar& a, const Bar& b) { return a.value > b.value; });
  std::string never_line;
  for (const std::string& name : never) never_line += (never_line.empty() ? "" : "、") + name;

  // Holds the QApplication, so it must come before the first chart and stay until the last one is
  // drawn. By now play_runs has joined its threads.
  report::ChartRenderer charts;
  std::vector<Section> sections;
  sections.push_back({"结局",
                      fmt::format("{} 种结局中达成了 {} 种。从未达成：{}", content_endings.size(), ending_bars.size(),
                                  never.empty() ? "无" : never_line),
                      {charts.bars("每种结局的达成局数", ending_bars, "局数")}});
  // Two digits make bins_of use ten ranges for the GPA; the other three get one bar per number
  // when their whole values lie less than ten apart.
  sections.push_back({"终局数值分布", "每局结束时的数值，十个等宽区间。",
                      {charts.histogram("最终 GPA", bins_of(gpa, 2), "GPA"),
                       charts.histogram("学分", bins_of(credits, 0), "学分"),
                       charts.histogram("金钱", bins_of(money, 0), "金钱"),
                       charts.histogram("声望", bins_of(reputation, 0), "声望")}});
  // Bands in one chart share a value axis, so money, drawn on its own, does not set the scale for
  // the other three.
  sections.push_back({"每周走势", "所有局的平均值，阴影为一个标准差。",
                      {charts.weekly("金钱", {band_of("金钱", runs, &WeekFigures::money)}),
                       charts.weekly("心情、健康与疲劳", {band_of("心情", runs, &WeekFigures::feeling),
                                                         band_of("健康", runs, &WeekFigures::health),
                                                         band_of("疲劳", runs, &WeekFigures::tired)})}});
  // The limit of 30 also bounds the picture, as bars() adds height for each bar.
  sections.push_back({"行动与事件", "模拟玩家选择各行动的次数，以及随机事件出现的局数。",
                      {charts.bars("最常用的行动", most_used(actions, 30), "次数"),
                       charts.bars("随机事件", most_used(events, 30), "局数")}});

  sections.push_back(achievements_section(charts, all_achievements(options.sim.assets_dir), achievement_runs,
                                          achievements_per_run));
  sections.push_back({"恋爱与学生会",
                      fmt::format("{} 局中 {} 局以灵魂伴侣结束。学生会一栏是每局结束时的职位。", runs.size(), partners),
                      {charts.bars("灵魂伴侣", {{"有", static_cast<double>(partners)},
                                               {"没有", static_cast<double>(runs.size()) - partners}}, "局数"),
                       charts.histogram("每局约会次数", bins_of(dates, 0), "约会"),
                       charts.bars("学生会结局", union_outcomes(unions), "局数"),
                       charts.histogram("每局学生会工作次数", bins_of(union_works, 0), "工作")}});

  // The time covers playing, tallying and drawing, but not writing the files, because the summary
  // goes into the page itself.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::string summary = fmt::format("{} 局，{} 局达成结局，错误 {} 条，用时 {:.1f} 秒。", runs.size(),
                                          runs.size() - static_cast<std::size_t>(std::count_if(runs.begin(), runs.end(), [](const RunResult& r) { return r.ending == "-"; })),
                                          errors, seconds);
  if (!write_whole(options.out, page(options, content_checksum(options.sim.assets_dir), sections, summary))) {
    err << "veltrano-cli: cannot write '" << options.out.string() << "'\n";
    return 2;
  }
  // The page is already written at this point, so a failure here leaves it in place. If the first
  // table reports failure, the second is not tried.
  if (options.csv_dir && (!write_whole(*options.csv_dir / "runs.csv", runs_csv(runs, options.sim)) ||
                          !write_whole(*options.csv_dir / "weeks.csv", weeks_csv(runs)))) {
    err << "veltrano-cli: cannot write the CSV files in '" << options.csv_dir->string() << "'\n";
    return 2;
  }
  out << "report " << options.out.string() << " runs " << runs.size() << " errors " << errors << "\n";
  return errors == 0 ? 0 : 1;
}

}  // namespace veltrano::cli
