/*
 * While a failure reason is set, each write is refused with that reason and counted; otherwise it
 * goes to the backing store unchanged.
 */
#include "tests/support/failing_settings_store.h"

namespace tindora {

StoreWrite FailingSettingsStore::WriteSettings(const std::string& application,
                                               const std::vector<SettingChange>& changes) {
  if (Failing()) {
    ++refused;
    return StoreWrite::Failed(failure_);
  }
  return backing_.WriteSettings(application, changes);
}

}  // namespace tindora
