#pragma once
// The settings files' format: INI text with [section] headers and key=value
// lines, read and written so that every value comes back exactly.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tindora {

// The contents of one INI file, in file order.
struct IniDocument {
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
    friend bool operator==(const Section&, const Section&) = default;
  };
  std::vector<Section> sections;

  const std::string* Find(std::string_view section, std::string_view key) const;
  void Set(const std::string& section, const std::string& key, const std::string& value);
  friend bool operator==(const IniDocument&, const IniDocument&) = default;
};

// Reads INI text; nullopt when it is not valid UTF-8 or holds a line that is
// no section, key, comment or blank. A repeated key keeps its last value.
std::optional<IniDocument> ParseIni(std::string_view text);

// Writes a document so that ParseIni gives it back exactly: names and values
// with blanks at either end, quotes, control characters or bytes that are
// not UTF-8 are written quoted with backslash escapes (GamesPlayed=" 17").
std::string FormatIni(const IniDocument& document);

}  // namespace tindora
