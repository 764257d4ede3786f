/*
 * Keeps one auto-play run's totals against its limits and words why it stopped. GameSettled adds
 * each settled game and keeps the first limit reached as the stop. Later games still add to the
 * totals, but the reason stays the same.
 */
#include "engine/auto_play_limits.h"

namespace tindora {

void AutoPlayRun::GameSettled(std::int64_t staked, std::int64_t won) {
  ++played_;
  staked_ += staked;
  won_ += won;
  if (stop_ != AutoPlayStop::None) return;
  // Checked in this order: with a loss limit of 100 and a 10-game limit, a tenth game that leaves
  // a net loss of 120 stops for Loss.
  if (limits_.singleWin > 0 && won >= limits_.singleWin) {
    stop_ = AutoPlayStop::SingleWin;
  } else if (limits_.loss > 0 && NetLoss() >= limits_.loss) {
    stop_ = AutoPlayStop::Loss;
  } else if (limits_.games > 0 && played_ >= limits_.games) {
    stop_ = AutoPlayStop::Games;
  }
}

// -1 means there is no count limit; otherwise the result never drops below 0.
std::int64_t AutoPlayRun::GamesLeft() const {
  if (limits_.games <= 0) return -1;
  return played_ >= limits_.games ? 0 : limits_.games - played_;
}

// None gives "".
std::string AutoPlayStopText(AutoPlayStop stop, const AutoPlayLimits& limits) {
  switch (stop) {
    case AutoPlayStop::SingleWin:
      return "Auto play stopped: a win of " + std::to_string(limits.singleWin) + " or more";
    case AutoPlayStop::Loss:
      return "Auto play stopped: the loss limit of " + std::to_string(limits.loss) + " reached";
    case AutoPlayStop::Games:
      return "Auto play stopped: " + std::to_string(limits.games) + " games played";
    case AutoPlayStop::None:
      break;
  }
  return "";
}

const char* AutoPlayStopName(AutoPlayStop stop) {
  switch (stop) {
    case AutoPlayStop::SingleWin:
      return "single_win";
    case AutoPlayStop::Loss:
      return "loss";
    case AutoPlayStop::Games:
      return "games";
    case AutoPlayStop::None:
      break;
  }
  return "";
}

}  // namespace tindora
