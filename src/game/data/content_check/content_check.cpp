/*
 * Tries to parse each .json file of the content directory and gathers what fails in a report,
 * whose problems can be counted by severity and printed one per line.
 */
#include "game/data/content_check/content_check.h"

#include <fstream>
#include <sstream>

#include "engine/value.h"

namespace veltrano::content {

int CheckReport::errors() const {
  int n = 0;
  for (auto& p : problems) n += p.severity == Severity::Error;
  return n;
}

int CheckReport::warnings() const {
  int n = 0;
  for (auto& p : problems) n += p.severity == Severity::Warning;
  return n;
}

// An empty record or field prints as "-", so the columns keep their places: "error a.json - -:
// message".
std::string format_problem(const Problem& p) {
  return std::string(p.severity == Severity::Error ? "error " : "warning ") + p.file + " " +
         (p.record.empty() ? "-" : p.record) + " " + (p.field.empty() ? "-" : p.field) + ": " + p.message;
}

CheckReport check_content(const std::filesystem::path& assets_dir) {
  CheckReport report;
  const auto dir = assets_dir / "DATA" / "json";
  std::error_code ec;
  // With ec given, a directory that cannot be opened yields an empty loop instead of an exception;
  // the check after the loop turns it into an error.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().filename().string();
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
      const Value parsed = Value::parse(text.str());
      // A file holding just null parses without error, so it needs its own test.
      if (parsed.is_null()) report.problems.push_back({Severity::Warning, name, "", "", "file holds null"});
    } catch (const nlohmann::json::parse_error& e) {
      report.problems.push_back({Severity::Error, name, "", "", std::string("JSON does not parse: ") + e.what()});
    }
  }
  if (ec) report.problems.push_back({Severity::Error, "DATA/json", "", "", "content directory cannot be read"});
  return report;
}

}  // namespace veltrano::content
