#include "platform/settings_store.h"

namespace tindora {

std::string MemorySettingsStore::ReadSetting(const std::string& application,
                                             const std::string& section, const std::string& key,
                                             const std::string& defaultValue) {
  auto it = files_.find(application);
  const std::string* value = it == files_.end() ? nullptr : it->second.document.Find(section, key);
  return value ? *value : defaultValue;
}

StoreWrite MemorySettingsStore::WriteSettings(const std::string& application,
                                              const std::vector<SettingChange>& changes) {
  IniDocument document;
  if (auto it = files_.find(application); it != files_.end()) document = it->second.document;
  for (const SettingChange& c : changes) document.Set(c.section, c.key, c.value);
  File& file = files_[application];
  file.text = FormatIni(document);
  // Read back from the text, so only what the file can hold is kept.
  file.document = ParseIni(file.text).value_or(IniDocument{});
  return {};
}

bool MemorySettingsStore::Has(const std::string& application, const std::string& section,
                              const std::string& key) const {
  auto it = files_.find(application);
  return it != files_.end() && it->second.document.Find(section, key) != nullptr;
}

std::string MemorySettingsStore::FileText(const std::string& application) const {
  auto it = files_.find(application);
  return it == files_.end() ? std::string() : it->second.text;
}

StoreWrite FailingSettingsStore::WriteSettings(const std::string& application,
                                               const std::vector<SettingChange>& changes) {
  if (Failing()) {
    ++refused;
    return StoreWrite::Failed(failure_);
  }
  return backing_.WriteSettings(application, changes);
}

}  // namespace tindora
