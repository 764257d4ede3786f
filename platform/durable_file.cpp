/*
 * Writes files so that a kill leaves either the old content or the new, never a mix. ReplaceFile
 * writes into a temporary file made by mkstemp beside the target, optionally flushes it, renames
 * it over the target and then flushes the folder. AppendToFile adds to the end of a file through
 * O_APPEND, and both of them use WriteAll to write. Each temporary is named TemporaryPrefix plus
 * mkstemp's six characters, which is exactly the shape IsTemporaryOf matches. That lets
 * RemoveLeftTemporaries delete the leftovers of a killed replacement.
 */
#include "platform/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tindora {

std::string TemporaryPrefix(const std::string& fileName) {
  return "." + fileName + ".tindora-tmp-";
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

FileReplacement ReplaceFile(const std::filesystem::path& file, std::string_view text, bool sync) {
  // The temporary sits in the target's own folder so the rename stays on one filesystem and swaps
  // the file in a single step. mkstemp rewrites the six X's in place, which is why temp is a
  // mutable string.
  std::string temp =
      (file.parent_path() / (TemporaryPrefix(file.filename().string()) + "XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return {errno, file.parent_path()};
  int error = 0;
  // Only the first errno is kept, and close still runs after a failed write or fsync.
  if (!WriteAll(fd, text) || (sync && ::fsync(fd) != 0)) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temp.c_str(), file.c_str()) != 0) error = errno;
  // On any failure the target is left as it was and the temporary is unlinked.
  if (error != 0) {
    ::unlink(temp.c_str());
    return {error, file};
  }
  // Flushing the folder makes the rename itself survive a power cut. If the folder cannot be
  // opened, the step is skipped.
  if (sync) {
    int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  return {};
}

bool AppendToFile(const std::filesystem::path& file, std::string_view text, bool sync) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, text) && (!sync || ::fdatasync(fd) == 0);
  // close runs even after a failed write, and a failing close also turns the result false.
  ok = (::close(fd) == 0) && ok;
  return ok;
}

namespace {

bool IsTemporaryOf(const std::string& name, const std::string& fileName) {
  const std::string prefix = TemporaryPrefix(fileName);
  // The name must be exactly the prefix plus six letters or digits, so ".a.tindora-tmp-Ab3xYz"
  // matches "a" but a seventh character does not.
  if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> RemoveLeftTemporaries(const std::filesystem::path& folder,
                                               const std::vector<std::string>& files) {
  std::vector<std::string> removed;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    for (const std::string& file : files) {
      if (!IsTemporaryOf(name, file)) continue;
      std::error_code removeError;
      // Only regular files are removed, and an error on one entry does not stop the scan.
      if (it->is_regular_file(removeError) && std::filesystem::remove(it->path(), removeError))
        removed.push_back(name);
    }
  }
  return removed;
}

}  // namespace tindora
