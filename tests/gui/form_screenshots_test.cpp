#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>

#include "gui_test.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1_host.h"
#include "platform/fake_services.h"
#include "program_folder.h"
#include "units/shared_state.h"

// Pictures of the main window on the default zone, for people to look at
// (build/tests/screenshots/), and one log line with the time to build and show it.
class FormScreenshotsTest : public QObject {
  Q_OBJECT

 private slots:
  void screenshotsAtTopMiddleAndBottom() {
    QTemporaryDir dir;
    test_files::make_program_folder(dir.path());
    reset_shared_state();
    shared_state().program_folder = dir.path();
    FakeServices fake;
    ScopedServices scoped(fake);

    QElapsedTimer clock;
    clock.start();
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const qint64 shown_ms = clock.elapsed();
    start_up(form);
    QCoreApplication::processEvents();
    qInfo("Form1 built and shown in %lld ms; start-up on the default zone %lld ms more", shown_ms,
          clock.elapsed() - shown_ms);

    const QString folder = QCoreApplication::applicationDirPath() + "/screenshots";
    QVERIFY(QDir().mkpath(folder));
    auto* bar = form.findChild<QScrollBar*>("VScroll1");
    QVERIFY(bar);
    const std::pair<const char*, int> places[] = {
        {"top", 0}, {"middle", bar->maximum() / 2}, {"bottom", bar->maximum()}};
    for (const auto& [name, value] : places) {
      bar->setValue(value);
      QCoreApplication::processEvents();
      const QString path = folder + "/form1_" + name + ".png";
      QVERIFY2(form.grab().save(path), qPrintable(path));
    }
  }
};

KVZ_GUI_TEST(FormScreenshotsTest)
#include "form_screenshots_test.moc"
