#pragma once
// The content validator: checks every content file present under an assets
// directory, file by file and across files, each problem naming file, record
// and field. Errors break a rule of the game or a reader; warnings point at
// content that works but plays badly or shows a fallback.
#include <filesystem>
#include <string>
#include <vector>

namespace veltrano::content {

enum class Severity { Error, Warning };

struct Problem {
  Severity severity;
  std::string file, record, field, message;
};

struct CheckReport {
  std::vector<Problem> problems;
  int errors() const;
  int warnings() const;
};

// assets_dir is the resource directory (holding DATA/json, LIHUI, UI, audio).
CheckReport check_content(const std::filesystem::path& assets_dir);
// One line per problem: "error|warning FILE RECORD FIELD: message"; an empty
// record or field is written "-".
std::string format_problem(const Problem& p);

}  // namespace veltrano::content
