#pragma once
// A record of the run's state that notes when it may have changed, so that
// a save can skip an unchanged one without comparing it with what it wrote
// last time. Reading goes through const access and never counts; every way
// to write (edit(), the non-const operator[], an assignment, the mutators
// below) counts as a change, whether or not it changes anything. A
// reference from edit() must not be kept across a save: what it writes
// afterwards is not noticed.
#include "engine/json_text.h"
#include "engine/value.h"

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string_view>
#include <utility>

namespace veltrano {

class TrackedValue {
 public:
  TrackedValue() = default;
  TrackedValue(Value value) : value_(std::move(value)) {}  // NOLINT: stands in for a Value
  TrackedValue(const TrackedValue&) = default;
  TrackedValue& operator=(const TrackedValue& other) {
    edit() = other.value_;
    return *this;
  }
  TrackedValue& operator=(Value value) {
    edit() = std::move(value);
    return *this;
  }

  // --- reading ----------------------------------------------------------------
  const Value& get() const { return value_; }
  operator const Value&() const { return value_; }  // NOLINT: reads like the Value it holds
  const Value& operator*() const { return value_; }
  const Value* operator->() const { return &value_; }
  template <typename Key>
  const Value& operator[](const Key& key) const {
    return value_[key];
  }
  bool is_object() const { return value_.is_object(); }
  bool is_array() const { return value_.is_array(); }
  bool is_null() const { return value_.is_null(); }
  bool empty() const { return value_.empty(); }
  std::size_t size() const { return value_.size(); }
  template <typename Key>
  bool contains(const Key& key) const {
    return value_.contains(key);
  }
  Value::const_iterator begin() const { return value_.begin(); }
  Value::const_iterator end() const { return value_.end(); }
  auto items() const { return value_.items(); }
  template <typename... Args>
  auto value(Args&&... args) const {
    return value_.value(std::forward<Args>(args)...);
  }
  friend bool operator==(const TrackedValue& a, const TrackedValue& b) { return a.value_ == b.value_; }
  friend bool operator==(const TrackedValue& a, const Value& b) { return a.value_ == b; }
  friend std::ostream& operator<<(std::ostream& out, const TrackedValue& v) { return out << v.value_; }

  // --- writing ----------------------------------------------------------------
  Value& edit() {
    changed_ = true;
    return value_;
  }
  // Like Value's, it adds a null member for a key the object lacks.
  template <typename Key>
  Value& operator[](const Key& key) {
    return edit()[key];
  }
  void push_back(Value element) { edit().push_back(std::move(element)); }
  void push_back(std::initializer_list<nlohmann::detail::json_ref<Value>> element) {
    edit().push_back(Value(element));
  }
  template <typename Key>
  auto erase(const Key& key) {
    return edit().erase(key);
  }

  // A number no earlier state of this record has had, nor any other text
  // kept by the game (engine::new_text_revision): equal revisions mean an
  // unchanged record. Taken only when asked, so that the many writes
  // between two saves cost no more than marking the record.
  std::uint64_t revision() const {
    if (changed_) {
      revision_ = engine::new_text_revision();
      changed_ = false;
    }
    return revision_;
  }

 private:
  Value value_;
  mutable std::uint64_t revision_ = engine::new_text_revision();
  mutable bool changed_ = false;
};

// Makes a Value of a TrackedValue when the library's own converting
// constructor is chosen over the conversion to const Value& (Value v{field},
// a member of Value{{"key", field}}): a copy of the value it holds, never a
// list of its elements.
inline void to_json(Value& out, const TrackedValue& field) { out = field.get(); }

}  // namespace veltrano
