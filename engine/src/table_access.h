#pragma once

#include <cstddef>
#include <string_view>

#include "engine_state.h"

namespace kvz {

// Zero-based position of a 1-based table subscript; outside 1..count the run
// ends with a fault naming the table, never an out-of-bounds read.
inline int checked_subscript(int index, int count, const char* table) {
  check_subscript(table, index, count);
  return index - 1;
}

// Equality of two short codes, compared in line (the table routines compare
// codes for every hour of every month).
constexpr bool same_code(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace kvz
