// TEMPORARY: stands in for the result files until their branch is merged.
#include "result_files_stub_tmp.h"
namespace kvz {
void write_result_files(const EngineState&) {}
void remove_result_files() {}
}  // namespace kvz
