#pragma once
// One copy of the game at a time for each user: a lock file in the user's
// runtime folder, else in a folder of the user's own under the temporary
// folder. A lock left by a copy that was killed does not count.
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

  // $XDG_RUNTIME_DIR when set, else "tindora-<user id>" in the temporary
  // folder, made for the user alone (mode 0700) when missing; "" with
  // `error` set when that folder is not the user's own.
  static QString LockFolder(QString* error = nullptr);
  // The same from its parts: the runtime folder ("" when unset or gone),
  // the temporary folder and the user id.
  static QString LockFolderFor(const QString& runtime, const QString& temporary, unsigned uid);

 private:
  QString path_;
  QString error_;
  std::unique_ptr<QLockFile> lock_;
  bool held_ = false;
};

}  // namespace tindora
