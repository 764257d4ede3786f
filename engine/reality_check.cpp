/*
 * Decides when a reality check falls due in the session's playing time, and builds the texts shown
 * for the session line and the reminder. SetInterval sets the first deadline, Due compares the
 * playing time with it, and Answered moves it one interval past the answer.
 */
#include "engine/reality_check.h"

#include <algorithm>
#include <iterator>

namespace tindora {

namespace {

constexpr std::int64_t kMinuteMs = 60'000;

}  // namespace

bool RealityCheckOffered(int minutes) {
  return std::find(std::begin(kRealityCheckChoices), std::end(kRealityCheckChoices), minutes) !=
         std::end(kRealityCheckChoices);
}

void RealityCheck::SetInterval(int minutes, std::int64_t playedMs) {
  minutes_ = RealityCheckOffered(minutes) ? minutes : 0;
  nextMs_ = playedMs + IntervalMs();
}

std::int64_t RealityCheck::IntervalMs() const {
  // A shortened interval applies only while a check is chosen, so it never turns an off check on.
  if (minutes_ > 0 && shortenedMs_ > 0) return shortenedMs_;
  return minutes_ * kMinuteMs;
}

bool RealityCheck::Due(std::int64_t playedMs) const {
  return minutes_ > 0 && playedMs >= nextMs_;
}

void RealityCheck::Answered(std::int64_t playedMs) {
  nextMs_ = playedMs + IntervalMs();
}

std::string SignedCredits(std::int64_t credits) {
  // Zero and negatives get no added sign: 0 gives "0", and -30 gives "-30".
  return credits > 0 ? "+" + std::to_string(credits) : std::to_string(credits);
}

std::string SessionTimeText(std::int64_t playedMs) {
  // A negative time shows as 0:00; 125 minutes gives "Session 2:05".
  const std::int64_t minutes = std::max<std::int64_t>(playedMs, 0) / kMinuteMs;
  const std::int64_t rest = minutes % 60;
  return "Session " + std::to_string(minutes / 60) + (rest < 10 ? ":0" : ":") +
         std::to_string(rest);
}

std::string SessionNetText(std::int64_t net) {
  return "net " + SignedCredits(net);
}

std::string RealityCheckText(std::int64_t playedMs, std::int64_t staked, std::int64_t won) {
  const std::int64_t minutes = playedMs / kMinuteMs;
  return "You have played " + std::to_string(minutes) + " minutes" +
         ". Staked " + std::to_string(staked) + ", won " + std::to_string(won) + ", net " +
         SignedCredits(won - staked) + ".";
}

}  // namespace tindora
