#pragma once
// A store in front of another that fails on demand, as a full disk or a
// folder made read-only does: while failing every write is refused with the
// reason given and changes nothing; reads go through.
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace tindora {

class FailingSettingsStore : public SettingsStore {
 public:
  explicit FailingSettingsStore(SettingsStore& backing) : backing_(backing) {}
  std::string ReadSetting(const std::string& application, const std::string& section,
                          const std::string& key, const std::string& defaultValue) override {
    return backing_.ReadSetting(application, section, key, defaultValue);
  }
  StoreWrite WriteSettings(const std::string& application,
                           const std::vector<SettingChange>& changes) override;
  std::string Unreadable(const std::string& application) override {
    return backing_.Unreadable(application);
  }
  std::string KeepAside(const std::string& application, const std::string& why) override {
    return Failing() ? std::string() : backing_.KeepAside(application, why);
  }

  void FailWith(std::string reason) { failure_ = std::move(reason); }
  void Heal() { failure_.clear(); }
  bool Failing() const { return !failure_.empty(); }
  int refused = 0;  // writes refused so far

 private:
  SettingsStore& backing_;
  std::string failure_;
};

}  // namespace tindora
