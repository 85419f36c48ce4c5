#pragma once
// Plain lines trace the flow; error lines mark failures. Lines go to every
// sink; tests attach a capture sink and read what was logged.
#include <fmt/printf.h>

#include <functional>
#include <string>
#include <vector>

namespace veltrano::engine {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  void info(const std::string& text) { write(LogLevel::Info, text); }
  void error(const std::string& text) { write(LogLevel::Error, text); }
  // printf-style texts of the rules ("数据文件不存在: %s").
  template <typename... Args>
  void infof(const char* format, const Args&... args) { info(fmt::sprintf(format, args...)); }
  template <typename... Args>
  void errorf(const char* format, const Args&... args) { error(fmt::sprintf(format, args...)); }

  void add_sink(Sink sink) { sinks_.push_back(std::move(sink)); }
  void clear_sinks() { sinks_.clear(); }
  int error_count() const { return errors_; }

 private:
  void write(LogLevel level, const std::string& text);
  std::vector<Sink> sinks_;
  int errors_ = 0;
};

// Keeps every line, for tests and for the sim's error count.
class LogCapture {
 public:
  explicit LogCapture(Log& log);
  const std::vector<LogLine>& lines() const { return *lines_; }
  std::vector<std::string> errors() const;
  bool contains(const std::string& text) const;
  bool has_error(const std::string& text) const;
  void clear() { lines_->clear(); }

 private:
  std::shared_ptr<std::vector<LogLine>> lines_ = std::make_shared<std::vector<LogLine>>();
};

// Writes lines to standard error ("ERROR: " before error lines).
Log::Sink stderr_sink(bool errors_only = false);

}  // namespace veltrano::engine
