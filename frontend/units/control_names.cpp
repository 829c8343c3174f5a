/*
 * Each vector holds, in list order, pointers to the ctl name arrays that the header's two lists
 * declare.
 */
#include "units/control_names.h"

namespace ctl {

#define KVZ_LISTED(identifier, name) identifier,

std::vector<const char*> single_control_names() { return {KVZ_SINGLE_CONTROLS(KVZ_LISTED)}; }
std::vector<const char*> row_array_names() { return {KVZ_ROW_ARRAYS(KVZ_LISTED)}; }

#undef KVZ_LISTED

}  // namespace ctl
