#include "ui/meter_book.h"

#include <cstdio>
#include <limits>

#include "platform/conversions.h"

namespace tindora {

namespace {
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min() / 2;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max() / 2;
}  // namespace

std::int64_t MeterBook::Read(const std::string& key) {
  const std::string text = store_.ReadSetting(kApplication, kSection, key, "0");
  const auto value = StrictParseWhole(text, kMin, kMax);
  if (value) return *value;
  // A total we cannot read is kept aside for the operator, never lost by
  // being overwritten; the meter goes on from 0.
  store_.WriteSetting(kApplication, kSection, key + "_unreadable", text);
  std::fprintf(stderr,
               "tindora: meter %s held \"%s\", which is not a number; kept as %s_unreadable, "
               "counting on from 0\n",
               key.c_str(), text.c_str(), key.c_str());
  return 0;
}

void MeterBook::Update(const std::string& key, std::int64_t amount) {
  const std::int64_t total = Read(key) + amount;
  store_.WriteSetting(kApplication, kSection, key, PlainForm(total));
}

void MeterBook::Add(const std::string& key, std::int64_t amount) {
  Update(key, amount);
  if (initialised_) return;
  // Once per run every meter is written, so all four keys exist.
  initialised_ = true;
  for (const char* k : {"CredIn", "CredOut", "CredPlayed", "CredWon"}) Update(k, 0);
}

}  // namespace tindora
