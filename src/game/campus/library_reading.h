#pragma once
// The library lends one book at a time: drawn when first needed in a week,
// kept until it is read, replaced by a fresh draw after each read, and
// dropped when the week resets. Three reads a week at most.
#include "engine/value.h"

#include <array>
#include <string_view>

namespace veltrano {

class CampusContext;

struct LibraryBook {
  std::string_view name;
  std::string_view attr;  // Chinese name of the attribute it trains
};

class LibraryReading {
 public:
  static constexpr int READS_PER_WEEK = 3;
  static const std::array<LibraryBook, 39> BOOKS;

  explicit LibraryReading(CampusContext& ctx) : ctx_(ctx) {}

  void handle_read_book_event();
  // Draws one of the books with equal chance into the week's flags.
  Value generate_new_book();
  void confirm_read_book(const Value& book_data);

 private:
  CampusContext& ctx_;
};

}  // namespace veltrano
