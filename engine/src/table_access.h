#pragma once

#include <string>

#include "engine_errors.h"

namespace kvz {

// Zero-based position of a 1-based table subscript; outside 1..count the run
// ends with a fault naming the table, never an out-of-bounds read.
inline int checked_subscript(int index, int count, const char* table) {
  if (index < 1 || index > count)
    throw EngineFault(std::string("subscript out of range: ") + table + " index " +
                      std::to_string(index));
  return index - 1;
}

}  // namespace kvz
