#include <QtTest>

#include "form/form1.h"
#include "gui_test.h"
#include "form/form1_host.h"
#include "units/control_names.h"
#include "units/row_groups.h"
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

  // Every name the zone file, the engine input, the run checks and the row groups
  // reach the window by is one of its controls; a hook for a name that no control
  // bears stops the caller.
  void namedControlsExistAndStrangersGetNoHooks() {
    Form1 window;
    Form1Host host(window);
    for (const char* name : ctl::single_control_names()) QVERIFY2(window.control(name), name);
    for (const char* name : ctl::row_array_names()) QVERIFY2(host.row_array(name).element(0), name);
    for (const rows::RowGroupDef& g : rows::row_groups()) {
      QVERIFY(window.frame(g.frame));
      QVERIFY(window.combo(g.count_combo));
      QCOMPARE(window.combo(g.count_combo)->count(), g.max_count + 1);
      for (const QString& array : QStringList{g.label_array, g.reference_array, g.clear_reference} + g.creation_order)
        QVERIFY2(host.row_array(array).element(0), qPrintable(array));
    }
    QVERIFY_THROWS_EXCEPTION(std::logic_error, window.hooks("Combo99"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, window.hooks("Combo6_0"));  // an element, not its array
  }
};

KVZ_GUI_TEST(Form1Test)

}  // namespace form1_test

#include "form1_test.moc"
