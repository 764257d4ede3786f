#include "platform/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tindora {

StoreLock::State StoreLock::Acquire(const std::filesystem::path& folder) {
  Release();
  error_.clear();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kFileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // An existing lock file in a folder made read-only still locks.
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error_ = file.string() + ": " + std::strerror(errno);
    return State::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      error_ = "the settings in " + folder.string() +
               " are in use: the game or tindora-sim keeps its records there";
      return State::Busy;
    }
    error_ = file.string() + ": " + std::strerror(error);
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
