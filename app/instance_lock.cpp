#include "app/instance_lock.h"

#include <QDir>

namespace tindora {

InstanceLock::InstanceLock(const QString& name)
    : path_(QDir(LockFolder()).filePath(name + ".lock")),
      lock_(std::make_unique<QLockFile>(path_)) {
  // Never stale by age: the game may run for days. A lock whose process is
  // gone is still recognised as stale and taken over.
  lock_->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() {
  Release();
}

QString InstanceLock::LockFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime;
  return QDir::tempPath();
}

InstanceLock::Result InstanceLock::Acquire() {
  if (held_) return Result::Acquired;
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
