#pragma once
// The per-user store on disk: one INI file per application in a folder,
// "<folder>/<application>.ini", with [section] headers and key=value lines.
// Every write replaces the file atomically and is on disk when it returns;
// every read reads the file afresh, since another run may have written it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ini_document.h"
#include "platform/settings_store.h"

namespace tindora {

class IniSettingsStore : public SettingsStore {
 public:
  // Synced: every write is flushed to the disk before it returns, so it
  // survives a power cut. Unsynced skips the flushes (faster; a kill still
  // leaves every file whole).
  enum class Durability { Synced, Unsynced };
  explicit IniSettingsStore(std::filesystem::path folder,
                            Durability durability = Durability::Synced);

  std::string ReadSetting(const std::string& application, const std::string& section,
                          const std::string& key, const std::string& defaultValue) override;
  StoreWrite WriteSettings(const std::string& application,
                           const std::vector<SettingChange>& changes) override;
  std::string Unreadable(const std::string& application) override;
  std::string KeepAside(const std::string& application, const std::string& why) override;

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path FileFor(const std::string& application) const;

  // Removes the temporary files a write that was killed left beside the
  // applications' files, and nothing else; gives their names. Only for the
  // holder of the folder's lock: another writer's temporary is not stale.
  std::vector<std::string> RemoveStaleTemporaries(const std::vector<std::string>& applications);

 private:
  std::filesystem::path folder_;
  bool sync_;
};

// Renames a file to "<file>.<why>-<UTC time stamp>" (with "-N" added when
// that exists); the new path, or nothing when the rename failed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               const std::string& why);

// $XDG_CONFIG_HOME/Tindora, else $HOME/.config/Tindora.
std::filesystem::path DefaultSettingsFolder();

}  // namespace tindora
