#pragma once
// Per-user store of text values under application, section and key.
#include <map>
#include <string>
#include <tuple>

namespace tindora {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string ReadSetting(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& defaultValue) = 0;
  // The value is stored when the call returns; failures are not reported.
  virtual void WriteSetting(const std::string& application, const std::string& section,
                            const std::string& key, const std::string& value) = 0;
};

class MemorySettingsStore : public SettingsStore {
 public:
  std::string ReadSetting(const std::string& application, const std::string& section,
                          const std::string& key, const std::string& defaultValue) override;
  void WriteSetting(const std::string& application, const std::string& section,
                    const std::string& key, const std::string& value) override;
  bool Has(const std::string& application, const std::string& section,
           const std::string& key) const;

 private:
  std::map<std::tuple<std::string, std::string, std::string>, std::string> values_;
};

}  // namespace tindora
