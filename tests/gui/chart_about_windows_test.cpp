/*
 * Qt Test cases for the cooling load chart window (view_Graph) and the about box (Aboutme), run
 * against a fresh ResultFixture. The chart test checks series, legend, axes and the main form
 * being disabled while the chart is open; another test corrupts g.out to get the error path. The
 * about box test uses the fixture's fake to see whether a message was shown or a document opened.
 * cleanup closes any chart window and flushes deferred deletions before stopping the fixture.
 */
#include <QtTest>

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>

#include "gui_test.h"
#include "result_test_support.h"
#include "results/about_box.h"
#include "results/view_graph.h"

namespace chart_about_windows_test {

class ChartAboutWindowsTest : public QObject {
  Q_OBJECT
  ResultFixture fx;

 private slots:
  void init() { fx.start(); }
  void cleanup() {
    if (view_Graph* w = view_Graph::instance()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fx.stop();
  }

  void chartShowsFiveStackedGroupsOverTheDay() {
    // show_chart opens the chart window over the form and disables the form until Escape closes
    // the chart.
    show_chart(*fx.form);
    view_Graph* w = view_Graph::instance();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Cooling Load Curve"));
    QChart* chart = w->chart_view()->chart();
    QCOMPARE(chart->series().size(), 5);
    QStringList names;
    for (QLegendMarker* m : chart->legend()->markers()) names << m->label();
    QCOMPARE(names, (QStringList{"Solar", "Conduction", "Internal Load", "Outdoor Air",
                                 "Duct Losses & Safety" + QString(23, ' ')}));
    QCOMPARE(chart->legend()->alignment(), Qt::AlignBottom);
    // The top of the stack reaches 100 at the peak; category 0 repeats hour 24.
    auto* top = static_cast<QAreaSeries*>(chart->series().last())->upperSeries();
    double max = 0;
    for (const QPointF& p : top->points()) max = std::max(max, p.y());
    // Scaling by 1000 and rounding compares the peak with 100 to three decimals, which absorbs
    // floating-point error in the summed series.
    QCOMPARE(qRound(max * 1000), 100000);
    QCOMPARE(top->at(0).y(), top->at(24).y());
    auto* x = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).first());
    QCOMPARE(x->tickCount(), 13);
    QCOMPARE(x->titleText(), QString("   Solar Time (Hour)"));
    QCOMPARE(chart->axes(Qt::Vertical).first()->titleText(), QString("Cooling Load in %"));
    QVERIFY(!fx.form->isEnabled());
    QTest::keyClick(w->chart_view(), Qt::Key_Escape);
    QVERIFY(!view_Graph::instance());
    QVERIFY(fx.form->isEnabled());
  }

  void badReportFileGivesAMessageAndAnEmptyChart() {
    // A one-line g.out cannot be read as a report, so the chart window still opens but shows one
    // message and no series.
    QFile g(fx.system() + "/g.out");
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write("short\n");
    g.close();
    show_chart(*fx.form);
    view_Graph* w = view_Graph::instance();
    QVERIFY(w);
    QCOMPARE(fx.fake.messages.size(), size_t(1));
    QVERIFY(w->chart_view()->chart()->series().isEmpty());
  }

  void aboutBoxOpensTheManualOrSaysItIsMissing() {
    // With the form as parent, showing the box disables the form; clicking Label6 before
    // KVZ-LD1.pdf exists gives one message and opens nothing.
    auto* about = new Aboutme(fx.form.get());
    about->show();
    QVERIFY(!fx.form->isEnabled());
    QCOMPARE(about->windowTitle(), QString("About KVZ-LD1 Cooling Load Calculations Program"));
    QTest::mouseClick(about->findChild<QLabel*>("Label6"), Qt::LeftButton);
    QCOMPARE(fx.fake.messages.size(), size_t(1));
    QVERIFY(fx.fake.opened_documents.empty());
    QFile manual(fx.path() + "/KVZ-LD1.pdf");
    QVERIFY(manual.open(QIODevice::WriteOnly));
    manual.close();
    // After the manual file is created, open_manual opens exactly one document and leaves the box
    // visible.
    about->open_manual();
    QCOMPARE(fx.fake.opened_documents.size(), size_t(1));
    QVERIFY(about->isVisible());
    QTest::keyClick(about->findChild<QPushButton*>("Command1"), Qt::Key_Escape);
    QVERIFY(fx.form->isEnabled());
    // Deletes the first box before a second one is created.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    about = new Aboutme(fx.form.get());
    about->show();
    QTest::mouseClick(about->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // Clicking Command1 closes the box and enables the form again, as Escape did.
    QVERIFY(fx.form->isEnabled());
  }
};

KVZ_GUI_TEST(ChartAboutWindowsTest)

}  // namespace chart_about_windows_test

#include "chart_about_windows_test.moc"
