#include "platform/engine_process.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

std::optional<qint64> start_detached_program(const QString& program, const QString& working_dir, QString* error) {
  QProcess process;
  process.setProgram(program);
  process.setWorkingDirectory(working_dir);
  process.setStandardInputFile(QProcess::nullDevice());
  qint64 pid = 0;
  // A detached start puts the program in a new session, with a process group of its own.
  if (!process.startDetached(&pid)) {
    if (error) *error = process.errorString();
    return std::nullopt;
  }
  return pid;
}

bool process_running(qint64 pid) {
  if (pid <= 0) return false;
  QFile stat("/proc/" + QString::number(pid) + "/stat");
  if (!stat.open(QIODevice::ReadOnly)) return false;
  // "pid (name) S ...": the state follows the name, which may hold blanks and parentheses.
  const QByteArray line = stat.readAll();
  const qsizetype close = line.lastIndexOf(')');
  if (close < 0 || close + 2 >= line.size()) return false;
  const char state = line.at(close + 2);
  return state != 'Z' && state != 'X' && state != 'x';
}

namespace {

bool runs_in(qint64 pid, const QString& working_dir) {
  const QString cwd = QFileInfo("/proc/" + QString::number(pid) + "/cwd").symLinkTarget();
  const QString wanted = QFileInfo(working_dir).canonicalFilePath();
  return !cwd.isEmpty() && !wanted.isEmpty() && QDir::cleanPath(cwd) == wanted;
}

}  // namespace

bool end_detached_program(qint64 pid, const QString& working_dir) {
  if (!process_running(pid)) return true;
  if (!runs_in(pid, working_dir)) return true;
  const pid_t id = static_cast<pid_t>(pid);
  const pid_t group = ::getpgid(id);
  // Our own group is never ended; a program left in it is ended alone.
  if (group > 0 && group != ::getpgrp()) ::kill(-group, SIGKILL);
  else ::kill(id, SIGKILL);
  QDeadlineTimer deadline(2000);
  while (process_running(pid)) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(10);
  }
  return true;
}
