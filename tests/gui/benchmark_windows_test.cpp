/*
 * Qt Test cases for the benchmark grid window (view_AI), the category list window (view_CAT) and
 * the guideline windows, each run against a fresh ResultFixture that supplies the main form, a
 * system folder of result files and a fake that records messages. Every test opens the grid
 * through open(); cleanup closes what is left and stops the fixture, so no window or deferred
 * deletion leaks into the next test. Grid cells are addressed by one flat index with 14 cells per
 * row, so row r starts at 14 * (r - 1). result_windows_state() is read to check the selected
 * category and whether the category window is open.
 */
#include <QtTest>

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include "gui_test.h"
#include "result_test_support.h"
#include "results/guideline_windows.h"
#include "results/result_colours.h"
#include "results/view_ai.h"
#include "results/view_cat.h"

namespace benchmark_windows_test {

class BenchmarkWindowsTest : public QObject {
  Q_OBJECT
  ResultFixture fx;

  // Opens the benchmark window over the fixture's form through open_result_window, the same route
  // the main form uses, and returns it; tests that expect a window check it for null first.
  view_AI* open() { return open_result_window<view_AI>(show_benchmark, *fx.form); }
  // Delivers pending DeferredDelete events, so a window that was closed and scheduled for deletion
  // is destroyed before instance() or a QPointer is read.
  static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

 private slots:
  void init() { fx.start(); }
  // Guideline windows are closed before the benchmark window because, while one is open, the
  // benchmark and category windows ignore a close request; the reverse order would leave them
  // open.
  void cleanup() {
    for (Guideline g : {Guideline::persons, Guideline::lighting, Guideline::plug})
      if (GuidelineWindow* w = GuidelineWindow::instance(g)) w->close();
    if (view_AI* w = view_AI::instance()) w->close();
    flush();
    fx.stop();
  }

  void gridShowsTheGroupsWithTheZoneInBold() {
    view_AI* w = open();
    QVERIFY(w);
    // Cell 0 is row 1's first column and cell 13 its last; cell 2 is the third column.
    QCOMPARE(w->cell(0)->text(), QString("1 ( 4)"));
    QCOMPARE(w->cell(13)->text(), QString("30,000"));
    QCOMPARE(w->cell(2)->text(), QString("0.01"));
    // The zone's group sits in row 6, so cells 70 to 83 must be bold while row 1's cells 0 to 13
    // are not.
    const int zone_row = 6;
    for (int j = 0; j < 14; ++j) {
      QVERIFY(w->cell(j + 14 * (zone_row - 1))->font().bold());
      QVERIFY(!w->cell(j)->font().bold());
    }
    // Opening the grid disables the main form until the grid closes again.
    QVERIFY(!fx.form->isEnabled());
    QCOMPARE(w->findChild<QPushButton*>("Command3_4")->text(), QString("Recommended Standard A/C Size BTUH"));
    w->close();
    QVERIFY(fx.form->isEnabled());
  }

  void missingTempFileLeavesAnEmptyGridAndTheFormUsable() {
    // Without temp.out the window still opens, shows one message, leaves the grid blank and does
    // not disable the form.
    QFile::remove(fx.system() + "/temp.out");
    view_AI* w = open();
    QCOMPARE(fx.fake.messages.size(), size_t(1));
    QVERIFY(w->cell(0)->text().isEmpty());
    QVERIFY(fx.form->isEnabled());
  }

  void emptyComparisonFilesGiveAnEmptyGridAndAMessage() {
    // Opening each file write-only creates it empty; the QFile closes it when it goes out of scope
    // at the end of each pass.
    for (const char* f : {"/kvz-ld1.ai3", "/kvz-ld1.ai4"}) {
      QFile file(fx.system() + f);
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    view_AI* w = open();
    QVERIFY(w);
    QCOMPARE(fx.fake.messages.size(), size_t(1));
    QVERIFY(w->cell(0)->text().isEmpty());
  }

  void pointerHighlightsOneRowAndFocusSelectsIt() {
    view_AI* w = open();
    // Only the last hovered row stays highlighted: cell 56 + 9 = 65 lies in row 5, so the earlier
    // hover on row 2 is cleared.
    hover(w->cell(14 + 3));
    hover(w->cell(56 + 9));
    for (int i = 0; i < 126; ++i) {
      const int row = i / 14 + 1, line = i % 14;
      const QColor expected = row == 5 ? highlight_colour : (line == 0 || line == 7 ? label_colour : value_colour);
      QCOMPARE(back_colour(w->cell(i)), expected);
    }
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Cell 43 lies in row 4, so focusing it selects category 4 and passes focus to Option1; a
    // later hover on row 1 leaves that selection unchanged.
    w->cell(14 * 3 + 1)->setFocus();
    QCOMPARE(result_windows_state().selected_category, 4);
    QVERIFY(w->findChild<QRadioButton*>("Option1")->hasFocus());
    hover(w->cell(0));
    QCOMPARE(result_windows_state().selected_category, 4);
  }

  void clickingARowListsItsCategoriesBesideTheWindow() {
    view_AI* w = open();
    // Moving the grid to x = 400 leaves room for the category window, whose right edge is then
    // expected to meet the grid's left edge.
    w->move(400, w->y());   // room on its left
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // 14 * 5 + 2 = 72 is the third cell of row 6.
    QTest::mouseClick(w->cell(14 * 5 + 2), Qt::LeftButton);   // row 6, the zone's group
    view_CAT* cat = view_CAT::instance();
    QVERIFY(cat);
    QVERIFY(result_windows_state().cat_is_open);
    QCOMPARE(cat->group_box()->text(), QString("6"));
    QStringList names;
    for (int i = 0; i < cat->list()->count(); ++i) names << cat->list()->item(i)->text();
    QVERIFY(names.contains("User"));
    QCOMPARE(cat->frameGeometry().right() + 1, w->frameGeometry().left());
    QVERIFY(w->isEnabled());

    // Cell 16 lies in row 2; the flush removes any window the click scheduled for deletion before
    // view_CAT::instance() is read again.
    QTest::mouseClick(w->cell(14 * 1 + 2), Qt::LeftButton);   // row 2
    flush();
    cat = view_CAT::instance();
    QVERIFY(cat);
    QCOMPARE(cat->group_box()->text(), QString("2"));
    QVERIFY(!cat->list()->findItems("User", Qt::MatchExactly).size());

    // Escape on Option1 closes the grid and the category window together, clears cat_is_open and
    // enables the main form again.
    QTest::keyClick(w->findChild<QRadioButton*>("Option1"), Qt::Key_Escape);
    QVERIFY(!view_AI::instance());
    QVERIFY(!view_CAT::instance());
    QVERIFY(!result_windows_state().cat_is_open);
    QCOMPARE(result_windows_state().cat_window_pos.mode, 3);
    QVERIFY(fx.form->isEnabled());
  }

  // A click while another window is the active one still lists the clicked row's group.
  void clickIntoTheInactiveWindowListsTheClickedGroup() {
    // For row 4 the clicked cell is 14 * 3 + 3 = 45, for row 7 it is 87; the other widget is made
    // active before each click.
    view_AI* w = open();
    QWidget other;
    other.show();
    for (int row : {4, 7}) {
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
      QVERIFY(!w->isActiveWindow());
      QTest::mouseClick(w->cell(14 * (row - 1) + 3), Qt::LeftButton);
      flush();
      view_CAT* cat = view_CAT::instance();
      QVERIFY(cat);
      QCOMPARE(cat->group_box()->text(), QString::number(row));
      QCOMPARE(result_windows_state().selected_category, row);
    }
  }

  void escapeOnTheHelpButtonsDoesNothing() {
    view_AI* w = open();
    // Escape on Command4 leaves the grid open, while the same key on Command3_0 closes it.
    QTest::keyClick(w->findChild<QPushButton*>("Command4"), Qt::Key_Escape);
    QVERIFY(view_AI::instance());
    QTest::keyClick(w->findChild<QPushButton*>("Command3_0"), Qt::Key_Escape);
    QVERIFY(!view_AI::instance());
  }

  void guidelineWindowsDisableTheBenchmarkWindowWhileOpen() {
    view_AI* w = open();
    // Category 2 is selected before show_categories so the category window has a group to list;
    // Command4 then opens the lighting guideline, which disables both windows.
    result_windows_state().selected_category = 2;
    show_categories(w);
    view_CAT* cat = view_CAT::instance();
    QTest::mouseClick(w->findChild<QPushButton*>("Command4"), Qt::LeftButton);
    GuidelineWindow* lpd = GuidelineWindow::instance(Guideline::lighting);
    QVERIFY(lpd);
    QCOMPARE(lpd->windowTitle(), QString("Guideline on LPD"));
    QVERIFY(!w->isEnabled());
    QVERIFY(!cat->isEnabled());
    QCOMPARE(lpd->cell_text(0, 22), QString("Hospital Emergency"));
    QCOMPARE(lpd->cell_text(1, 8), QString(" 10.0 "));
    // Checks that row 22, the last one, lies inside the guideline window's height.
    QVERIFY(lpd->cell(0, 22)->geometry().bottom() < lpd->height());   // the last row shows
    // Escape does not close a guideline window; only close() does.
    QTest::keyClick(lpd, Qt::Key_Escape);
    QVERIFY(GuidelineWindow::instance(Guideline::lighting));
    lpd->close();
    QVERIFY(w->isEnabled());
    QVERIFY(cat->isEnabled());
  }

  // A window that a guideline window holds disabled stays open when asked to close, by
  // the window manager's close box or by code: the benchmark window gone would leave
  // the guideline window behind alone and give the main window back under it. Once
  // the guideline window has closed, the same request closes the window, and the main
  // window comes back exactly when no result window is left over it.
  void aWindowDisabledUnderAGuidelineWindowStaysOpen_data() {
    // Four rows: each of the two windows, asked to close once through its window handle and once
    // through QWidget::close().
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("close_box");   // as the window manager asks, else QWidget::close()
    for (const char* window : {"view_AI", "view_CAT"}) {
      QTest::newRow(qPrintable(QString(window) + ", close box")) << QString(window) << true;
      QTest::newRow(qPrintable(QString(window) + ", close()")) << QString(window) << false;
    }
  }
  void aWindowDisabledUnderAGuidelineWindowStaysOpen() {
    QFETCH(QString, window);
    QFETCH(bool, close_box);
    // QPointer turns null once the window is deleted, which is how the final checks see which
    // windows went away.
    QPointer<view_AI> ai = open();
    QVERIFY(ai);
    ai->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ai));
    QTest::mouseClick(ai->cell(14 * 5 + 2), Qt::LeftButton);   // row 6 lists its categories
    QPointer<view_CAT> cat = view_CAT::instance();
    QVERIFY(cat);
    QTest::mouseClick(ai->findChild<QPushButton*>("Command4"), Qt::LeftButton);
    QPointer<GuidelineWindow> lpd = GuidelineWindow::instance(Guideline::lighting);
    QVERIFY(lpd);
    // The static_cast gives both branches of the conditional the same pointer type.
    QPointer<QWidget> target = window == "view_AI" ? static_cast<QWidget*>(ai) : cat.data();
    const auto ask_to_close = [&] {
      // Closing through the QWindow takes the path a window manager's close request takes, which
      // differs from calling QWidget::close().
      if (close_box) target->windowHandle()->close();
      else target->close();
      flush();
    };

    ask_to_close();
    QVERIFY2(target && target->isVisible(), "closed under the guideline window");
    QCOMPARE(view_AI::instance(), ai.data());
    QCOMPARE(view_CAT::instance(), cat.data());
    QVERIFY(result_windows_state().cat_is_open);
    QVERIFY(lpd && lpd->isVisible());
    QVERIFY(!ai->isEnabled() && !cat->isEnabled());
    QVERIFY2(!fx.form->isEnabled(), "the main window came back under the benchmark window");

    // Once the guideline window is closed the second request succeeds; closing either window
    // removes the category window, and the main form is enabled again only when the grid itself
    // has closed.
    lpd->close();
    flush();
    QVERIFY(ai->isEnabled() && cat->isEnabled());
    QVERIFY(!fx.form->isEnabled());
    ask_to_close();
    QVERIFY(!target);
    QVERIFY(!cat && !view_CAT::instance());   // the examples window goes with the benchmark window
    QCOMPARE(bool(ai), window == "view_CAT");
    QCOMPARE(fx.form->isEnabled(), window == "view_AI");
  }

  // A guideline window disables the benchmark window: the pointer and clicks on
  // its cells and buttons then do nothing until the guideline window closes.
  void theDisabledBenchmarkWindowIgnoresClicks() {
    view_AI* w = open();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    GuidelineWindow* persons = GuidelineWindow::instance(Guideline::persons);
    QVERIFY(persons);
    QVERIFY(!w->isEnabled());
    // Cell 14 * 3 + 2 = 44 is in row 4; while the persons guideline is open, hovering and clicking
    // it must neither select category 4 nor change its colour.
    TextBox* row4 = w->cell(14 * 3 + 2);
    hover(row4);
    QTest::mouseClick(row4, Qt::LeftButton);
    QTest::mouseClick(w->findChild<QPushButton*>("Command4"), Qt::LeftButton);
    flush();
    QVERIFY(!view_CAT::instance());
    QVERIFY(!GuidelineWindow::instance(Guideline::lighting));
    QCOMPARE(result_windows_state().selected_category, 0);
    QCOMPARE(back_colour(row4), value_colour);
    QVERIFY(!w->isEnabled());

    persons->close();
    QVERIFY(w->isEnabled());
    // With the guideline window closed, the same click lists row 4 and selects category 4.
    QTest::mouseClick(row4, Qt::LeftButton);
    QVERIFY(view_CAT::instance());
    QCOMPARE(result_windows_state().selected_category, 4);
  }

  void guidelineTextsAreKeptExactly() {
    // The expected strings keep their leading and trailing spaces and doubled spaces, so the
    // guideline texts are compared character for character.
    open();
    show_guideline(Guideline::persons);
    GuidelineWindow* p = GuidelineWindow::instance(Guideline::persons);
    QCOMPARE(p->cell_text(0, 0), QString(" 0.05 "));
    QCOMPARE(p->cell_text(1, 12), QString("Gambling Casino,  Places of Religious Worship ,  Multipurpose Assembly"));
    p->close();
    show_guideline(Guideline::plug);
    GuidelineWindow* d = GuidelineWindow::instance(Guideline::plug);
    QCOMPARE(d->cell_text(0, 0), QString("l00% Laptop, light"));
    QCOMPARE(d->cell_text(2, 5), QString("11.6 sq.m/workstation, all desktop use, 1 printer per  1 0, speakers, misc."));
    QCOMPARE(d->cell_text(1, 8), QString("21.52"));
  }
};

KVZ_GUI_TEST(BenchmarkWindowsTest)

}  // namespace benchmark_windows_test

#include "benchmark_windows_test.moc"
