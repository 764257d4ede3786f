/*
 * Each key is read from the backing store at most once and cached, whether found or not, so later
 * reads stay in memory. A write only replaces the cached value and marks it dirty. Flush passes
 * each dirty value to the backing store and clears the mark.
 */
#include "platform/cached_settings_store.h"

namespace tindora {

namespace {
// Asked of the backing store to tell a missing key from a stored one.
constexpr const char* kMissing = "\x01missing\x01";
}  // namespace

std::string CachedSettingsStore::ReadSetting(const std::string& application,
                                             const std::string& section, const std::string& key,
                                             const std::string& defaultValue) {
  const Key k{application, section, key};
  auto it = entries_.find(k);
  if (it == entries_.end()) {
    std::string value = backing_.ReadSetting(application, section, key, kMissing);
    // The sentinel default comes back only when the key is absent, so the entry can record that
    // and return the caller's default each time instead of an empty string.
    const bool stored = value != kMissing;
    it = entries_.emplace(k, Entry{stored ? std::move(value) : std::string(), stored, false}).first;
  }
  return it->second.stored ? it->second.value : defaultValue;
}

void CachedSettingsStore::WriteSetting(const std::string& application, const std::string& section,
                                       const std::string& key, const std::string& value) {
  // operator[] creates the entry for a key never read, so a write needs no lookup in the backing
  // store.
  Entry& e = entries_[Key{application, section, key}];
  e.value = value;
  e.stored = true;
  e.dirty = true;
}

void CachedSettingsStore::Flush() {
  for (auto& [k, e] : entries_) {
    if (!e.dirty) continue;
    backing_.WriteSetting(std::get<0>(k), std::get<1>(k), std::get<2>(k), e.value);
    e.dirty = false;
  }
}

}  // namespace tindora
