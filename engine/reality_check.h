#pragma once
// When the player is reminded of the time played and where they stand: at
// the interval they chose, counted in the session's playing time. A check
// that falls due while a game runs waits until the game has settled; the
// next one is due an interval after the answer, so a long game never makes
// two fall due at once.
#include <cstdint>
#include <string>

namespace tindora {

// The choices offered, in minutes; 0 is off.
inline constexpr int kRealityCheckChoices[] = {0, 15, 30, 60};
bool RealityCheckOffered(int minutes);

class RealityCheck {
 public:
  // minutes: one of the choices; anything else is off.
  void SetInterval(int minutes, std::int64_t playedMs);
  int IntervalMinutes() const { return minutes_; }
  // For end-to-end tests only: a chosen interval lasts `ms` whatever its
  // minutes (0: as chosen).
  void Shorten(std::int64_t ms) { shortenedMs_ = ms > 0 ? ms : 0; }

  // Whether a check is due at this much playing time.
  bool Due(std::int64_t playedMs) const;
  // The check was shown and answered: the next is an interval on.
  void Answered(std::int64_t playedMs);

 private:
  std::int64_t IntervalMs() const;

  int minutes_ = 0;
  std::int64_t nextMs_ = 0;
  std::int64_t shortenedMs_ = 0;
};

// The reminder's text: "You have played N minutes. Staked S, won W, net ±X."
std::string RealityCheckText(std::int64_t playedMs, std::int64_t staked, std::int64_t won);
// A net result with its sign: "+12", "-30", "0".
std::string SignedCredits(std::int64_t credits);
// The session line's two rows: "Session 1:05" (hours and minutes played)
// and "net -30".
std::string SessionTimeText(std::int64_t playedMs);
std::string SessionNetText(std::int64_t net);

}  // namespace tindora
