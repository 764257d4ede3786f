#include "platform/reset_meters.h"

#include <system_error>

#include "platform/ini_settings_store.h"
#include "platform/store_lock.h"

namespace tindora {

ResetReport ResetMeters(const std::filesystem::path& folder) {
  // A folder whose records a running game or tindora-sim keeps is left
  // alone: it would write its meters straight back. The reset acts only
  // while it holds the folder's lock; a missing folder has nothing to reset.
  std::error_code missing;
  if (!std::filesystem::exists(folder, missing))
    return {true, "nothing to reset: no meters in " + folder.string() + "\n"};
  StoreLock lock;
  if (lock.Acquire(folder) != StoreLock::State::Held)
    return {false, lock.Error() + "; nothing was moved\n"};
  ResetReport report;
  bool moved = false;
  for (const char* name : kMeterFiles) {
    const std::filesystem::path file = folder / name;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) continue;
    if (const auto aside = MoveAside(file, "reset")) {
      report.text += "moved " + file.string() + " to " + aside->string() + "\n";
      moved = true;
    } else {
      report.text += "could not move " + file.string() + " aside\n";
      report.ok = false;
    }
  }
  if (!moved && report.ok)
    report.text = "nothing to reset: no meters in " + folder.string() + "\n";
  else if (report.ok)
    report.text += "the meters start at 0 at the next game\n";
  return report;
}

}  // namespace tindora
