/*
 * Builds the out-of-range subscript diagnostic and throws it as EngineFault.
 */
#include "engine_state.h"

namespace kvz {

void subscript_fault(const char* table, int index, int size) {
  throw EngineFault(std::string("subscript ") + std::to_string(index) + " outside " + table +
                    " 1.." + std::to_string(size));
}

}  // namespace kvz
