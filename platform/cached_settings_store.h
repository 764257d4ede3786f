#pragma once
// A write-back cache in front of a settings store, for long headless sessions
// whose totals need to reach the disk only at the end: reads and writes stay
// in memory until Flush writes every changed value through.
#include <map>
#include <string>
#include <tuple>

#include "platform/settings_store.h"

namespace tindora {

class CachedSettingsStore : public SettingsStore {
 public:
  explicit CachedSettingsStore(SettingsStore& backing) : backing_(backing) {}
  ~CachedSettingsStore() override { Flush(); }

  std::string ReadSetting(const std::string& application, const std::string& section,
                          const std::string& key, const std::string& defaultValue) override;
  void WriteSetting(const std::string& application, const std::string& section,
                    const std::string& key, const std::string& value) override;
  // Writes every value changed since the last flush to the backing store.
  void Flush();

 private:
  struct Entry {
    std::string value;
    bool stored = false;  // the backing store holds a value for the key
    bool dirty = false;
  };
  using Key = std::tuple<std::string, std::string, std::string>;
  SettingsStore& backing_;
  std::map<Key, Entry> entries_;
};

}  // namespace tindora
