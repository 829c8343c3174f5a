#pragma once

#include "engine_state.h"

namespace kvz {

// Zero-based position of a 1-based table subscript; outside 1..count the run
// ends with a fault naming the table, never an out-of-bounds read.
inline int checked_subscript(int index, int count, const char* table) {
  check_subscript(table, index, count);
  return index - 1;
}

}  // namespace kvz
