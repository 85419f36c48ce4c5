// The shipped content must pass the validator, and every check must fire on
// the small broken variants in tests/fixtures/content/.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "content_check/content_check.h"
#include "engine/scratch_dir.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/messages/change_line.h"
#include "game/state/global.h"

namespace fs = std::filesystem;
using veltrano::content::check_content;
using veltrano::content::CheckReport;
using veltrano::content::format_problem;
using veltrano::content::Problem;
using veltrano::content::Severity;
using Json = nlohmann::ordered_json;

namespace {

const fs::path ASSETS = VELTRANO_TEST_ASSETS;
const fs::path FIXTURES = fs::path(VELTRANO_FIXTURES) / "content";

// One problem to a line, as the text shown when an expectation fails.
std::string report_text(const CheckReport& r, bool errors_only = false) {
  std::string out;
  for (const auto& p : r.problems)
    if (!errors_only || p.severity == Severity::Error) out += format_problem(p) + "\n";
  return out;
}

// Checked on first use and kept for the whole run, because each broken case is compared with it
// and checking all the content again every time would be slow.
const CheckReport& shipped_report() {
  static const CheckReport report = check_content(ASSETS);
  return report;
}

// A file that cannot be opened reads as empty text, which Json::parse then refuses by throwing.
// Binary mode keeps the bytes as they are on disk.
std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Makes the folders on the way and replaces an existing file whole.
void write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// A scratch resource directory: a copy of the shipped content files, with the
// shipped pictures and sounds linked in; removed again at the end.
class ScratchAssets {
 public:
  // The JSON files are copied because cases change them; the asset folders are linked because the
  // check only reads them. A test that writes below LIHUI, UI or audio must remove the link first,
  // or its files land in the shipped folder.
  ScratchAssets() {
    fs::create_directories(json_dir());
    for (const auto& entry : fs::directory_iterator(ASSETS / "DATA" / "json"))
      fs::copy_file(entry.path(), json_dir() / entry.path().filename());
    // A folder the assets lack is simply not linked. The target is made absolute because a
    // relative one would be looked up from the link's own directory.
    for (const char* folder : {"LIHUI", "UI", "audio"})
      if (fs::exists(ASSETS / folder)) fs::create_directory_symlink(fs::absolute(ASSETS / folder), dir() / folder);
  }
  const fs::path& dir() const { return dir_.path(); }
  fs::path json_dir() const { return dir() / "DATA" / "json"; }

 private:
  // Set up before the constructor's body runs, which already needs its path.
  veltrano::engine::ScratchDir dir_{"content"};
};

struct Case {
  std::string name;  // "<fixture file>_<case>"
  // The whole case object, so the expected problems travel along with the edits.
  Json breakage;
};

// GoogleTest finds this by the argument's namespace and shows the case's name in place of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Runs while the tests are being registered, so a fixture that does not parse stops the program
// before any test starts.
std::vector<Case> load_cases() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(FIXTURES))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // A directory is listed in no fixed order; sorting keeps the order of the cases the same
  // everywhere.
  std::sort(files.begin(), files.end());
  std::vector<Case> cases;
  for (const auto& file : files) {
    const Json doc = Json::parse(read(file));
    // A case "no_name" in courses.json becomes "courses_no_name". The result serves as a
    // GoogleTest parameter name, so it must be unique and made of letters, digits and underscores.
    for (const auto& c : doc.at("cases")) cases.push_back({file.stem().string() + "_" + c.at("name").get<std::string>(), c});
  }
  return cases;
}

// Apply a case to the scratch copy: whole files, raw text, JSON Patch
// operations and removals.
void apply_case(const Json& breakage, const fs::path& json_dir) {
  // The steps run in this order, so a patch works on what "files" and "raw" have written, and a
  // removal has the last word. Names are relative to the JSON folder.
  if (breakage.contains("files"))
    for (const auto& [name, value] : breakage["files"].items()) write(json_dir / name, value.dump(2));
  // Written without parsing, so a case can hold text that is not valid JSON.
  if (breakage.contains("raw"))
    for (const auto& [name, value] : breakage["raw"].items()) write(json_dir / name, value.get<std::string>());
  if (breakage.contains("patch"))
    for (const auto& [name, ops] : breakage["patch"].items()) {
      const Json doc = Json::parse(read(json_dir / name));
      // patch returns a changed copy and throws when an operation does not fit, such as removing a
      // key that is not there. A fixture that no longer suits the content therefore fails its test
      // instead of changing nothing.
      write(json_dir / name, doc.patch(ops).dump(2));
    }
  if (breakage.contains("remove"))
    for (const auto& name : breakage["remove"]) fs::remove(json_dir / name.get<std::string>());
}

// Severity and file must be equal, and record and field too where the expectation names them. The
// message need only contain the expected text, so a fixture can quote the part that matters.
bool matches(const Problem& p, const Json& e) {
  const bool error = e.at("severity").get<std::string>() == "error";
  if ((p.severity == Severity::Error) != error) return false;
  if (p.file != e.at("file").get<std::string>()) return false;
  if (e.contains("record") && p.record != e["record"].get<std::string>()) return false;
  if (e.contains("field") && p.field != e["field"].get<std::string>()) return false;
  return p.message.find(e.at("message").get<std::string>()) != std::string::npos;
}

bool reported(const CheckReport& r, const Json& e) {
  return std::any_of(r.problems.begin(), r.problems.end(), [&](const Problem& p) { return matches(p, e); });
}

}  // namespace

TEST(ShippedContent, PassesWithoutErrors) {
  const CheckReport& r = shipped_report();
  // Warnings are allowed in shipped content, so just the errors are counted and printed.
  EXPECT_EQ(r.errors(), 0) << report_text(r, true);
}

// The names are the stems of the fixture files. A new area gets this guard once its name is added
// to the list.
TEST(ShippedContent, EveryCheckAreaHasFixtures) {
  // A check area whose fixture file disappears would silently stop being tested.
  for (const char* area : {"attributes", "game_config", "names", "lihui", "unread_files", "talents", "families", "questions",
                           "universities", "locations", "generic_events", "npc_config", "dating_events", "npc_triggers",
                           "courses", "endings", "achievements", "shop_items", "files"})
    EXPECT_TRUE(fs::exists(FIXTURES / (std::string(area) + ".json"))) << area;
}

TEST(FormatProblem, WritesSeverityFileRecordFieldAndMessage) {
  EXPECT_EQ(format_problem({Severity::Error, "courses.json", "#3:线性代数", "credits", "must be a positive whole number"}),
            "error courses.json #3:线性代数 credits: must be a positive whole number");
  // An empty record and an empty field are each written as a dash, so the columns before the colon
  // keep their places.
  EXPECT_EQ(format_problem({Severity::Warning, "talents.json", "", "", "no talents"}), "warning talents.json - -: no talents");
}

class BrokenContent : public ::testing::TestWithParam<Case> {};

TEST_P(BrokenContent, IsReported) {
  const Json& breakage = GetParam().breakage;
  // Each case starts from a new copy, so no edit carries over to the next one.
  ScratchAssets scratch;
  apply_case(breakage, scratch.json_dir());
  const CheckReport r = check_content(scratch.dir());
  for (const auto& e : breakage.at("expect")) {
    // "absent" turns the expectation round: the edit is legitimate and must not raise this
    // problem. The continue skips the two checks below, which are for problems that have to
    // appear.
    if (e.value("absent", false)) {
      EXPECT_FALSE(reported(r, e)) << "reported although the content is fine: " << e.dump() << "\n" << report_text(r);
      continue;
    }
    // The shipped content must not show it already, or the case proves nothing.
    EXPECT_FALSE(reported(shipped_report(), e)) << "already reported for the shipped content: " << e.dump();
    EXPECT_TRUE(reported(r, e)) << "not reported: " << e.dump() << "\nreport:\n" << report_text(r);
  }
}

// The lambda hands each test the name of its case, so a failure names the fixture file and the
// case.
INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenContent, ::testing::ValuesIn(load_cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// Pictures are checked against a scratch directory of our own making, so the
// test does not depend on which pictures have been drawn yet.
TEST(Pictures, MissingNamedPicturesAndPortraitPartsAreWarnings) {
  ScratchAssets scratch;
  // Each of these is a link, and fs::remove takes away the link and not the folder behind it.
  // Without this step the writes below would go into the shipped pictures.
  for (const char* folder : {"LIHUI", "UI", "audio"}) fs::remove(scratch.dir() / folder);
  // Empty files will do, since the expectations turn on which names exist.
  write(scratch.dir() / "UI" / "chengjiu.png", "");
  write(scratch.dir() / "LIHUI" / "b_hair" / "b_hair (1).png", "");
  write(scratch.dir() / "LIHUI" / "b_hair" / "b_hair (42).png", "");
  write(scratch.dir() / "LIHUI" / "b_hair" / "notes.txt", "");
  const CheckReport r = check_content(scratch.dir());
  EXPECT_EQ(r.errors(), 0) << report_text(r, true);
  // Counts warnings alone, with file and record exactly equal, so an error with the same text does
  // not satisfy it.
  auto has = [&](const std::string& file, const std::string& record, const std::string& text) {
    return std::any_of(r.problems.begin(), r.problems.end(), [&](const Problem& p) {
      return p.severity == Severity::Warning && p.file == file && p.record == record && p.message.find(text) != std::string::npos;
    });
  };
  EXPECT_TRUE(has("assets", "UI/ending_icon_1.png", "missing"));
  // Whole folders still to be made are reported once, not file by file.
  EXPECT_TRUE(has("assets", "UI/LOCATION/", "folder is missing, so none of the 40"));
  EXPECT_FALSE(has("assets", "UI/LOCATION/likai.png", "missing"));
  EXPECT_TRUE(has("assets", "audio/", "folder is missing"));
  EXPECT_FALSE(has("assets", "UI/chengjiu.png", "missing"));
  // lihui.json lists b_hair (1) to (9): (1) exists, (2) does not, (42) is not listed.
  EXPECT_FALSE(has("lihui.json", "#32", "missing"));
  EXPECT_TRUE(has("lihui.json", "#33", "\"LIHUI/b_hair/b_hair (2).png\" is missing"));
  EXPECT_TRUE(has("lihui.json", "male hair", "\"LIHUI/b_hair/b_hair (42).png\" is not listed"));
  // A file in the picture folder that is not a picture is not reported as unlisted.
  EXPECT_FALSE(has("lihui.json", "male hair", "notes.txt"));
  EXPECT_TRUE(has("lihui.json", "female hair", "folder LIHUI/g_hair/ is missing, so none of its 19"));
  EXPECT_FALSE(has("lihui.json", "#73", "missing"));
}

// What the check says about a missing money record is what the game does.
TEST(MoneyRecord, TheMessageTellsWhatTheGameDoesWithoutOne) {
  ScratchAssets scratch;
  // Builds the same shape as a fixture case: "patch" maps a file name to a list of operations.
  // Json::array is spelled out so that the single operation stays inside a list, as JSON Patch
  // requires.
  apply_case(Json{{"patch", {{"attributes.json", Json::array({{{"op", "remove"}, {"path", "/money"}}})}}}},
             scratch.json_dir());
  const CheckReport r = check_content(scratch.dir());
  // An empty field picks the problem about the record as a whole and not one about a value inside
  // it.
  const auto problem = std::find_if(r.problems.begin(), r.problems.end(),
                                    [](const Problem& p) { return p.record == "money" && p.field.empty(); });
  // ASSERT and not EXPECT, because the lines below dereference the iterator and must not run when
  // nothing was found.
  ASSERT_NE(problem, r.problems.end()) << report_text(r);
  EXPECT_NE(problem->message.find("not limited at all (no cap, no floor)"), std::string::npos) << problem->message;
  EXPECT_NE(problem->message.find("call it \"money\""), std::string::npos) << problem->message;

  // A real game is set up over the same changed content, with a data directory of its own, so the
  // message is held against what the game does and not just against its wording.
  veltrano::engine::ScratchDir data_dir("money-record");
  veltrano::Game game(veltrano::GameOptions{scratch.dir(), data_dir.path(), 1});
  game.install_data_manager(std::make_unique<veltrano::DataManager>(game))->load_all_data();
  veltrano::Global& global = *game.install_global(std::make_unique<veltrano::Global>(game));
  global.initialize_from_config();
  // One amount far above zero and one far below it have to come back unchanged, which shows that
  // neither a cap nor a floor is applied.
  for (long long money : {5'000'000LL, -9'000'000LL}) {
    global.set_other_attr("money", money);
    EXPECT_EQ(global.other_int("money"), money);
  }
  // With the record gone, the label falls back to the attribute's key.
  EXPECT_EQ(veltrano::change_label(game, "money"), "money");
}

// Content no author writes on purpose: texts of megabytes and nesting far
// beyond what the game reads. Each is named, and checking it stays cheap.
TEST(HostileContent, HugeTextsHugeFilesAndDeepNestingAreErrors) {
  // Hides the fixture Case above within this test. arrange damages the scratch copy, and file and
  // message say which error must follow.
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> arrange;
    const char* file;
    const char* message;
  };
  const auto long_course_name = [](std::size_t bytes) {
    // Captures the size by value, because the returned function runs after long_course_name has
    // ended.
    return [bytes](const fs::path& json_dir) {
      Json courses = Json::parse(read(json_dir / "courses.json"));
      courses[0]["course_name"] = std::string(bytes, 'x');
      write(json_dir / "courses.json", courses.dump());
    };
  };
  // The two long names meet different limits. With one megabyte the file is still read and the
  // name itself is refused; with ten the whole file is refused for its size.
  const Case cases[] = {
      {"a course name of a megabyte", long_course_name(1u << 20), "courses.json", "longer than any text the game can show"},
      {"a course name of ten megabytes", long_course_name(10u << 20), "courses.json", "larger than the game reads"},
      {"a file nested 100 000 levels deep",
       [](const fs::path& json_dir) {
         // The brackets balance, so the depth is what the check has to object to. At 200 000 bytes
         // the file is well below the one with the megabyte name, which is still read, so the size
         // limit does not answer first.
         write(json_dir / "talents.json", std::string(100000, '[') + std::string(100000, ']'));
       },
       "talents.json", "nested deeper than 64 levels"},
  };
  for (const Case& c : cases) {
    // Adds the case's description to a failure inside this round of the loop.
    SCOPED_TRACE(c.what);
    // A new copy for each round, so the damage of one case cannot supply the error expected of the
    // next.
    ScratchAssets scratch;
    c.arrange(scratch.json_dir());
    const CheckReport r = check_content(scratch.dir());
    const bool found = std::any_of(r.problems.begin(), r.problems.end(), [&](const Problem& p) {
      return p.severity == Severity::Error && p.file == c.file && p.message.find(c.message) != std::string::npos;
    });
    EXPECT_TRUE(found) << report_text(r, true);
  }
}
