#pragma once
// A minimal signal: listeners connected in order, called in order. A listener
// may disconnect itself (or others) while the signal is being emitted.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace veltrano {

template <typename... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;
  using Connection = std::size_t;

  Connection connect(Slot slot) {
    // Most models' signals are never listened to without a window: their
    // listener list is made by the first connection.
    if (!slots_) slots_ = std::make_shared<std::vector<Entry>>();
    slots_->push_back({next_id_, std::move(slot)});
    return next_id_++;
  }
  // The entry goes at once: a long-lived signal (the game's redraw) would
  // otherwise copy every listener it ever had at each emission.
  void disconnect(Connection id) {
    if (slots_) std::erase_if(*slots_, [id](const Entry& entry) { return entry.id == id; });
  }
  void emit(Args... args) const {
    if (!slots_ || slots_->empty()) return;
    // Listeners connected while this runs wait for the next emission: ids
    // only grow, so they are those after the last one now.
    const Connection last = slots_->back().id;
    for (Connection done = 0;;) {
      // The entries stay in id order whoever disconnects: the next listener
      // is the first one after the one called last.
      const auto next = std::upper_bound(slots_->begin(), slots_->end(), done,
                                         [](Connection id, const Entry& e) { return id < e.id; });
      if (next == slots_->end() || next->id > last) return;
      done = next->id;
      // Called from a copy: the listener may disconnect itself.
      if (const Slot slot = next->slot) slot(args...);
    }
  }
  std::size_t size() const {
    if (!slots_) return 0;
    std::size_t n = 0;
    for (auto& e : *slots_) n += e.slot ? 1 : 0;
    return n;
  }

 private:
  struct Entry {
    Connection id;
    Slot slot;
  };
  std::shared_ptr<std::vector<Entry>> slots_;
  Connection next_id_ = 1;
};

}  // namespace veltrano
