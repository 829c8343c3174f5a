#include <QtTest>

#include "form/form1.h"

class Form1Test : public QObject {
  Q_OBJECT
 private slots:
  void mainWindowIsNamedForm1() {
    Form1 window;
    QCOMPARE(window.objectName(), QString("Form1"));
  }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
