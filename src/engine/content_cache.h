#pragma once
// Content files parsed once and lent, read-only, to every game of a process
// that plays many runs (the sim): the resource directory does not change
// while they play, so the first game to parse a file keeps it for the
// others. A game of its own (the window, the tests, which rewrite content
// files between reads) has a cache that keeps nothing, and every reader
// then parses its file afresh. Safe to share between threads.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/value.h"

namespace veltrano::engine {

class ContentCache {
 public:
  enum class Keeps { nothing, parsed_files };
  explicit ContentCache(Keeps keeps) : keeps_(keeps == Keeps::parsed_files) {}
  ContentCache(const ContentCache&) = delete;
  ContentCache& operator=(const ContentCache&) = delete;

  // The file as a game parsed it, or null when none has kept it.
  std::shared_ptr<const Value> find(const std::string& path) const;
  // Keeps a parsed file and hands it back; when another game kept the same
  // file first, that one comes back.
  std::shared_ptr<const Value> keep(const std::string& path, Value parsed);
  // Keeps a copy of a file the caller goes on using itself.
  void keep_copy(const std::string& path, const Value& parsed) {
    if (keeps_) keep(path, parsed);
  }

 private:
  const bool keeps_;
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const Value>, std::less<>> files_;
};

}  // namespace veltrano::engine
