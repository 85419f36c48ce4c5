/*
 * Stores and looks up parsed files by path under one mutex. With keeping off, find gives null and
 * keep merely wraps the value, both without locking.
 */
#include "engine/content_cache.h"

namespace veltrano::engine {

std::shared_ptr<const Value> ContentCache::find(const std::string& path) const {
  if (!keeps_) return nullptr;
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto it = files_.find(path);
  return it == files_.end() ? nullptr : it->second;
}

std::shared_ptr<const Value> ContentCache::keep(const std::string& path, Value parsed) {
  // Allocated before the lock, so other threads don't wait for it.
  auto kept = std::make_shared<const Value>(std::move(parsed));
  if (!keeps_) return kept;
  const std::lock_guard<std::mutex> lock(mutex_);
  return files_.try_emplace(path, std::move(kept)).first->second;
}

}  // namespace veltrano::engine
