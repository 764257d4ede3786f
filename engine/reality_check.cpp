#include "engine/reality_check.h"

#include <algorithm>
#include <iterator>

namespace tindora {

namespace {

constexpr std::int64_t kMinuteMs = 60'000;

}  // namespace

void RealityCheck::SetInterval(int minutes, std::int64_t playedMs) {
  const bool offered =
      std::find(std::begin(kRealityCheckChoices), std::end(kRealityCheckChoices), minutes) !=
      std::end(kRealityCheckChoices);
  minutes_ = offered ? minutes : 0;
  nextMs_ = playedMs + minutes_ * kMinuteMs;
}

bool RealityCheck::Due(std::int64_t playedMs) const {
  return minutes_ > 0 && playedMs >= nextMs_;
}

void RealityCheck::Answered(std::int64_t playedMs) {
  nextMs_ = playedMs + minutes_ * kMinuteMs;
}

std::string SignedCredits(std::int64_t credits) {
  return credits > 0 ? "+" + std::to_string(credits) : std::to_string(credits);
}

std::string RealityCheckText(std::int64_t playedMs, std::int64_t staked, std::int64_t won) {
  const std::int64_t minutes = playedMs / kMinuteMs;
  return "You have played " + std::to_string(minutes) + " minutes" +
         ". Staked " + std::to_string(staked) + ", won " + std::to_string(won) + ", net " +
         SignedCredits(won - staked) + ".";
}

}  // namespace tindora
