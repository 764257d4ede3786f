#include "app/instance_lock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace tindora {

InstanceLock::InstanceLock(const QString& name) {
  const QString folder = LockFolder(&error_);
  if (folder.isEmpty()) return;
  path_ = QDir(folder).filePath(name + ".lock");
  lock_ = std::make_unique<QLockFile>(path_);
  // Never stale by age: the game may run for days. A lock whose process is
  // gone is still recognised as stale and taken over.
  lock_->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() {
  Release();
}

QString InstanceLock::LockFolderFor(const QString& runtime, const QString& temporary,
                                    unsigned uid) {
  if (!runtime.isEmpty()) return runtime;
  return QDir(temporary).filePath(QStringLiteral("tindora-%1").arg(uid));
}

QString InstanceLock::LockFolder(QString* error) {
  QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && !QDir(runtime).exists()) runtime.clear();
  const uid_t uid = getuid();
  const QString folder = LockFolderFor(runtime, QDir::tempPath(), uid);
  if (!runtime.isEmpty()) return folder;
  // The temporary folder is everyone's: the folder must be the user's own
  // (a folder or link another user left there is not used).
  const QByteArray path = QFile::encodeName(folder);
  mkdir(path.constData(), 0700);
  struct stat st {};
  if (lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid) {
    if (error)
      *error = "cannot use the lock folder " + folder + ": it is not a folder of this user's";
    return {};
  }
  return folder;
}

InstanceLock::Result InstanceLock::Acquire() {
  if (held_) return Result::Acquired;
  if (!lock_) return Result::Failed;
  held_ = lock_->tryLock(0);
  if (!held_ && lock_->error() == QLockFile::LockFailedError) {
    // tryLock takes over a stale lock by itself; this covers a lock file
    // whose owner cannot be read back.
    if (lock_->removeStaleLockFile()) held_ = lock_->tryLock(0);
  }
  if (held_) return Result::Acquired;
  switch (lock_->error()) {
    case QLockFile::LockFailedError:
      return Result::HeldByOther;
    case QLockFile::PermissionError:
      error_ = "cannot create the lock file " + path_ + ": permission denied";
      break;
    default:
      error_ = "cannot create the lock file " + path_;
      break;
  }
  return Result::Failed;
}

void InstanceLock::Release() {
  if (!held_) return;
  lock_->unlock();
  held_ = false;
}

}  // namespace tindora
