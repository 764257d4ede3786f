#pragma once
// One copy of the game at a time: a lock file in the user's runtime folder.
// A lock left by a copy that was killed does not count.
#include <QLockFile>
#include <QString>
#include <memory>

namespace tindora {

class InstanceLock {
 public:
  // name: the lock file's name without ".lock".
  explicit InstanceLock(const QString& name = "tindora");
  ~InstanceLock();

  enum class Result { Acquired, HeldByOther, Failed };
  // Takes the lock. Failed: the lock file cannot be made; Error() says why.
  Result Acquire();
  // True when the lock is taken.
  bool TryAcquire() { return Acquire() == Result::Acquired; }
  const QString& Error() const { return error_; }
  bool Held() const { return held_; }
  void Release();
  const QString& Path() const { return path_; }

  // $XDG_RUNTIME_DIR when set, else the temporary folder.
  static QString LockFolder();

 private:
  QString path_;
  QString error_;
  std::unique_ptr<QLockFile> lock_;
  bool held_ = false;
};

}  // namespace tindora
