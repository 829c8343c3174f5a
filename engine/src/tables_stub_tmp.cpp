// TEMPORARY stand-ins for the table routines until their branch is merged.
#include "tables_stub_tmp.h"

namespace kvz {
float OCLTD(int, float, float, float) { return 1.0f; }
float GCLTD(int, float, float) { return 1.0f; }
float WCLTD(char, std::string_view, int, float, float, float, float, int) { return 1.0f; }
float RCLTD(int, int, float, float, float, float, int, float) { return 1.0f; }
float WSHG1(float, int, std::string_view) { return 1.0f; }
float WSHG2(int, std::string_view) { return 1.0f; }
float CLF1(char, std::string_view, int) { return 1.0f; }
float CLF2(std::string_view, int) { return 1.0f; }
float UNSHAD(int, int, std::string_view, float, const Array1<float, kShadingValues>&) { return 0.5f; }
}  // namespace kvz
