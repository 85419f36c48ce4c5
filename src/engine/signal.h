#pragma once
// A minimal signal: listeners connected in order, called in order. A listener
// may disconnect itself (or others) while the signal is being emitted.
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
    // Iterate over a snapshot so connecting during emission is safe.
    auto snapshot = *slots_;
    for (auto& entry : snapshot) {
      if (!entry.slot) continue;
      if (!still_connected(entry.id)) continue;
      entry.slot(args...);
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
  bool still_connected(Connection id) const {
    for (auto& e : *slots_)
      if (e.id == id) return static_cast<bool>(e.slot);
    return false;
  }
  std::shared_ptr<std::vector<Entry>> slots_;
  Connection next_id_ = 1;
};

}  // namespace veltrano
