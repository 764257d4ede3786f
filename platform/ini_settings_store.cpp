#include "platform/ini_settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tindora {

namespace {

constexpr std::uintmax_t kLargestSaneFile = 4 * 1024 * 1024;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Length of the valid UTF-8 sequence at text[i], or 0 when it is not one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return 1;
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xbf;  // allowed range of the second byte
  if (c >= 0xc2 && c <= 0xdf) {
    len = 2;
  } else if (c >= 0xe0 && c <= 0xef) {
    len = 3;
    if (c == 0xe0) lo = 0xa0;  // no overlong forms
    if (c == 0xed) hi = 0x9f;  // no surrogates
  } else if (c >= 0xf0 && c <= 0xf4) {
    len = 4;
    if (c == 0xf0) lo = 0x90;
    if (c == 0xf4) hi = 0x8f;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  if (i + len > text.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < len; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xbf) return 0;
  return len;
}

bool IsControl(unsigned char c) {
  return c < 0x20 || c == 0x7f;
}

bool ValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t len = Utf8Length(text, i);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

enum class Slot { Section, Key, Value };

// Whether text must be quoted to read back exactly in its place on a line.
bool NeedsQuotes(std::string_view text, Slot slot) {
  if (text.empty()) return slot == Slot::Key;
  if (IsBlank(text.front()) || IsBlank(text.back()) || text.front() == '"') return true;
  if (slot == Slot::Key) {
    if (text.front() == '[' || text.front() == ';' || text.front() == '#') return true;
    if (text.find('=') != std::string_view::npos) return true;
  }
  for (std::size_t i = 0; i < text.size();) {
    std::size_t len = Utf8Length(text, i);
    if (len == 0 || (len == 1 && IsControl(static_cast<unsigned char>(text[i])))) return true;
    i += len;
  }
  return false;
}

void AppendQuoted(std::string& out, std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t len = Utf8Length(text, i);
    if (len > 1) {
      out.append(text.substr(i, len));
      i += len;
      continue;
    }
    ++i;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (len == 0 || IsControl(c)) {
          out += "\\x";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 15]);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  out.push_back('"');
}

void AppendField(std::string& out, std::string_view text, Slot slot) {
  if (NeedsQuotes(text, slot)) {
    AppendQuoted(out, text);
  } else {
    out.append(text);
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted string starting at line[pos] == '"'; on success pos is just
// past the closing quote.
std::optional<std::string> ReadQuoted(std::string_view line, std::size_t& pos) {
  std::string out;
  std::size_t i = pos + 1;
  while (i < line.size()) {
    char c = line[i++];
    if (c == '"') {
      pos = i;
      return out;
    }
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    if (i >= line.size()) return std::nullopt;
    char e = line[i++];
    switch (e) {
      case '"':
        out.push_back('"');
        break;
      case '\\':
        out.push_back('\\');
        break;
      case 'n':
        out.push_back('\n');
        break;
      case 'r':
        out.push_back('\r');
        break;
      case 't':
        out.push_back('\t');
        break;
      case 'x': {
        if (i + 2 > line.size()) return std::nullopt;
        int hi = HexValue(line[i]), lo = HexValue(line[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;  // no closing quote
}

bool OnlyBlanksFrom(std::string_view line, std::size_t pos) {
  return TrimBlanks(line.substr(std::min(pos, line.size()))).empty();
}

std::string SafeFileStem(const std::string& application) {
  std::string stem;
  for (char c : application) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '_' || c == '-' || c == '.' || c == ' ';
    stem.push_back(plain ? c : '_');
  }
  if (stem.empty() || stem.front() == '.') stem.insert(stem.begin(), '_');
  return stem;
}

enum class FileState { Missing, Good, Bad };

struct Loaded {
  FileState state = FileState::Missing;
  IniDocument document;
};

Loaded Load(const std::filesystem::path& file) {
  Loaded loaded;
  std::error_code ec;
  auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) return loaded;
  loaded.state = FileState::Bad;
  if (!std::filesystem::is_regular_file(status)) return loaded;
  auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kLargestSaneFile) return loaded;
  std::ifstream in(file, std::ios::binary);
  if (!in) return loaded;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return loaded;
  std::optional<IniDocument> document = ParseIni(text);
  if (!document) return loaded;
  loaded.state = FileState::Good;
  loaded.document = std::move(*document);
  return loaded;
}

// Creates the folder and any missing parents, private to the user; on
// failure errno says why.
bool MakeFolder(const std::filesystem::path& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    errno = ENOTDIR;
    return false;
  }
  if (folder.has_parent_path() && folder.parent_path() != folder &&
      !MakeFolder(folder.parent_path()))
    return false;
  if (::mkdir(folder.c_str(), 0700) == 0) return true;
  if (errno != EEXIST) return false;
  if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  errno = ENOTDIR;
  return false;
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
  return buf;
}

// Moves a file the store cannot read out of the way, so the next write does
// not destroy what a person may want to look at.
void KeepAside(const std::filesystem::path& file) {
  if (const auto kept = MoveAside(file, "corrupt")) {
    std::fprintf(stderr, "Tindora: settings file %s could not be read; kept as %s\n", file.c_str(),
                 kept->c_str());
  } else {
    std::fprintf(stderr, "Tindora: settings file %s could not be read and not be kept aside\n",
                 file.c_str());
  }
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The store's temporary file for a file: ".<name>.XXXXXX" beside it.
std::string TemporaryPattern(const std::filesystem::path& file) {
  return (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
}

StoreWrite Failure(const std::filesystem::path& path, int error) {
  return StoreWrite::Failed(path.string() + ": " + std::strerror(error));
}

// Temporary file in the same folder, flushed to disk, renamed over the old
// one, and the folder flushed: a kill at any moment leaves the old file or
// the new one, never half of either. Without `sync` the flushes are skipped:
// a kill still leaves one whole file, a power cut may not.
StoreWrite ReplaceFile(const std::filesystem::path& file, std::string_view text, bool sync) {
  std::string temp = TemporaryPattern(file);
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return Failure(file.parent_path(), errno);
  int error = 0;
  if (!WriteAll(fd, text) || (sync && ::fsync(fd) != 0)) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temp.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return Failure(file, error);
  }
  if (sync) {
    int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  return {};
}

// Whether name is one of the store's temporary files for the application's
// file: ".<stem>.ini." and the six characters mkstemp chooses.
bool IsTemporaryOf(const std::string& name, const std::string& fileName) {
  const std::string prefix = "." + fileName + ".";
  if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               const std::string& why) {
  const std::string base = file.string() + "." + why + "-" + Timestamp();
  std::string target = base;
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(target, ec) && n < 1000; ++n)
    target = base + "-" + std::to_string(n);
  if (std::rename(file.c_str(), target.c_str()) != 0) return std::nullopt;
  return target;
}

const std::string* IniDocument::Find(std::string_view section, std::string_view key) const {
  for (const Section& s : sections) {
    if (s.name != section) continue;
    for (const auto& [k, v] : s.values)
      if (k == key) return &v;
  }
  return nullptr;
}

void IniDocument::Set(const std::string& section, const std::string& key,
                      const std::string& value) {
  Section* target = nullptr;
  for (Section& s : sections)
    if (s.name == section) target = &s;
  if (!target) {
    sections.push_back({section, {}});
    target = &sections.back();
  }
  for (auto& [k, v] : target->values) {
    if (k == key) {
      v = value;
      return;
    }
  }
  target->values.emplace_back(key, value);
}

std::optional<IniDocument> ParseIni(std::string_view text) {
  if (!ValidUtf8(text)) return std::nullopt;
  if (text.substr(0, 3) == "\xef\xbb\xbf") text.remove_prefix(3);
  IniDocument document;
  std::string section;
  bool inSection = false;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    for (char c : line)
      if (c != '\t' && IsControl(static_cast<unsigned char>(c))) return std::nullopt;

    std::size_t pos = 0;
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    if (pos == line.size() || line[pos] == ';' || line[pos] == '#') continue;

    if (line[pos] == '[') {
      std::size_t p = pos + 1;
      while (p < line.size() && IsBlank(line[p])) ++p;
      if (p < line.size() && line[p] == '"') {
        std::optional<std::string> name = ReadQuoted(line, p);
        if (!name) return std::nullopt;
        while (p < line.size() && IsBlank(line[p])) ++p;
        if (p >= line.size() || line[p] != ']' || !OnlyBlanksFrom(line, p + 1)) return std::nullopt;
        section = std::move(*name);
      } else {
        std::size_t close = line.rfind(']');
        if (close == std::string_view::npos || close < pos || !OnlyBlanksFrom(line, close + 1))
          return std::nullopt;
        section = std::string(TrimBlanks(line.substr(pos + 1, close - pos - 1)));
      }
      inSection = true;
      bool known = false;
      for (const auto& s : document.sections) known = known || s.name == section;
      if (!known) document.sections.push_back({section, {}});
      continue;
    }

    std::string key;
    std::size_t p = pos;
    if (line[p] == '"') {
      std::optional<std::string> quoted = ReadQuoted(line, p);
      if (!quoted) return std::nullopt;
      key = std::move(*quoted);
      while (p < line.size() && IsBlank(line[p])) ++p;
      if (p >= line.size() || line[p] != '=') return std::nullopt;
    } else {
      p = line.find('=', pos);
      if (p == std::string_view::npos) return std::nullopt;
      key = std::string(TrimBlanks(line.substr(pos, p - pos)));
      if (key.empty()) return std::nullopt;
    }
    ++p;  // past '='
    while (p < line.size() && IsBlank(line[p])) ++p;
    std::string value;
    if (p < line.size() && line[p] == '"') {
      std::optional<std::string> quoted = ReadQuoted(line, p);
      if (!quoted || !OnlyBlanksFrom(line, p)) return std::nullopt;
      value = std::move(*quoted);
    } else {
      value = std::string(TrimBlanks(line.substr(p)));
    }
    // Keys before any header belong to the unnamed section.
    if (!inSection) section.clear();
    document.Set(section, key, value);
  }
  return document;
}

std::string FormatIni(const IniDocument& document) {
  std::string out;
  for (const IniDocument::Section& s : document.sections) {
    if (!out.empty()) out.push_back('\n');
    out.push_back('[');
    AppendField(out, s.name, Slot::Section);
    out += "]\n";
    for (const auto& [key, value] : s.values) {
      AppendField(out, key, Slot::Key);
      out.push_back('=');
      AppendField(out, value, Slot::Value);
      out.push_back('\n');
    }
  }
  return out;
}

IniSettingsStore::IniSettingsStore(std::filesystem::path folder, Durability durability)
    : folder_(std::move(folder)), sync_(durability == Durability::Synced) {}

std::filesystem::path IniSettingsStore::FileFor(const std::string& application) const {
  return folder_ / (SafeFileStem(application) + ".ini");
}

std::string IniSettingsStore::ReadSetting(const std::string& application,
                                          const std::string& section, const std::string& key,
                                          const std::string& defaultValue) {
  Loaded loaded = Load(FileFor(application));
  const std::string* value = loaded.document.Find(section, key);
  return value ? *value : defaultValue;
}

StoreWrite IniSettingsStore::WriteSettings(const std::string& application,
                                           const std::vector<SettingChange>& changes) {
  if (!MakeFolder(folder_)) return Failure(folder_, errno);
  const std::filesystem::path file = FileFor(application);
  Loaded loaded = Load(file);
  if (loaded.state == FileState::Bad) KeepAside(file);
  for (const SettingChange& c : changes) loaded.document.Set(c.section, c.key, c.value);
  return ReplaceFile(file, FormatIni(loaded.document), sync_);
}

std::vector<std::string> IniSettingsStore::RemoveStaleTemporaries(
    const std::vector<std::string>& applications) {
  std::vector<std::string> removed;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    for (const std::string& application : applications) {
      if (!IsTemporaryOf(name, FileFor(application).filename().string())) continue;
      std::error_code removeError;
      if (it->is_regular_file(removeError) && std::filesystem::remove(it->path(), removeError))
        removed.push_back(name);
    }
  }
  return removed;
}

std::filesystem::path DefaultSettingsFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && config[0] == '/') return std::filesystem::path(config) / "Tindora";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::filesystem::path(home) / ".config" / "Tindora";
  return std::filesystem::temp_directory_path() / "Tindora";
}

}  // namespace tindora
