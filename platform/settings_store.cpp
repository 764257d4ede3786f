/*
 * An in-memory settings store that keeps each application's file as text, the document parsed from
 * it, and a readable flag. A write merges the changes into the current document, formats it to
 * text and parses that text back, so later reads see only what the text can hold. SetFileText puts
 * arbitrary text in place, and a file that fails to parse is moved aside under a numbered name
 * before the next write replaces it.
 */
#include "platform/settings_store.h"

#include <optional>

namespace tindora {

std::string MemorySettingsStore::ReadSetting(const std::string& application,
                                             const std::string& section, const std::string& key,
                                             const std::string& defaultValue) {
  auto it = files_.find(application);
  // A missing application or a missing key both fall back to defaultValue.
  const std::string* value = it == files_.end() ? nullptr : it->second.document.Find(section, key);
  return value ? *value : defaultValue;
}

StoreWrite MemorySettingsStore::WriteSettings(const std::string& application,
                                              const std::vector<SettingChange>& changes) {
  IniDocument document;
  // A file that cannot be read is kept aside first, as on disk.
  if (!Unreadable(application).empty()) KeepAside(application, "corrupt");
  // After KeepAside has moved a damaged file, the lookup fails and the write starts from an empty
  // document.
  if (auto it = files_.find(application); it != files_.end()) document = it->second.document;
  for (const SettingChange& c : changes) document.Set(c.section, c.key, c.value);
  // operator[] creates the entry when the application has no file yet.
  File& file = files_[application];
  file.text = FormatIni(document);
  // Read back from the text, so only what the file can hold is kept.
  file.document = ParseIni(file.text).value_or(IniDocument{});
  file.readable = true;
  // Reports success on every call; nothing here can fail.
  return {};
}

void MemorySettingsStore::SetFileText(const std::string& application, const std::string& text) {
  File& file = files_[application];
  file.text = text;
  const std::optional<IniDocument> document = ParseIni(text);
  // Empty text counts as unreadable even when it parses, so Unreadable can report "it is empty".
  file.readable = document.has_value() && !text.empty();
  file.document = document.value_or(IniDocument{});
}

std::string MemorySettingsStore::Unreadable(const std::string& application) {
  auto it = files_.find(application);
  if (it == files_.end() || it->second.readable) return {};
  return it->second.text.empty() ? "it is empty" : "it is not in the settings format";
}

std::string MemorySettingsStore::KeepAside(const std::string& application, const std::string& why) {
  auto it = files_.find(application);
  if (it == files_.end()) return {};
  // The counter is shared by all applications, so the first file kept aside as "corrupt" for
  // "Game" becomes "Game.ini.corrupt-1", and names never repeat within one store.
  const std::string name = application + ".ini." + why + "-" + std::to_string(++asideCount_);
  // The moved-from entry is erased, so the application reads as missing afterwards.
  files_[name] = std::move(it->second);
  files_.erase(application);
  return name;
}

std::vector<std::string> MemorySettingsStore::Applications() const {
  std::vector<std::string> names;
  for (const auto& [name, file] : files_) names.push_back(name);
  return names;
}

bool MemorySettingsStore::Has(const std::string& application, const std::string& section,
                              const std::string& key) const {
  auto it = files_.find(application);
  return it != files_.end() && it->second.document.Find(section, key) != nullptr;
}

std::string MemorySettingsStore::FileText(const std::string& application) const {
  auto it = files_.find(application);
  return it == files_.end() ? std::string() : it->second.text;
}

}  // namespace tindora
