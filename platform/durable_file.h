#pragma once
// Files that survive a kill at any moment: a whole replacement lands
// completely or not at all, an appended record is on disk when the call
// returns.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tindora {

// Writes all of `text` to `fd`, retrying interrupted and partial writes.
bool WriteAll(int fd, std::string_view text);

struct FileReplacement {
  int error = 0;                // errno, 0 when the file was replaced
  std::filesystem::path where;  // the file, or its folder when no file could be made
};

// The start of the name of a file's temporaries, ".<name>.tindora-tmp-": a
// name no other program would give a file, so only our own are removed.
std::string TemporaryPrefix(const std::string& fileName);

// A temporary file in the same folder (".<name>.tindora-tmp-XXXXXX"), flushed to disk,
// renamed over the old one, and the folder flushed: a kill at any moment
// leaves the old file or the new one, never half of either. Without `sync`
// the flushes are skipped: a kill still leaves one whole file, a power cut
// may not.
FileReplacement ReplaceFile(const std::filesystem::path& file, std::string_view text,
                            bool sync = true);

// Appends `text` to the end of `file` (made if missing) and flushes it to
// disk (unless not `sync`). A kill may leave a part of `text` at the end.
bool AppendToFile(const std::filesystem::path& file, std::string_view text, bool sync = true);

// Removes from `folder` the temporary files that a ReplaceFile of one of
// `files` left when it was killed (TemporaryPrefix and the six characters
// mkstemp chose), and nothing else; gives their names. Only for the holder of the
// folder's lock: another writer's temporary is not stale.
std::vector<std::string> RemoveLeftTemporaries(const std::filesystem::path& folder,
                                               const std::vector<std::string>& files);

}  // namespace tindora
