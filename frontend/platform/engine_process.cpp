#include "platform/engine_process.h"

#include "platform/text_files.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <cerrno>
#include <set>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Started and not yet collected: only these ids are ours to signal.
std::set<pid_t>& started() {
  static std::set<pid_t> ids;
  return ids;
}

}  // namespace

std::optional<qint64> start_detached_program(const QString& program, const QString& working_dir, QString* error) {
  const QByteArray path = QFile::encodeName(program);
  const QByteArray folder = QFile::encodeName(working_dir);
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
  // A session of its own: the program leads a new process group, away from our terminal.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  char* argv[] = {const_cast<char*>(path.constData()), nullptr};
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, path.constData(), &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (failed != 0) {
    if (error) *error = "The calculation engine " + program + " can not be started: " + system_error(failed);
    return std::nullopt;
  }
  started().insert(pid);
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

bool end_detached_program(qint64 pid) {
  const auto ours = started().find(static_cast<pid_t>(pid));
  if (ours == started().end()) return !process_running(pid);
  const pid_t id = *ours;
  // Not yet collected, so the group id is still the one the program's session made.
  ::kill(-id, SIGKILL);
  QDeadlineTimer deadline(2000);
  for (;;) {
    const pid_t collected = ::waitpid(id, nullptr, WNOHANG);
    if (collected == id || (collected < 0 && errno != EINTR)) break;
    if (deadline.hasExpired()) return false;
    QThread::msleep(10);
  }
  started().erase(id);
  return true;
}
