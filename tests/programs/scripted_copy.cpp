// The program's own start, with scripted services in place of the real ones:
// every message box takes its default button, and the messages are printed on
// standard output when the program ends. Lets a test start a second copy of the
// program and see what it says without a person to answer it.
#include <cstdio>

#include "app/program_main.h"
#include "platform/fake_services.h"

int main(int argc, char** argv) {
  FakeServices scripted;
  const ScopedServices scope(scripted);
  const int code = run_program(argc, argv);
  for (const FakeServices::Message& m : scripted.messages) std::printf("%s\n", m.text.toLocal8Bit().constData());
  return code;
}
