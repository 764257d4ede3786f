/*
 * Reads and writes INI text as an IniDocument, which holds sections of key/value pairs in order.
 * ParseIni refuses text that is not UTF-8 or that holds control bytes other than tab, and drops a
 * leading byte-order mark. It skips blank lines and ';' or '#' comment lines, accepts quoted or
 * bare names, keys and values, and stores them through Set. FormatIni writes every section with a
 * header. A field is quoted only where NeedsQuotes finds that bare text would be trimmed, mistaken
 * for other syntax, or would carry control or invalid bytes, and the quoting uses the escapes
 * ReadQuoted decodes.
 */
#include "platform/ini_document.h"

#include <algorithm>

namespace tindora {

namespace {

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
  // C0, C1 and F5 to FF lead only overlong or out-of-range sequences, so they fall to the final
  // branch and give 0. For example, "\xc3\xa9" gives 2.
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
  // A sequence cut off by the end of the text is invalid.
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
  // An empty key must be quoted because the parser refuses a bare empty key. An empty value or
  // section name reads back bare.
  if (text.empty()) return slot == Slot::Key;
  // The reader trims bare fields and would take a leading quote as the start of a quoted field.
  if (IsBlank(text.front()) || IsBlank(text.back()) || text.front() == '"') return true;
  if (slot == Slot::Key) {
    // A bare key starting with '[' would read as a header, one starting with ';' or '#' as a
    // comment, and an '=' inside it would split the key.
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
    // Valid multibyte characters are copied unchanged. Single bytes go through the escapes below.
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
        // Invalid bytes and control characters become two lowercase hex digits, so 0x7f is written
        // as \x7f.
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
}  // namespace

// Returns the value in the first section with that name, or null. The pointer lasts only until the
// document's sections or values change.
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
  // Takes the last section with the name and appends a new section only when none matches.
  Section* target = nullptr;
  for (Section& s : sections)
    if (s.name == section) target = &s;
  if (!target) {
    sections.push_back({section, {}});
    target = &sections.back();
  }
  // An existing key keeps its place and takes the new value. A new key goes to the end.
  for (auto& [k, v] : target->values) {
    if (k == key) {
      v = value;
      return;
    }
  }
  target->values.emplace_back(key, value);
}

std::optional<IniDocument> ParseIni(std::string_view text) {
  // The whole text must be valid UTF-8. The byte-order mark is valid UTF-8, so it is removed after
  // this check.
  if (!ValidUtf8(text)) return std::nullopt;
  if (text.substr(0, 3) == "\xef\xbb\xbf") text.remove_prefix(3);
  IniDocument document;
  std::string section;
  bool inSection = false;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Lines end at '\n', and a '\r' before it is dropped so CRLF text reads the same.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Tab is the only raw control byte allowed. Others can appear only through \x escapes inside
    // quotes.
    for (char c : line)
      if (c != '\t' && IsControl(static_cast<unsigned char>(c))) return std::nullopt;

    std::size_t pos = 0;
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    // A comment must start its line after optional blanks. Elsewhere ';' and '#' are ordinary
    // text.
    if (pos == line.size() || line[pos] == ';' || line[pos] == '#') continue;

    if (line[pos] == '[') {
      std::size_t p = pos + 1;
      while (p < line.size() && IsBlank(line[p])) ++p;
      if (p < line.size() && line[p] == '"') {
        std::optional<std::string> name = ReadQuoted(line, p);
        if (!name) return std::nullopt;
        while (p < line.size() && IsBlank(line[p])) ++p;
        // After a quoted name only blanks, one ']' and trailing blanks may follow.
        if (p >= line.size() || line[p] != ']' || !OnlyBlanksFrom(line, p + 1)) return std::nullopt;
        section = std::move(*name);
      } else {
        // A bare header closes at the last ']' on the line, so "[a]b]" names the section "a]b".
        std::size_t close = line.rfind(']');
        if (close == std::string_view::npos || close < pos || !OnlyBlanksFrom(line, close + 1))
          return std::nullopt;
        section = std::string(TrimBlanks(line.substr(pos + 1, close - pos - 1)));
      }
      inSection = true;
      bool known = false;
      // A repeated header adds no second section, so its keys merge into the first one.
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
      // A bare key runs to the first '=', so the key in "a=b=c" is "a" and its value is "b=c".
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
      // A quoted value must end the line. A bare value is the rest of the line, trimmed, so "x=1 ;
      // note" gives "1 ; note".
      if (!quoted || !OnlyBlanksFrom(line, p)) return std::nullopt;
      value = std::move(*quoted);
    } else {
      value = std::string(TrimBlanks(line.substr(p)));
    }
    // Keys before any header belong to the unnamed section.
    if (!inSection) section.clear();
    // A key repeated within a section keeps its first place and takes the later value.
    document.Set(section, key, value);
  }
  return document;
}

std::string FormatIni(const IniDocument& document) {
  std::string out;
  for (const IniDocument::Section& s : document.sections) {
    // Sections after the first are separated by a blank line.
    if (!out.empty()) out.push_back('\n');
    out.push_back('[');
    // The unnamed section is written as "[]", which reads back as the empty name.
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
}  // namespace tindora
