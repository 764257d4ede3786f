#pragma once
// The five reels, Reels(1) to Reels(5) from left to right.
#include <array>
#include <cstdint>

#include "engine/game_state.h"
#include "engine/reel.h"

namespace tindora {

class ReelSet {
 public:
  // Five empty reels; BuildReels loads their strips.
  explicit ReelSet(const ReelServices& services)
      : reels_{Reel(services), Reel(services), Reel(services), Reel(services), Reel(services)} {}

  Reel& operator()(int reel) { return reels_[reel - 1]; }
  const Reel& operator()(int reel) const { return reels_[reel - 1]; }

  // CurrentStop of every reel, by reel (slot 0 unused).
  std::array<std::int16_t, kReels + 1> Stops() const {
    std::array<std::int16_t, kReels + 1> stops{};
    for (int reel = 1; reel <= kReels; ++reel) stops[reel] = (*this)(reel).CurrentStop();
    return stops;
  }

 private:
  std::array<Reel, kReels> reels_;
};

}  // namespace tindora
