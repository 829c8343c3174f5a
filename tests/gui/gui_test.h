#pragma once

// Registers a window test class with the one program that holds them all
// (gui_tests). `gui_tests <file>` runs the class of <file>_test.cpp's base name
// in its own process; the rest of the command line goes to QTest.
// In a test file, KVZ_GUI_TEST(ClassName) takes the place of QTEST_MAIN(ClassName).

#include <QObject>
#include <memory>

namespace gui_test {

using Factory = std::unique_ptr<QObject> (*)();
bool add(const char* source_file, Factory make);

}  // namespace gui_test

#define KVZ_GUI_TEST(TestClass)                                                          \
  namespace {                                                                            \
  const bool kvz_gui_test_registered_##TestClass = gui_test::add(                       \
      __FILE__, []() -> std::unique_ptr<QObject> { return std::make_unique<TestClass>(); }); \
  }
