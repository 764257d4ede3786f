#pragma once
// Per-user store of text values under application, section and key.
#include <map>
#include <string>
#include <vector>

#include "platform/ini_document.h"

namespace tindora {

// What became of a write: stored, or the reason the store could not take it
// ("<file>: No space left on device").
struct StoreWrite {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
  static StoreWrite Failed(std::string why) { return {false, std::move(why)}; }
};

struct SettingChange {
  std::string section, key, value;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string ReadSetting(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& defaultValue) = 0;
  // Stores every change of one application together: when the call returns
  // all of them are stored, or (on failure) none.
  virtual StoreWrite WriteSettings(const std::string& application,
                                   const std::vector<SettingChange>& changes) = 0;
  StoreWrite WriteSetting(const std::string& application, const std::string& section,
                          const std::string& key, const std::string& value) {
    return WriteSettings(application, {{section, key, value}});
  }
  // Why an application's file is there but cannot be read (not a file, too
  // large, not in the settings format); empty when it reads or is missing.
  virtual std::string Unreadable(const std::string& /*application*/) { return {}; }
  // Moves an application's file aside under a name of its own, kept for a
  // person to look at ("Tindora.ini.damaged-<time>"); that name, or empty
  // when nothing was moved.
  virtual std::string KeepAside(const std::string& /*application*/, const std::string& /*why*/) {
    return {};
  }
};

// The store in memory, each application's values kept as the text of its
// file on disk would be, so what reads back is what the disk would give.
class MemorySettingsStore : public SettingsStore {
 public:
  std::string ReadSetting(const std::string& application, const std::string& section,
                          const std::string& key, const std::string& defaultValue) override;
  StoreWrite WriteSettings(const std::string& application,
                           const std::vector<SettingChange>& changes) override;
  std::string Unreadable(const std::string& application) override;
  std::string KeepAside(const std::string& application, const std::string& why) override;
  bool Has(const std::string& application, const std::string& section,
           const std::string& key) const;
  // The text of an application's file; empty when nothing was written.
  std::string FileText(const std::string& application) const;
  // Puts text in an application's file as a damaged disk or a person might.
  void SetFileText(const std::string& application, const std::string& text);
  // The names of the files, those kept aside included.
  std::vector<std::string> Applications() const;

 private:
  // The text as the file would hold it, and what it reads as.
  struct File {
    std::string text;
    IniDocument document;
    bool readable = true;
  };
  int asideCount_ = 0;
  std::map<std::string, File> files_;
};

}  // namespace tindora
