#pragma once
// One table of the content catalogue. Games playing from the same content
// files read one parsed table together; a game that writes into its table
// (a test setting up the content it needs) first gets a copy of its own, so
// no other game sees the change.
#include <memory>

#include "engine/value.h"

namespace veltrano {

class CatalogueTable {
 public:
  explicit CatalogueTable(Value table) { *this = std::move(table); }

  const Value& value() const { return *table_; }
  operator const Value&() const { return *table_; }
  const Value* operator->() const { return table_.get(); }

  // Reads a table that other games may be reading too.
  void share(std::shared_ptr<const Value> table) {
    own_.reset();
    table_ = std::move(table);
  }

  // This game's own table to write into: a copy of the shared one at the
  // first write.
  Value& edit() {
    if (!own_) keep_own(std::make_shared<Value>(*table_));
    return *own_;
  }
  CatalogueTable& operator=(Value table) {
    if (own_)
      *own_ = std::move(table);
    else
      keep_own(std::make_shared<Value>(std::move(table)));
    return *this;
  }

 private:
  void keep_own(std::shared_ptr<Value> own) {
    table_ = own;
    own_ = std::move(own);
  }

  std::shared_ptr<const Value> table_;
  // The same table while it is this game's own, else null.
  std::shared_ptr<Value> own_;
};

}  // namespace veltrano
