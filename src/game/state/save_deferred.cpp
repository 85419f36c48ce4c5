#include "game/state/save_deferred.h"

#include "game/core/game.h"

namespace veltrano {

DeferredSave::DeferredSave(Game& game, std::function<void()> write)
    : scheduler_(game.scheduler()), write_(std::move(write)) {
  check_ = scheduler_.each_frame([this] {
    if (!dirty_) return;
    dirty_ = false;  // cleared first: a request made while writing is a new one
    write_();
  });
}

DeferredSave::~DeferredSave() { scheduler_.remove_each_frame(check_); }

}  // namespace veltrano
