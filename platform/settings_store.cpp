#include "platform/settings_store.h"

namespace tindora {

std::string MemorySettingsStore::ReadSetting(const std::string& application,
                                             const std::string& section, const std::string& key,
                                             const std::string& defaultValue) {
  auto it = values_.find({application, section, key});
  return it == values_.end() ? defaultValue : it->second;
}

void MemorySettingsStore::WriteSetting(const std::string& application, const std::string& section,
                                       const std::string& key, const std::string& value) {
  values_[{application, section, key}] = value;
}

bool MemorySettingsStore::Has(const std::string& application, const std::string& section,
                              const std::string& key) const {
  return values_.count({application, section, key}) != 0;
}

}  // namespace tindora
