/*
 * Holds settings writes and log records in memory and passes them to the backing store and log
 * only when Flush is called. Reads see held values first. Each class keeps what it holds in the
 * order it must be written, and whatever a failed flush leaves behind is tried again by the next
 * one.
 */
#include "tools/sim/grouped_records.h"

#include <iterator>

namespace tindora::sim {

// Linear search over one entry per application. A new entry is appended on the first write since
// the last flush, so held_ stays in the order that Flush writes.
GroupedSettingsStore::Held& GroupedSettingsStore::HeldFor(const std::string& application) {
  for (Held& h : held_)
    if (h.application == application) return h;
  held_.push_back({application, {}, {}});
  return held_.back();
}

std::string GroupedSettingsStore::ReadSetting(const std::string& application,
                                              const std::string& section, const std::string& key,
                                              const std::string& defaultValue) {
  for (const Held& h : held_) {
    if (h.application != application) continue;
    // There is at most one Held per application, so the first match decides. A key that is not
    // held falls through to the file.
    const auto it = h.where.find({section, key});
    if (it != h.where.end()) return h.changes[it->second].value;
  }
  return backing_.ReadSetting(application, section, key, defaultValue);
}

StoreWrite GroupedSettingsStore::WriteSettings(const std::string& application,
                                               const std::vector<SettingChange>& changes) {
  Held& h = HeldFor(application);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const SettingChange& c = changes[i];
    // The account writes its whole record each time, in one order.
    if (i < h.changes.size() && h.changes[i].key == c.key && h.changes[i].section == c.section) {
      h.changes[i].value = c.value;
      continue;
    }
    // A key already held keeps its first position and takes the new value, so replaying the list
    // leaves each key once with its last value.
    const auto [it, added] = h.where.try_emplace({c.section, c.key}, h.changes.size());
    if (added) {
      h.changes.push_back(c);
    } else {
      h.changes[it->second].value = c.value;
    }
  }
  return {};
}

StoreWrite GroupedSettingsStore::Flush() {
  while (!held_.empty()) {
    // On failure the front application and every later one stay held, in order. Erasing only after
    // success keeps a failed write retryable.
    StoreWrite w = backing_.WriteSettings(held_.front().application, held_.front().changes);
    if (!w) return w;
    held_.erase(held_.begin());
  }
  return {};
}

std::vector<std::string> GroupedRecordLog::Records() {
  std::vector<std::string> records = rewritten_ ? rewrite_ : backing_.Records();
  records.insert(records.end(), appended_.begin(), appended_.end());
  return records;
}

bool GroupedRecordLog::Append(std::string_view record) {
  appended_.emplace_back(record);
  return true;
}

bool GroupedRecordLog::Rewrite(const std::vector<std::string>& records) {
  rewritten_ = true;
  rewrite_ = records;
  // The rewrite is the whole log, so records appended before it are either already in it or
  // superseded.
  appended_.clear();
  return true;
}

bool GroupedRecordLog::Flush() {
  if (rewritten_) {
    rewrite_.insert(rewrite_.end(), std::make_move_iterator(appended_.begin()),
                    std::make_move_iterator(appended_.end()));
    appended_.clear();
    // On failure rewritten_ stays set and rewrite_ now also holds the appended records, so the
    // next Flush replaces the log with all of it again.
    if (!backing_.Rewrite(rewrite_)) return false;
    rewritten_ = false;
    rewrite_.clear();
    return true;
  }
  // What the log could not take stays held, in its order, for the next one.
  std::size_t written = 0;
  while (written < appended_.size() && backing_.Append(appended_[written])) ++written;
  appended_.erase(appended_.begin(), appended_.begin() + static_cast<std::ptrdiff_t>(written));
  return appended_.empty();
}

}  // namespace tindora::sim
