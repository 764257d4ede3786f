/*
 * Keeps each application's settings in its own INI file under one folder, and reads or rewrites
 * that file whole on every call. Load turns a path into a Missing, Good or Bad result; only a Good
 * result carries a parsed document, and only a Bad one carries a reason. WriteSettings creates the
 * folder, loads the file, renames a Bad file aside so its bytes survive, applies the changes and
 * hands the formatted text to ReplaceFile. MoveAside, KeepAside and RemoveStaleTemporaries deal
 * with files other than the live one.
 */
#include "platform/ini_settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/durable_file.h"

namespace tindora {

namespace {

// Files above 4 MiB are reported Bad without being read, so a stray huge file is never pulled into
// memory.
constexpr std::uintmax_t kLargestSaneFile = 4 * 1024 * 1024;

// Each byte outside letters, digits, underscore, hyphen, dot and space becomes '_', so no name can
// add a path separator: "a/b" gives "a_b". An empty result or a leading dot gets a '_' in front,
// so the stem is never empty, hidden, "." or "..".
std::string SafeFileStem(const std::string& application) {
  std::string stem;
  for (char c : application) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '_' || c == '-' || c == '.' || c == ' ';
    stem.push_back(plain ? c : '_');
  }
  if (stem.empty() || stem.front() == '.') stem.insert(stem.begin(), '_');
  return stem;
}

enum class FileState { Missing, Good, Bad };

// document is filled only when state is Good, and why is set only when state is Bad.
struct Loaded {
  FileState state = FileState::Missing;
  IniDocument document;
  std::string why;  // what is wrong with a bad file
};

Loaded Load(const std::filesystem::path& file) {
  Loaded loaded;
  std::error_code ec;
  // symlink_status does not follow links, so a symbolic link at the path is Bad ("not a plain
  // file") rather than read through; an error here counts as Missing.
  auto status = std::filesystem::symlink_status(file, ec);
  if (ec || !std::filesystem::exists(status)) return loaded;
  loaded.state = FileState::Bad;
  if (!std::filesystem::is_regular_file(status)) {
    loaded.why = "it is not a plain file";
    return loaded;
  }
  auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kLargestSaneFile) {
    loaded.why = "it is larger than any settings file (" + std::to_string(size) + " bytes)";
    return loaded;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    loaded.why = std::string("it cannot be opened: ") + std::strerror(errno);
    return loaded;
  }
  // The whole file is read as raw bytes, with line endings left as they are for ParseIni.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    loaded.why = "it cannot be read";
    return loaded;
  }
  // An empty file is Bad rather than an empty document, so WriteSettings sets it aside before
  // writing.
  if (text.empty()) {
    loaded.why = "it is empty";
    return loaded;
  }
  std::optional<IniDocument> document = ParseIni(text);
  if (!document) {
    loaded.why = "it is not in the settings format";
    return loaded;
  }
  loaded.state = FileState::Good;
  loaded.document = std::move(*document);
  return loaded;
}

// Creates the folder and any missing parents, private to the user; on
// failure errno says why.
bool MakeFolder(const std::filesystem::path& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    errno = ENOTDIR;
    return false;
  }
  // The recursion stops at the root, whose parent_path is itself, or at a relative path with no
  // parent.
  if (folder.has_parent_path() && folder.parent_path() != folder &&
      !MakeFolder(folder.parent_path()))
    return false;
  // 0700 keeps the folder to its owner; the process umask may only narrow it further.
  if (::mkdir(folder.c_str(), 0700) == 0) return true;
  // EEXIST means another process made the path between the stat and the mkdir; that counts as
  // success only when the path is a directory.
  if (errno != EEXIST) return false;
  if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  errno = ENOTDIR;
  return false;
}

// A compact UTC stamp to the second with a trailing Z. Two calls within one second give the same
// text, so MoveAside adds a counter.
std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
  return buf;
}

// Moves a file the store cannot read out of the way, so the next write does
// not destroy what a person may want to look at.
void KeepUnreadableAside(const std::filesystem::path& file) {
  if (const auto kept = MoveAside(file, "corrupt")) {
    std::fprintf(stderr, "Tindora: settings file %s could not be read; kept as %s\n", file.c_str(),
                 kept->c_str());
  } else {
    std::fprintf(stderr, "Tindora: settings file %s could not be read and not be kept aside\n",
                 file.c_str());
  }
}

StoreWrite Failure(const std::filesystem::path& path, int error) {
  return StoreWrite::Failed(path.string() + ": " + std::strerror(error));
}

// An error of zero is success; otherwise the result names the path ReplaceFile reports as failing,
// with the errno text.
StoreWrite Replace(const std::filesystem::path& file, std::string_view text, bool sync) {
  const FileReplacement done = ReplaceFile(file, text, sync);
  return done.error == 0 ? StoreWrite{} : Failure(done.where, done.error);
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               const std::string& why) {
  // Tries base, then base-1, base-2 and so on while the candidate exists, stopping the search when
  // n reaches 1000.
  const std::string base = file.string() + "." + why + "-" + Timestamp();
  std::string target = base;
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(target, ec) && n < 1000; ++n)
    target = base + "-" + std::to_string(n);
  // The rename stays within the file's own folder, so the contents move without being copied.
  if (std::rename(file.c_str(), target.c_str()) != 0) return std::nullopt;
  return target;
}

IniSettingsStore::IniSettingsStore(std::filesystem::path folder, Durability durability)
    : folder_(std::move(folder)), sync_(durability == Durability::Synced) {}

std::filesystem::path IniSettingsStore::FileFor(const std::string& application) const {
  return folder_ / (SafeFileStem(application) + ".ini");
}

std::string IniSettingsStore::ReadSetting(const std::string& application,
                                          const std::string& section, const std::string& key,
                                          const std::string& defaultValue) {
  // The file is loaded afresh on each call. A Missing or Bad file leaves an empty document, so the
  // default comes back.
  Loaded loaded = Load(FileFor(application));
  const std::string* value = loaded.document.Find(section, key);
  return value ? *value : defaultValue;
}

StoreWrite IniSettingsStore::WriteSettings(const std::string& application,
                                           const std::vector<SettingChange>& changes) {
  // A failure here reports the folder together with the errno that MakeFolder left.
  if (!MakeFolder(folder_)) return Failure(folder_, errno);
  const std::filesystem::path file = FileFor(application);
  Loaded loaded = Load(file);
  // A Bad file is renamed away before ReplaceFile writes, or its bytes would be lost; the new file
  // then holds only these changes. A failed rename is only reported on stderr, and the write goes
  // on.
  if (loaded.state == FileState::Bad) KeepUnreadableAside(file);
  // The changes are applied in their given order on top of the loaded document, so settings
  // already in the file are kept.
  for (const SettingChange& c : changes) loaded.document.Set(c.section, c.key, c.value);
  return Replace(file, FormatIni(loaded.document), sync_);
}

// Empty for a Missing or Good file; otherwise the reason Load gave.
std::string IniSettingsStore::Unreadable(const std::string& application) {
  return Load(FileFor(application)).why;
}

std::string IniSettingsStore::KeepAside(const std::string& application, const std::string& why) {
  const auto kept = MoveAside(FileFor(application), why);
  // An empty string means the rename failed.
  return kept ? kept->string() : std::string();
}

std::vector<std::string> IniSettingsStore::RemoveStaleTemporaries(
    const std::vector<std::string>& applications) {
  std::vector<std::string> files;
  for (const std::string& application : applications)
    files.push_back(FileFor(application).filename().string());
  return RemoveLeftTemporaries(folder_, files);
}

std::filesystem::path DefaultSettingsFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // XDG_CONFIG_HOME is used only when it is an absolute path, and an empty HOME is skipped. With
  // neither, the temporary directory is used, so some folder is always returned.
  if (config && config[0] == '/') return std::filesystem::path(config) / "Tindora";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::filesystem::path(home) / ".config" / "Tindora";
  return std::filesystem::temp_directory_path() / "Tindora";
}

}  // namespace tindora
