/*
 * Exercises the summary window view_text on a ResultFixture. init copies a run's result files into
 * a fresh program folder and builds the main window. Each test opens the window through
 * show_summary, and cleanup deletes any window still left before the fixture is torn down. The
 * tests check the values and captions filled from the run and the form, the messages for missing
 * or short result files, and that the main window is disabled while the summary is open. They also
 * check row highlighting under the pointer and focus, the outlines, closing by Escape, and the
 * remembered placement.
 */
#include <QtTest>

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

#include "gui_test.h"
#include "result_test_support.h"
#include "results/result_colours.h"
#include "results/view_text.h"
#include "app/toolbar_commands.h"
#include "results/view_ai.h"
#include "results/view_graph.h"
#include "widgets/screen_place.h"

namespace summary_window_test {

class SummaryWindowTest : public QObject {
  Q_OBJECT
  ResultFixture fx;

  view_text* open() { return open_result_window<view_text>(show_summary, *fx.form); }
  static void escape(QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }

 private slots:
  void init() { fx.start(); }
  void cleanup() {
    // Deleted before fx.stop resets the form the window was opened on.
    if (view_text* w = view_text::instance()) delete w;
    fx.stop();
  }

  void fillsRowsFromTheRunAndTheForm() {
    // With this unit mix, the load caption reads W and the floor area shows in sq.m.
    fx.set_units("IP,IP,IP,IP,IP,IP,IP,IP,SI,IP,SI,SI,SI,SI");
    fx.set_text("Text1", "120.00");
    fx.form->text_box("Text1")->setProperty("Tag", "1,0,area,IP,11.148");  // as kept in m2
    fx.set_text("Combo56", "Office");
    view_text* w = open();
    QVERIFY(w);
    QCOMPARE(w->value_box(0)->text(), QString("17,783"));   // 60671 Btu/h in W
    QCOMPARE(w->caption_box(0)->text(), QString("  Total Cooling Load (W)"));
    QCOMPARE(w->value_box(2)->text(), QString("14"));
    // The zone file Room3.zon appears lowercased.
    QCOMPARE(w->value_box(11)->text(), QString("room3.zon"));
    QCOMPARE(w->value_box(12)->text(), QString("Office"));
    QCOMPARE(w->value_box(40)->text(), QString("11.15"));   // 120 sq.ft. in sq.m.
    QCOMPARE(w->findChild<QPushButton*>("Command5")->text(), QString("Load Component in Watt"));
    // The form is disabled while the summary is open. Closing the window enables it again and
    // clears the instance.
    QVERIFY(!fx.form->isEnabled());
    QVERIFY(!QFile::exists(fx.path() + "/project/Room3.zon"));   // nothing left behind
    w->close();
    QVERIFY(fx.form->isEnabled());
    QVERIFY(!view_text::instance());
  }

  // With temp.out gone, the message is recorded, the form stays enabled, box 0 is blank and the
  // caption falls back to Btu/h.
  void missingTempFileShowsTheMessageAndLeavesTheFormUsable() {
    QFile::remove(fx.system() + "/temp.out");
    view_text* w = open();
    QVERIFY(w);
    QCOMPARE(fx.fake.last_message(), QString("KVZ-LD1 cannot find a Summary of Calculation file.\rPlease try "
                                             "to run again. If problem still persist, please contact Aj-Vex"));
    QVERIFY(fx.form->isEnabled());
    QCOMPARE(w->value_box(0)->text(), QString(" "));
    QCOMPARE(w->caption_box(0)->text(), QString("  Total Cooling Load (Btu/h)"));
    // Disabling the form by hand shows that closing the window enables it here too.
    fx.form->setEnabled(false);
    w->close();
    QVERIFY(fx.form->isEnabled());
  }

  void shortSummaryFileFillsWhatItCanAndSaysSo() {
    QFile f(fx.system() + "/viewtxt.out");
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A summary file of only two lines: box 2 stays blank, box 0 is still filled, and exactly one
    // message is recorded.
    f.write(" 900\n 0.8\n");
    f.close();
    view_text* w = open();
    QVERIFY(w);
    QCOMPARE(fx.fake.messages.size(), size_t(1));
    QCOMPARE(w->value_box(2)->text(), QString(" "));
    QVERIFY(!w->value_box(0)->text().trimmed().isEmpty());
  }

  void toolbarButtonsOpenTheResultWindows() {
    install_toolbar_commands(*fx.form);
    // Each toolbar button must open its own result window without any message, and closing all
    // three must leave the form enabled.
    fx.form->button_click(tb_summary);
    QVERIFY(view_text::instance());
    view_text::instance()->close();
    fx.form->button_click(tb_graph);
    QVERIFY(view_Graph::instance());
    view_Graph::instance()->close();
    fx.form->button_click(tb_ai);
    QVERIFY(view_AI::instance());
    view_AI::instance()->close();
    QVERIFY(fx.form->isEnabled());
    QVERIFY(fx.fake.messages.empty());
  }

  void withoutResultFilesNothingOpens() {
    // Without g.out, no summary window is created.
    QFile::remove(fx.system() + "/g.out");
    show_summary(*fx.form);
    QVERIFY(!view_text::instance());
  }

  void pointerAndFocusHighlightOneRow() {
    view_text* w = open();
    struct Case { const char* box; int row; };
    // Hovering each listed box must light exactly one of the 44 rows, caption and value both. For
    // example, Text26 lights row 13.
    for (const Case c : {Case{"Text26", 13}, Case{"Text14", 25}, Case{"Text21", 18}, Case{"Text36", 34},
                         Case{"Text45", 43}}) {
      hover(w->findChild<QWidget*>(c.box));
      for (int i = 0; i < 44; ++i) {
        const bool lit = i == c.row;
        QCOMPARE(back_colour(w->caption_box(i)), lit ? highlight_colour : label_colour);
        QCOMPARE(back_colour(w->value_box(i)), lit ? highlight_colour : value_colour);
      }
    }
    // Hovering value box 29 also lights Text42.
    hover(w->value_box(29));
    QCOMPARE(back_colour(w->findChild<QWidget*>("Text42")), highlight_colour);
    // Row numbers outside 0 to 43 are accepted, and they leave row 0 in its normal colour.
    w->change_color_caption(44);
    w->change_color_caption(-1);
    QCOMPARE(back_colour(w->caption_box(0)), label_colour);

    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* option1 = w->findChild<QRadioButton*>("Option1");
    // Focus given to a value box moves on to Option1 and lights no row. A later click on Command7
    // keeps the focus on Option1 and leaves the hovered row 7 lit.
    w->value_box(5)->setFocus();
    QVERIFY(option1->hasFocus());
    QCOMPARE(back_colour(w->value_box(5)), value_colour);   // the focus moved on
    QCOMPARE(back_colour(w->caption_box(5)), label_colour);
    hover(w->caption_box(7));
    QTest::mouseClick(w->findChild<QPushButton*>("Command7"), Qt::LeftButton);
    QVERIFY(option1->hasFocus());
    QCOMPARE(back_colour(w->caption_box(7)), highlight_colour);
  }

  // Five outlines set the table and its groups apart: each holds the boxes of its own
  // group only, its lines show on screen, and the pointer still reaches the rows.
  void outlinesFrameTheTableAndItsGroups() {
    view_text* w = open();
    struct Group { int first, last; };
    // Shape1 frames all 44 rows; Shape2 to Shape5 frame rows 0-12, 13-28, 29-33 and 34-43.
    const Group groups[5] = {{0, 43}, {0, 12}, {13, 28}, {29, 33}, {34, 43}};
    for (int k = 0; k < 5; ++k) {
      const QString name = "Shape" + QString::number(k + 1);
      auto* outline = w->findChild<QFrame*>(name);
      QVERIFY2(outline && outline->isVisible(), qPrintable(name));
      for (int i = 0; i < 44; ++i) {
        const bool inside = i >= groups[k].first && i <= groups[k].last;
        QCOMPARE(outline->geometry().contains(w->caption_box(i)->geometry()), inside);
        QCOMPARE(outline->geometry().contains(w->value_box(i)->geometry()), inside);
      }
    }
    const QImage screen = w->grab().toImage();
    // The table's left edge, the lines between the columns, column 3's split, the bottom.
    for (const QPoint at : {QPoint(4, 200), QPoint(255, 300), QPoint(487, 300), QPoint(600, 152),
                            QPoint(300, 417)})
      QCOMPARE(screen.pixelColor(at), QColor(Qt::black));
    // At x 2, just left of the black edge at x 4, the background is grey.
    QCOMPARE(screen.pixelColor(QPoint(2, 200)), QColor(0xC0, 0xC0, 0xC0));
    // childAt at a value box's centre must find the box itself, so the outlines do not catch the
    // pointer.
    for (int i : {0, 20, 33, 43})
      QCOMPARE(w->childAt(w->value_box(i)->geometry().center()), static_cast<QWidget*>(w->value_box(i)));
  }

  void escapeClosesFromAnyControl() {
    // The empty name stands for the window itself.
    for (const char* name : {"Option1", "Command3", "Text26", "Text100_3", ""}) {
      view_text* w = open();
      QWidget* target = *name ? w->findChild<QWidget*>(name) : w;
      QVERIFY2(target, name);
      // A plain key must not close the window, but Escape must close it from any of these
      // controls.
      QTest::keyClick(target, Qt::Key_A);
      QVERIFY(view_text::instance());
      escape(target);
      QVERIFY2(!view_text::instance() || !view_text::instance()->isVisible(), name);
      // Deletes the window queued for deletion, so the next open builds a fresh one.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(fx.form->isEnabled());
    }
  }

  void placementIsRememberedUntilTheProgramEnds() {
    view_text* w = open();
    const QRect screen = screen_rect();
    // The first open centres the design size on the screen.
    QCOMPARE(w->pos(), centred_on(w->design_size(), screen).topLeft());
    w->move(40, 60);
    w->resize(500, 300);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = open();
    QCOMPARE(w->pos(), QPoint(40, 60));
    QCOMPARE(w->size(), QSize(500, 300));
    // Closing while minimized is expected to store mode 1 and a left edge of 600.
    w->showMinimized();
    w->close();
    QCOMPARE(result_windows_state().text_window_pos.mode, 1);
    QCOMPARE(result_windows_state().text_window_pos.left, 600.0f);
  }
};

KVZ_GUI_TEST(SummaryWindowTest)

}  // namespace summary_window_test

#include "summary_window_test.moc"
