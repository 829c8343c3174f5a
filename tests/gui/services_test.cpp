/*
 * Checks the services layer, both the real one and FakeServices. For the real services it covers
 * message boxes answered by key clicks, which window owns a box, and starting and ending the
 * engine as a detached process. For FakeServices it covers the queued answers and the recorded
 * calls. Every real box is answered from a zero-delay timer, because message_box, input_box and
 * choose_color return only once their modal box closes.
 */
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include "gui_test.h"
#include "platform/engine_process.h"
#include "platform/fake_services.h"
#include "platform/services.h"

namespace services_test {

class ServicesTest : public QObject {
  Q_OBJECT
 private slots:
  void messageBoxKeepsLineBreaksAndDefaultButton() {
    QString shown;
    bool cancel_is_default = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      shown = box->text();
      cancel_is_default = box->defaultButton() == box->button(QMessageBox::Cancel);
      QTest::keyClick(box, Qt::Key_Return);
    });
    // The \r, \r\n and \n breaks in the text must all show as \n in the box. Return takes the
    // default button, which is given here as Cancel.
    const MsgAnswer a = services().message_box(" !!  Floor Area can not be zero !! \rPlease re-enter\r\nnow\nhere",
                                               MsgIcon::Critical, MsgButtons::OkCancel, MsgAnswer::Cancel);
    QCOMPARE(shown, QString(" !!  Floor Area can not be zero !! \nPlease re-enter\nnow\nhere"));
    QVERIFY(cancel_is_default);
    QCOMPARE(a, MsgAnswer::Cancel);
  }

  // Escape must answer No for a YesNo box, even though Yes is the default.
  void escapeAnswersCancelOrNo() {
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    QCOMPARE(services().message_box("q", MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::Yes), MsgAnswer::No);
  }

  // A box is owned by the window that asks: the active window, or right after that one
  // closed, the window active before it. It is no Qt child of its owner, so it stays
  // usable while its owner is disabled (as a window is under its dialogs).
  void boxesAreOwnedByTheWindowThatAsks_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("message box") << 0;
    QTest::newRow("input box") << 1;
    QTest::newRow("colour chooser") << 2;
  }
  // Both windows are shown and activated in turn, so asking is active and before was active just
  // before it. Asking is then disabled, as a window is while it has dialogs open.
  void boxesAreOwnedByTheWindowThatAsks() {
    QFETCH(int, kind);
    QWidget before, asking;
    for (QWidget* w : {&before, &asking}) {
      w->show();
      w->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(w));
    }
    asking.setEnabled(false);
    // The timer reads the transient parent only from a top-level, enabled dialog with no parent
    // widget; any other box leaves owner null and fails the comparison. reject closes the box, so
    // the services call returns.
    const auto owner_of_box = [kind] {
      QWindow* owner = nullptr;
      QTimer::singleShot(0, [&owner] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        if (box->windowType() == Qt::Dialog && box->isEnabled() && !box->parentWidget())
          owner = box->windowHandle()->transientParent();
        box->reject();
      });
      if (kind == 0) services().message_box("q", MsgIcon::Question, MsgButtons::YesNo);
      if (kind == 1) services().input_box("Please enter new file name without extension");
      if (kind == 2) services().choose_color(Qt::red);
      return owner;
    };
    QCOMPARE(owner_of_box(), asking.windowHandle());
    // Once asking is closed, the next box must go to before.
    asking.close();
    QCOMPARE(owner_of_box(), before.windowHandle());
  }

  void engineStartsDetachedInItsFolder() {
    QTemporaryDir dir;
    const QString program = dir.filePath("engine.sh");
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script writes the working folder under a temporary name and then renames it, so
    // where.txt appears only with its full content.
    script.write("#!/bin/sh\npwd > where.tmp && mv where.tmp where.txt\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QString error;
    const auto pid = services().start_engine(program, dir.path(), &error);
    QVERIFY2(pid && *pid > 0, qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("where.txt")), 10000);
    QFile where(dir.filePath("where.txt"));
    QVERIFY(where.open(QIODevice::ReadOnly));
    QCOMPARE(QString(where.readAll()).trimmed(), QDir(dir.path()).canonicalPath());
    QVERIFY(services().end_engine(*pid));

    // A missing program gives no id, and its error text ends with the system's text for ENOENT.
    QVERIFY(!services().start_engine(dir.filePath("missing"), dir.path(), &error));
    QVERIFY(error.endsWith(QString::fromLocal8Bit(std::strerror(ENOENT))));

    // A process the services did not start is never signalled, whatever id is asked for.
    QProcess other;
    other.start("sleep", {"30"});
    QVERIFY(other.waitForStarted());
    QVERIFY(!services().end_engine(other.processId()));
    QVERIFY(process_running(other.processId()));
    other.kill();
    other.waitForFinished();
  }

  // The fake answers in turn from message_answers, then gives each box its default. input_box
  // gives no value. Each wait_one_second adds 1000 ms to ticks_ms and reports the running count to
  // on_wait. start_engine records the call and returns 4242.
  void fakeAnswersInTurnThenTheDefault() {
    FakeServices fake;
    {
      ScopedServices use(fake);
      fake.message_answers = {MsgAnswer::No};
      QCOMPARE(services().message_box("a", MsgIcon::Question, MsgButtons::YesNoCancel, MsgAnswer::Yes), MsgAnswer::No);
      QCOMPARE(services().message_box("b", MsgIcon::Question, MsgButtons::YesNoCancel, MsgAnswer::Cancel),
               MsgAnswer::Cancel);
      QVERIFY(!services().input_box("name?"));
      int seen = 0;
      fake.on_wait = [&](int n) { seen = n; };
      services().wait_one_second();
      services().wait_one_second();
      QCOMPARE(services().ticks_ms(), 2000);
      QCOMPARE(seen, 2);
      QCOMPARE(services().start_engine("/x/kvz-ld2", "/x", nullptr), std::optional<qint64>(4242));
    }
    // The fake keeps its records after the scope ends: two messages, the last one b, and the
    // engine start's working folder.
    QCOMPARE(int(fake.messages.size()), 2);
    QCOMPARE(fake.last_message(), QString("b"));
    QCOMPARE(fake.engine_starts.at(0).working_dir, QString("/x"));
    QVERIFY(&services() != &fake);   // the real services are back
  }
};

KVZ_GUI_TEST(ServicesTest)

}  // namespace services_test

#include "services_test.moc"
