#pragma once
// The lock on a settings folder: one program at a time keeps its records
// there, the game, the simulator's auto play or the reset of the meters. An
// advisory lock on the file "Tindora.lock" in the folder; the system drops
// it when its holder ends, however it ends, so a killed holder leaves
// nothing stale. The file itself stays. Nobody acts on a folder without its
// lock: a lock that cannot be made or taken is a refusal, never a reason to
// go on without one.
#include <filesystem>
#include <string>

namespace tindora {

class StoreLock {
 public:
  enum class State {
    Held,         // this program holds the folder
    Busy,         // another running program holds it
    Unavailable,  // no lock can be made there (a symbolic link or a folder
                  // in the lock's place, a file in the folder's, no
                  // permission): Error() names the folder and the reason
  };

  StoreLock() = default;
  ~StoreLock() { Release(); }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // Makes the folder if it is missing, then takes its lock without waiting.
  // The lock file is never reached through a symbolic link.
  State Acquire(const std::filesystem::path& folder);
  void Release();
  bool Held() const { return fd_ >= 0; }
  // Why the lock was not taken, naming the folder, for a message.
  const std::string& Error() const { return error_; }

  static constexpr const char* kFileName = "Tindora.lock";

 private:
  int fd_ = -1;
  std::string error_;
};

}  // namespace tindora
