#include "platform/reset_meters.h"

#include <system_error>

#include "platform/ini_settings_store.h"
#include "platform/store_lock.h"

namespace tindora {

ResetReport ResetMeters(const std::filesystem::path& folder) {
  // A folder whose records a running game or tindora-sim keeps is left
  // alone: it would write its meters straight back. A folder never locked
  // gets no lock file from the reset.
  StoreLock lock;
  std::error_code lockMissing;
  if (std::filesystem::exists(folder / StoreLock::kFileName, lockMissing) &&
      lock.Acquire(folder) == StoreLock::State::Busy)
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
