#include <QtTest>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLockFile>
#include <QProcess>
#include <map>

#include "app/single_copy.h"
#include "gui_test.h"
#include "program_folder.h"

namespace single_copy_test {

// Copies of the program started from one program folder as processes of their own:
// the program itself first, then the program's start with scripted services, which
// prints its messages instead of waiting for a person to answer them.
class SingleCopyTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir;
  QString folder;

  // Every file below the folder: its content and its time of last change.
  static std::map<QString, QByteArray> files_below(const QString& root) {
    std::map<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      files[path] = QCryptographicHash::hash(test_files::read_all(path), QCryptographicHash::Sha1) +
                    QByteArray::number(it.fileInfo().lastModified().toMSecsSinceEpoch());
    }
    return files;
  }
  QString install(const QString& program) {
    const QString copy = folder + "/" + QFileInfo(program).fileName();
    if (!QFile::copy(program, copy)) qFatal("cannot copy %s", qPrintable(program));
    return copy;
  }
  static void start(QProcess& process, const QString& program) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(program, {});
  }
  qint64 lock_holder() const {
    qint64 pid = 0;
    QString host, application;
    QLockFile lock(program_lock_path(folder));
    return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
  }

 private slots:
  void init() {
    dir = std::make_unique<QTemporaryDir>();
    folder = dir->path();
    test_files::make_program_folder(folder);
  }
  void cleanup() { dir.reset(); }

  void aSecondCopyStopsAndChangesNothing() {
    const QString program = install(KVZ_PROGRAM_EXE);
    const QString scripted = install(KVZ_SCRIPTED_COPY_EXE);
    QProcess first;
    start(first, program);
    QVERIFY(first.waitForStarted());
    // Start-up is through once the last default library file lies in the project folder.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + "/project/default.eqp"), 30000);
    QCOMPARE(lock_holder(), first.processId());
    const auto before = files_below(folder);

    QProcess second;
    start(second, scripted);
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(second.readAllStandardOutput()).trimmed(), already_running_message(folder));
    QVERIFY(files_below(folder) == before);
    QCOMPARE(first.state(), QProcess::Running);

    // The first copy ends without giving its lock back, as after a crash: the next copy
    // takes the lock over and starts.
    first.kill();
    QVERIFY(first.waitForFinished());
    QVERIFY(QFile::exists(program_lock_path(folder)));
    QProcess next;
    start(next, scripted);
    QVERIFY(next.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(lock_holder(), next.processId(), 30000);
    const QString baseline = folder + "/check_1";
    QTRY_VERIFY_WITH_TIMEOUT(files_below(folder)[baseline] != before.at(baseline), 30000);  // its start-up
    QCOMPARE(next.state(), QProcess::Running);
    next.kill();
    QVERIFY(next.waitForFinished());
  }

  // A lock file that names no holder (its copy ended while making it) is taken over.
  void aLockFileWithoutItsHolderIsTakenOver() {
    test_files::write_all(program_lock_path(folder), "");
    FakeServices fake;
    const ScopedServices scope(fake);
    QLockFile lock(program_lock_path(folder));
    QVERIFY(take_program_folder(lock, folder));
    QVERIFY(fake.messages.empty());
    QCOMPARE(lock_holder(), QCoreApplication::applicationPid());
  }
};

KVZ_GUI_TEST(SingleCopyTest)

}  // namespace single_copy_test

#include "single_copy_test.moc"
