#include "engine_state.h"

namespace kvz {

void check_subscript(const char* table, int index, int size) {
  if (index < 1 || index > size) {
    throw EngineFault(std::string("subscript ") + std::to_string(index) + " outside " + table +
                      " 1.." + std::to_string(size));
  }
}

std::size_t HourlyLoads::offset(int hour, int item, int month) {
  check_subscript("load table hour", hour, kHours);
  check_subscript("load table item", item, kLoadItems);
  check_subscript("load table month", month, kMonths);
  return static_cast<std::size_t>(((month - 1) * kLoadItems + (item - 1)) * kHours + (hour - 1));
}

}  // namespace kvz
