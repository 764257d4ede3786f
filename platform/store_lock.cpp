/*
 * Takes an exclusive, non-waiting flock on the lock file in a settings folder, making the folder
 * and the file when needed. Each failure becomes Busy or Unavailable, with a message kept in
 * error_, and success keeps the descriptor open, which holds the lock. Release unlocks and closes
 * it, and the destructor calls it.
 */
#include "platform/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tindora {

namespace {

std::string CannotLock(const std::filesystem::path& folder, const std::string& why) {
  return "the settings folder " + folder.string() + " cannot be locked: " + why +
         "; nothing is played or changed there without its lock";
}

}  // namespace

StoreLock::State StoreLock::Acquire(const std::filesystem::path& folder) {
  // Drops any lock already held, so calling Acquire again never leaves an open descriptor behind.
  Release();
  error_.clear();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error_ = CannotLock(folder, ec.message());
    return State::Unavailable;
  }
  const std::filesystem::path file = folder / kFileName;
  // O_NOFOLLOW makes a symbolic link fail with ELOOP, and O_CLOEXEC keeps the descriptor out of
  // programs started from this one.
  const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0600);
  // An existing lock file in a folder made read-only still locks; without
  // one the folder's being read-only is the reason, not the missing file.
  if (fd < 0 && (errno == EACCES || errno == EROFS)) {
    // Saved before the second open overwrites errno.
    const int readOnly = errno;
    fd = ::open(file.c_str(), O_RDONLY | flags);
    if (fd < 0 && errno == ENOENT) {
      error_ =
          CannotLock(folder, "the folder is read-only (" + std::string(std::strerror(readOnly)) +
                                 "), and " + file.filename().string() + " cannot be made in it");
      return State::Unavailable;
    }
  }
  // A read-only open that failed for a reason other than ENOENT also lands here, reported with its
  // own errno.
  if (fd < 0) {
    const int error = errno;
    error_ = CannotLock(folder, file.string() + ": " +
                                    (error == ELOOP ? std::string("it is a symbolic link")
                                                    : std::string(std::strerror(error))));
    return State::Unavailable;
  }
  struct stat st {};
  // A folder or device standing in the lock's place is refused.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error_ = CannotLock(folder, file.string() + ": it is not a plain file");
    return State::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    // Only contention from another holder is Busy; every other flock failure is Unavailable.
    if (error == EWOULDBLOCK) {
      error_ = "the settings in " + folder.string() +
               " are in use: the game or tindora-sim keeps its records there";
      return State::Busy;
    }
    error_ = CannotLock(folder, file.string() + ": " + std::strerror(error));
    return State::Unavailable;
  }
  fd_ = fd;
  return State::Held;
}

void StoreLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace tindora
