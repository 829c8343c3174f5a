/*
 * Checks Form1's unit captions under fake services: given seven unit systems,
 * change_caption_from_display_event turns labels and combo list items to matching units. A row
 * hidden by lowering the floor count from 2 to 1 keeps its item and typed text. Empty systems
 * leave captions as they were. change_label_u takes the U-value caption system from the main_area
 * tag.
 */
#include <QLabel>
#include <QtTest>

#include "form/form1.h"
#include "gui_test.h"
#include "platform/fake_services.h"
#include "form/unit_captions.h"
#include "widgets/combo_box.h"
#include "widgets/tag.h"

namespace unit_captions_test {

class UnitCaptionsTest : public QObject {
  Q_OBJECT
 private slots:
  void captions_and_lists_follow_the_unit_systems() {
    FakeServices fake;
    ScopedServices scope(fake);
    Form1 form;
    form.combo("Combo50")->set_list_index(2);  // two floor rows
    form.combo("Combo50")->set_list_index(1);  // the second one hidden, still there
    form.combo("Combo53")->set_list_index(2);
    form.combo("Combo19_1")->set_text("3.00");
    // Only the sixth system is SI, so the power caption below stays in kW while the others show
    // I-P units.
    change_caption_from_display_event(form, UnitSystem::ip, UnitSystem::ip, UnitSystem::ip, UnitSystem::ip, UnitSystem::ip, UnitSystem::si, UnitSystem::ip);
    QCOMPARE(form.label("Label12")->text(), QString("Inside  DB (F)"));
    QCOMPARE(form.label("Label24_7")->text(), QString("A (sq.ft.)"));
    QCOMPARE(form.label("Label21_25")->text(), QString("Power (kW) "));  // "Automatic" is a catalogue item
    QCOMPARE(form.combo("Combo19_0")->itemText(1), QString("12 (Upper Floor)"));
    QCOMPARE(form.combo("Combo19_1")->itemText(1), QString("6.7 (Upper Floor)"));  // not shown: kept
    QCOMPARE(form.combo("Combo19_1")->text(), QString("3.00"));
    QCOMPARE(form.combo("Combo53")->itemText(3), QString("cfm"));
    // The list's items are renamed, but its chosen index stays 2.
    QCOMPARE(form.combo("Combo53")->list_index(), 2);
    // An unknown system changes nothing it governs.
    change_caption_from_display_event(form, {}, {}, {}, {}, {}, {}, {});
    QCOMPARE(form.label("Label12")->text(), QString("Inside  DB (F)"));
    QCOMPARE(form.combo("Combo53")->itemText(3), QString("cfm"));

    // Only the eighth entry is IP, so both U captions turning to I-P show that change_label_u
    // reads that entry.
    set_tag(form.control("main_area"), "SI,SI,SI,SI,SI,SI,SI,IP,SI,SI,SI,SI,SI,SI");
    change_label_u(form);
    QCOMPARE(form.label("Label21_8")->text(), QString("U (Btu/(h.sq.ft.F))"));
    QCOMPARE(form.label("Label23_1")->text(), QString("U (Btu/(h.sq.ft.F))"));
  }
};

KVZ_GUI_TEST(UnitCaptionsTest)

}  // namespace unit_captions_test

#include "unit_captions_test.moc"
