#include "run.h"

#include <cstdio>

namespace kvz {

int MAIN() {
  std::FILE* f = std::fopen("kvz-err.txt", "w");
  if (!f) return 2;
  std::fputs(" 100\n", f);
  std::fclose(f);
  return 0;
}

}  // namespace kvz
