// Any bytes as a settings file: no crash, and what reads is written back so
// that it reads the same. Any section, key and value survive a round trip.
#include <cstdint>
#include <string>

#include "platform/ini_settings_store.h"
#include "tests/fuzz/fuzz_check.h"

using tindora::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  std::optional<tindora::IniDocument> doc = tindora::ParseIni(text);
  if (doc) {
    const std::string written = tindora::FormatIni(*doc);
    const auto again = tindora::ParseIni(written);
    Check(again.has_value() && *again == *doc, "written document reads the same", text);
    Check(tindora::FormatIni(*again) == written, "writing is stable", text);
  }

  // The input cut in three, as section, key and value.
  const std::size_t a = size / 3, b = 2 * size / 3;
  const std::string section(text.substr(0, a)), key(text.substr(a, b - a)), value(text.substr(b));
  tindora::IniDocument updated = doc.value_or(tindora::IniDocument{});
  updated.Set(section, key, value);
  const auto read = tindora::ParseIni(tindora::FormatIni(updated));
  Check(read.has_value(), "a written file is never corrupt", text);
  const std::string* found = read->Find(section, key);
  Check(found && *found == value, "value reads back exactly", text);
  return 0;
}
