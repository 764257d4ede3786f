#pragma once
// The four persistent meters of play in the "Credits" game type: credits put
// in, taken out, staked and won. Every total lives only in the settings store;
// each change reads, adds and writes back the stored text.
#include <cstdint>
#include <string>

#include "platform/settings_store.h"

namespace tindora {

class MeterBook {
 public:
  explicit MeterBook(SettingsStore& store) : store_(store) {}

  void AddToCreditsIn(std::int64_t amount) { Add("CredIn", amount); }
  void AddToCreditsOut(std::int64_t amount) { Add("CredOut", amount); }
  void AddToCreditsPlayed(std::int64_t amount) { Add("CredPlayed", amount); }
  void AddToCreditsWon(std::int64_t amount) { Add("CredWon", amount); }

  // The stored total of a meter ("CredIn", ...), 0 when unreadable.
  std::int64_t Read(const std::string& key);

  static constexpr const char* kApplication = "Tindora";
  static constexpr const char* kSection = "meters";

 private:
  void Add(const std::string& key, std::int64_t amount);
  void Update(const std::string& key, std::int64_t amount);

  SettingsStore& store_;
  bool initialised_ = false;
};

}  // namespace tindora
