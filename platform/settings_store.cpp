#include "platform/settings_store.h"

#include "platform/ini_settings_store.h"

namespace tindora {

namespace {

IniDocument Parsed(const std::map<std::string, std::string>& files, const std::string& app) {
  auto it = files.find(app);
  if (it == files.end()) return {};
  return ParseIni(it->second).value_or(IniDocument{});
}

}  // namespace

std::string MemorySettingsStore::ReadSetting(const std::string& application,
                                             const std::string& section, const std::string& key,
                                             const std::string& defaultValue) {
  const IniDocument document = Parsed(files_, application);
  const std::string* value = document.Find(section, key);
  return value ? *value : defaultValue;
}

StoreWrite MemorySettingsStore::WriteSettings(const std::string& application,
                                              const std::vector<SettingChange>& changes) {
  IniDocument document = Parsed(files_, application);
  for (const SettingChange& c : changes) document.Set(c.section, c.key, c.value);
  files_[application] = FormatIni(document);
  return {};
}

bool MemorySettingsStore::Has(const std::string& application, const std::string& section,
                              const std::string& key) const {
  return Parsed(files_, application).Find(section, key) != nullptr;
}

std::string MemorySettingsStore::FileText(const std::string& application) const {
  auto it = files_.find(application);
  return it == files_.end() ? std::string() : it->second;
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
