#pragma once
// One table of the content catalogue. Games playing from the same content
// files read one parsed table together; a game that writes into its table
// (a test setting up the content it needs) first gets a copy of its own, so
// no other game sees the change.
//
// A table may also be read later: the catalogue keeps the file's text and
// parses it the first time the table is asked for, so that the start-up
// pays only for the tables it shows. A game reads its tables from one thread
// at a time; what games share goes through the content cache.
#include <functional>
#include <memory>

#include "engine/value.h"

namespace veltrano {

class CatalogueTable {
 public:
  // Gives the table at its first use. It never gives null: a file that
  // cannot be parsed gives what the table held before.
  using Reader = std::function<std::shared_ptr<const Value>()>;

  explicit CatalogueTable(Value table) { *this = std::move(table); }

  const Value& value() const {
    if (reader_) read_now();
    return *table_;
  }
  operator const Value&() const { return value(); }
  const Value* operator->() const { return &value(); }

  // Reads a table that other games may be reading too.
  void share(std::shared_ptr<const Value> table) {
    reader_ = nullptr;
    own_.reset();
    table_ = std::move(table);
  }
  // The table as it stands, read first if it waits to be.
  std::shared_ptr<const Value> shared() const {
    value();
    return table_;
  }
  // Reads the table at its first use instead of now.
  void share_later(Reader reader) { reader_ = std::move(reader); }
  // An empty table, once read, becomes what `fill` makes.
  void fill_when_empty(Value (*fill)()) {
    if (!reader_) {
      if (table_->empty()) *this = fill();
      return;
    }
    reader_ = [read = std::move(reader_), fill]() -> std::shared_ptr<const Value> {
      std::shared_ptr<const Value> table = read();
      return table->empty() ? std::make_shared<const Value>(fill()) : table;
    };
  }

  // This game's own table to write into: a copy of the shared one at the
  // first write.
  Value& edit() {
    value();
    if (!own_) keep_own(std::make_shared<Value>(*table_));
    return *own_;
  }
  CatalogueTable& operator=(Value table) {
    reader_ = nullptr;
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
  // Reading the table changes what it holds, not what it is: readers of a
  // const table may trigger it.
  void read_now() const {
    const Reader reader = std::move(reader_);
    reader_ = nullptr;
    own_.reset();
    table_ = reader();
  }

  mutable std::shared_ptr<const Value> table_;
  // The same table while it is this game's own, else null.
  mutable std::shared_ptr<Value> own_;
  // Set while the table waits to be read.
  mutable Reader reader_;
};

}  // namespace veltrano
