#include <QtTest>

#include <QPushButton>
#include <QWindow>

#include "app/toolbar_commands.h"
#include "gui_test.h"
#include "result_test_support.h"
#include "results/guideline_windows.h"
#include "results/view_ai.h"
#include "results/view_cat.h"

// A disabled window that the window manager activates (a click on its title bar)
// passes the activation on to the window that keeps it disabled, which comes up over
// it: the result windows have no owner to stay above the window they disable.
namespace disabled_window_activation_test {

// The windows that become active, in turn, and the raises a window is asked for.
class Watch : public QObject {
 public:
  QStringList activated;
  int raises = 0;
  explicit Watch(QWidget* raised) {
    raised->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (focused && w->windowHandle() == focused) activated << w->objectName();
    });
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ZOrderChange) ++raises;
    return false;
  }
};

// As the window manager does on a click on the window's title bar.
void activate(QWidget* w) { w->windowHandle()->requestActivate(); }

// The shown top-level window of this name.
QWidget* shown(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

class DisabledWindowActivationTest : public QObject {
  Q_OBJECT
  ResultFixture fx;

  void show_form() {
    install_toolbar_commands(*fx.form);
    fx.form->show();
    fx.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fx.form.get()));
  }
  // Lets a hand-on that is due run, then says whether `w` is still the active window.
  static bool stays_active(QWidget* w) {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    return w->isActiveWindow();
  }

  // The main window with the calculator beside it, then the summary over it (active).
  void open_calculator_then_summary(QWidget*& calc, QWidget*& summary) {
    show_form();
    QVERIFY(toolbar_commands().show_calculator());
    calc = shown("Calculator");
    QVERIFY(calc);
    fx.form->button_click(tb_summary);
    summary = shown("view_text");
    QVERIFY(summary);
    QVERIFY(QTest::qWaitForWindowActive(summary));
  }

 private slots:
  void init() { fx.start(); }
  void cleanup() {
    for (Guideline g : {Guideline::persons, Guideline::lighting, Guideline::plug})
      if (GuidelineWindow* w = GuidelineWindow::instance(g)) w->close();
    for (const char* name : {"view_text", "view_Graph", "view_AI"})
      if (QWidget* w = shown(name)) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fx.stop();
  }

  void theMainWindowHandsItsActivationToTheResultWindow_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("minimized");   // the user put the result window away first
    QTest::newRow("summary") << int(tb_summary) << "view_text" << false;
    QTest::newRow("chart") << int(tb_graph) << "view_Graph" << false;
    QTest::newRow("benchmark") << int(tb_ai) << "view_AI" << false;
    QTest::newRow("summary, minimized") << int(tb_summary) << "view_text" << true;
  }
  void theMainWindowHandsItsActivationToTheResultWindow() {
    QFETCH(int, command);
    QFETCH(QString, window);
    QFETCH(bool, minimized);
    show_form();
    fx.form->button_click(command);
    QWidget* w = shown(window);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(!fx.form->isEnabled());
    if (minimized) w->showMinimized();

    Watch watch(w);
    activate(fx.form.get());
    QTRY_COMPARE(watch.activated, QStringList({"Form1", w->objectName()}));
    QVERIFY(w->isActiveWindow());
    QVERIFY(watch.raises > 0);
    QVERIFY(!w->isMinimized());
    QVERIFY(!fx.form->isEnabled());
    QVERIFY(stays_active(w));

    // Once the result window is gone the main window keeps its activation.
    w->close();
    QVERIFY(fx.form->isEnabled());
    activate(fx.form.get());
    QVERIFY(QTest::qWaitForWindowActive(fx.form.get()));
    QVERIFY(stays_active(fx.form.get()));
  }

  // The calculator stays usable beside the disabled main window: it keeps its
  // activation; the main window's goes to the summary, which the click would bury
  // (the calculator, owned by the main window, stays above it anyway).
  void theCalculatorKeepsItsActivationAndTheSummaryTakesTheMainWindows() {
    QWidget *calc = nullptr, *summary = nullptr;
    open_calculator_then_summary(calc, summary);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!fx.form->isEnabled() && calc->isEnabled());
    activate(calc);
    QVERIFY(QTest::qWaitForWindowActive(calc));
    QVERIFY(stays_active(calc));

    Watch watch(summary);
    activate(fx.form.get());
    QTRY_COMPARE(watch.activated, QStringList({"Form1", "view_text"}));
    QVERIFY(summary->isActiveWindow());
    activate(calc);
    QVERIFY(QTest::qWaitForWindowActive(calc));
    QVERIFY(stays_active(calc));
    calc->close();
  }

  // An activation that has moved on by the time the hand-on runs stays where it went:
  // the user clicked the disabled main window and at once the calculator.
  void anActivationThatMovedOnIsNotTakenBack() {
    QWidget *calc = nullptr, *summary = nullptr;
    open_calculator_then_summary(calc, summary);
    if (QTest::currentTestFailed()) return;

    Watch watch(summary);
    activate(fx.form.get());
    activate(calc);
    QTRY_COMPARE(watch.activated, QStringList({"Form1", "Calculator"}));
    QVERIFY(stays_active(calc));
    QCOMPARE(watch.activated, QStringList({"Form1", "Calculator"}));
    calc->close();
  }

  // A guideline window disables the benchmark and category windows as well: each of
  // them, and the main window, hands its activation to it. With the guideline window
  // closed the main window hands it to the result window that was active last.
  void aGuidelineWindowTakesTheActivationOfTheWindowsItDisables() {
    show_form();
    fx.form->button_click(tb_ai);
    view_AI* ai = view_AI::instance();
    QVERIFY(ai);
    QVERIFY(QTest::qWaitForWindowActive(ai));
    QTest::mouseClick(ai->cell(14 * 5 + 2), Qt::LeftButton);   // a row lists its categories
    view_CAT* cat = view_CAT::instance();
    QVERIFY(cat);
    QTest::mouseClick(ai->findChild<QPushButton*>("Command4"), Qt::LeftButton);
    GuidelineWindow* lpd = GuidelineWindow::instance(Guideline::lighting);
    QVERIFY(lpd);
    QVERIFY(QTest::qWaitForWindowActive(lpd));
    QVERIFY(!ai->isEnabled() && !cat->isEnabled());

    for (QWidget* disabled : std::initializer_list<QWidget*>{ai, cat, fx.form.get()}) {
      Watch watch(lpd);
      activate(disabled);
      QTRY_COMPARE(watch.activated, QStringList({disabled->objectName(), lpd->objectName()}));
      QVERIFY(lpd->isActiveWindow());
      QVERIFY(watch.raises > 0);
      QVERIFY(!disabled->isEnabled());
    }

    lpd->close();
    QVERIFY(ai->isEnabled() && cat->isEnabled());
    activate(cat);
    QVERIFY(QTest::qWaitForWindowActive(cat));
    QVERIFY(stays_active(cat));
    Watch watch(cat);
    activate(fx.form.get());
    QTRY_COMPARE(watch.activated, QStringList({"Form1", "view_CAT"}));
    QVERIFY(cat->isActiveWindow());
    QVERIFY(!fx.form->isEnabled());
  }
};

KVZ_GUI_TEST(DisabledWindowActivationTest)

}  // namespace disabled_window_activation_test

#include "disabled_window_activation_test.moc"
