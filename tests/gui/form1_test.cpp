#include <QtTest>

#include "form/form1.h"
#include "gui_test.h"
#include "form/form1_host.h"
#include "widgets/combo_box.h"

namespace form1_test {

class Form1Test : public QObject {
  Q_OBJECT
 private slots:
  void mainWindowIsNamedForm1() {
    Form1 window;
    QCOMPARE(window.objectName(), QString("Form1"));
  }

  // The fan-coil power follows what Combo37 shows and the stored fan heat.
  void fanCoilPowerFollowsTheFanMotor() {
    Form1 window;
    QVERIFY(!window.find_fcu_Power().isValid());
    ComboBox* fan = window.combo("Combo37");
    fan->set_list_index(2);
    QCOMPARE(window.find_fcu_Power(), QVariant(QString("580")));
    main_window_state(window).fan_motor_heat = 1500;
    fan->set_list_index(fan->count() - 1);
    QCOMPARE(window.find_fcu_Power(), QVariant(1500 * 1000 / 0.2931));
  }
};

KVZ_GUI_TEST(Form1Test)

}  // namespace form1_test

#include "form1_test.moc"
