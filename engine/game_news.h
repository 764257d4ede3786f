#pragma once
// The one way the game tells its screens what changed: after every command
// and every step of the flow, each watcher hears once which parts moved, and
// draws them again from the game. Nothing else writes what they show.
#include <cstdint>

namespace tindora {

enum class News : std::uint32_t {
  None = 0,
  Money = 1u << 0,        // the balance, the credits scored, the last win, the offer
  Session = 1u << 1,      // the session line: the time played and the net result
  Fault = 1u << 2,        // the records' fault or notice, a failure, a hold
  LinesAndBet = 1u << 3,  // the lines played and the bet per line
  GameType = 1u << 4,     // "Credits" or "Percent"
  AutoPlay = 1u << 5,     // auto play on or off, the games left, why it stopped
  Gamble = 1u << 6,       // the gamble opened, a card drawn or settled, closed
  Phase = 1u << 7,        // where the game stands
};

constexpr News operator|(News a, News b) {
  return static_cast<News>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr News& operator|=(News& a, News b) { return a = a | b; }
// True when `news` tells of any part of `part`.
constexpr bool Tells(News news, News part) {
  return (static_cast<std::uint32_t>(news) & static_cast<std::uint32_t>(part)) != 0;
}

class GameWatcher {
 public:
  virtual ~GameWatcher() = default;
  virtual void GameChanged(News news) = 0;
};

}  // namespace tindora
