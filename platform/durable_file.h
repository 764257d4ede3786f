#pragma once
// Files that survive a kill at any moment: a whole replacement lands
// completely or not at all, an appended record is on disk when the call
// returns.
#include <filesystem>
#include <string_view>

namespace tindora {

// Writes all of `text` to `fd`, retrying interrupted and partial writes.
bool WriteAll(int fd, std::string_view text);

// Temporary file in the same folder, flushed to disk, renamed over the old
// one, and the folder flushed: a kill leaves the old file or the new one.
bool ReplaceFile(const std::filesystem::path& file, std::string_view text);

// Appends `text` to the end of `file` (made if missing) and flushes it to
// disk. A kill may leave a part of `text` at the end.
bool AppendToFile(const std::filesystem::path& file, std::string_view text);

}  // namespace tindora
