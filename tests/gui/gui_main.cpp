// The one main of gui_tests: runs the test class registered by the file named on
// the command line, as QTEST_MAIN would run it alone.
#include <QApplication>
#include <QFileInfo>
#include <QtTest>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/form_windows.h"
#include "form/form_windows.h"
#include "gui_test.h"
#include "platform/window_owner.h"
#include "widgets/disabled_windows.h"

namespace gui_test {

namespace {
// Filled during static initialisation, so a function-local map.
std::map<std::string, Factory>& registry() {
  static std::map<std::string, Factory> tests;
  return tests;
}
}  // namespace

bool add(const char* source_file, Factory make) {
  const std::string name = QFileInfo(QString::fromUtf8(source_file)).completeBaseName().toStdString();
  return registry().emplace(name, make).second;
}

}  // namespace gui_test

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  ignore_input_to_disabled_windows(app);
  track_active_windows(app);
  hand_activation_to_enabled_windows(app);
  // As in the program: disabled windows ignore the user and pass their activation
  // on, and every main window a test builds gets the windows it opens.
  set_form_windows_installer(add_form_windows);
  const auto& tests = gui_test::registry();
  const auto found = argc > 1 ? tests.find(argv[1]) : tests.end();
  if (found == tests.end()) {
    std::fprintf(stderr, "usage: %s <test file name> [QTest options]\ntest files:\n", argv[0]);
    for (const auto& [name, make] : tests) std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
  }
  std::unique_ptr<QObject> test = found->second();
  // QTest sees the program name and the options after the file name.
  std::vector<char*> args{argv[0]};
  args.insert(args.end(), argv + 2, argv + argc);
  return QTest::qExec(test.get(), static_cast<int>(args.size()), args.data());
}
