#include "app/single_copy.h"

#include <QDir>
#include <QLockFile>
#include <QThread>

#include "platform/services.h"

QString program_lock_path(const QString& program_folder) { return program_folder + "/kvz-ld1-ai.lock"; }

QString already_running_message(const QString& program_folder) {
  return "KVZ-LD1 is already running from this folder:\n" + QDir::toNativeSeparators(program_folder) +
         "\nOnly one copy of KVZ-LD1 can run from one folder.";
}

bool take_program_folder(QLockFile& lock, const QString& program_folder) {
  // A running copy holds its lock however long it runs; only a copy that is gone
  // leaves a lock to take over.
  lock.setStaleLockTime(0);
  if (lock.tryLock(0)) return true;
  if (lock.error() != QLockFile::LockFailedError) return true;
  // A lock file that names no holder was left by a copy that ended while making it,
  // unless a copy is making it right now: that one has written it after a moment.
  qint64 pid = 0;
  QString host, application;
  if (!lock.getLockInfo(&pid, &host, &application)) {
    QThread::msleep(300);
    if (!lock.getLockInfo(&pid, &host, &application) && lock.removeStaleLockFile() && lock.tryLock(0)) return true;
  }
  services().message_box(already_running_message(program_folder), MsgIcon::Exclamation);
  return false;
}
