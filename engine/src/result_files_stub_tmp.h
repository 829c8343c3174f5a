#pragma once
// TEMPORARY: stands in for the result files until their branch is merged.
#include "engine_state.h"
namespace kvz {
void write_result_files(const EngineState& state);
void remove_result_files();
}  // namespace kvz
