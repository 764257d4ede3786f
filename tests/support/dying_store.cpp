#include "tests/support/dying_store.h"

namespace tindora {

void DyingStore::DieAfter(int writes, bool tear) {
  left_ = writes;
  tear_ = tear;
}

void DyingStore::Revive() {
  left_ = -1;
  dead_ = false;
  last_ = "the start";
  point_.clear();
}

bool DyingStore::Take(const std::string& what) {
  if (dead_) return false;
  if (left_ == 0) {
    dead_ = true;
    point_ = last_ + " | " + what;
    return false;
  }
  if (left_ > 0) --left_;
  last_ = what;
  return true;
}

StoreWrite DyingStore::Store::WriteSettings(const std::string& application,
                                            const std::vector<SettingChange>& changes) {
  // The player's preferences are no record: no kill is placed at them.
  const bool taken = application == "Preferences" ? !owner_.dead_ : owner_.Take(application);
  if (!taken) return StoreWrite::Failed(application + ".ini: killed");
  return backing_.WriteSettings(application, changes);
}

bool DyingStore::Log::Append(std::string_view record) {
  if (owner_.Take("history line")) return backing_.Append(record);
  // Cut off during the write: the first half of the line is on the disk.
  if (owner_.tear_ && owner_.point_.ends_with("| history line")) {
    owner_.tear_ = false;
    const std::string line = SealRecord(record);
    backing_.text += line.substr(0, line.size() / 2);
  }
  return false;
}

bool DyingStore::Log::Rewrite(const std::vector<std::string>& records) {
  return owner_.Take("history rewrite") && backing_.Rewrite(records);
}

}  // namespace tindora
