#include <QtTest>

#include "gui_test.h"
#include "mainwindow/form1.h"

class Form1Test : public QObject {
  Q_OBJECT
 private slots:
  void mainWindowIsNamedForm1() {
    Form1 window;
    QCOMPARE(window.objectName(), QString("Form1"));
  }
};

KVZ_GUI_TEST(Form1Test)
#include "form1_test.moc"
