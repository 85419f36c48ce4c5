/*
 * Passes each logged line to the sinks in the order they were added, counting errors even when no
 * sink listens. A capture is one such sink, filling a list that its queries search later. Nothing
 * is replayed, so a capture misses lines logged before it.
 */
#include "engine/log.h"

#include <cstdio>
#include <memory>

namespace veltrano::engine {

void Log::write(LogLevel level, const std::string& text) {
  if (level == LogLevel::Error) ++errors_;
  const LogLine line{level, text};
  for (auto& sink : sinks_) sink(line);
}

LogCapture::LogCapture(Log& log) {
  // The sink shares ownership of the list rather than holding this, so it may outlive the capture.
  auto lines = lines_;
  log.add_sink([lines](const LogLine& line) { lines->push_back(line); });
}

std::vector<std::string> LogCapture::errors() const {
  std::vector<std::string> out;
  for (auto& l : *lines_)
    if (l.level == LogLevel::Error) out.push_back(l.text);
  return out;
}

bool LogCapture::contains(const std::string& text) const {
  for (auto& l : *lines_)
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

bool LogCapture::has_error(const std::string& text) const {
  for (auto& l : *lines_)
    if (l.level == LogLevel::Error && l.text.find(text) != std::string::npos) return true;
  return false;
}

Log::Sink stderr_sink(bool errors_only) {
  return [errors_only](const LogLine& line) {
    if (line.level == LogLevel::Error)
      std::fprintf(stderr, "ERROR: %s\n", line.text.c_str());
    else if (!errors_only)
      std::fprintf(stderr, "%s\n", line.text.c_str());
  };
}

}  // namespace veltrano::engine
