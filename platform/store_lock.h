#pragma once
// The lock on a settings folder: one program at a time keeps its records
// there, the game or the simulator's auto play. An advisory lock on the file
// "Tindora.lock" in the folder; the system drops it when its holder ends,
// however it ends, so a killed holder leaves nothing stale. The file itself
// stays.
#include <filesystem>
#include <string>

namespace tindora {

class StoreLock {
 public:
  enum class State {
    Held,         // this program holds the folder
    Busy,         // another running program holds it
    Unavailable,  // no lock file can be made (a read-only folder, a file in
                  // the way): nobody can write there, so nobody needs one
  };

  StoreLock() = default;
  ~StoreLock() { Release(); }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // Makes the folder if it is missing, then takes its lock without waiting.
  State Acquire(const std::filesystem::path& folder);
  void Release();
  bool Held() const { return fd_ >= 0; }
  // Why the lock was not taken, for a message.
  const std::string& Error() const { return error_; }

  static constexpr const char* kFileName = "Tindora.lock";

 private:
  int fd_ = -1;
  std::string error_;
};

}  // namespace tindora
