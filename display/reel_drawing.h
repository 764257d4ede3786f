#pragma once
// The reels on the reel window: the column of a spinning reel scrolled a
// quarter stop per tick, a reel at rest drawn whole, and the red frames
// around held scatters during a series.
#include <cstdint>

#include "engine/game_controls.h"
#include "engine/game_state.h"
#include "engine/reel.h"
#include "engine/reel_set.h"
#include "platform/pixel_canvas.h"

namespace tindora {

// One tick: a spinning reel scrolls its column down a quarter stop on
// `target` and advances; the tick that brings it to rest plays the stop
// sound. True while the reel still moves.
bool AnimateReel(Reel& reel, PixelCanvas& target);

// Draws the whole column at rest as it was left under row order `rowOrder`.
// A reel that never finished a spin is first placed at random.
void RepaintReel(Reel& reel, std::int16_t rowOrder, PixelCanvas& target);

// Outlines in red every scatter shown on a held reel, on the reel window,
// once a series runs (bestScatterCount 2 or more). The pen width stays 10.
void FrameHeldScatters(const GameState& state, GameControls& controls, const ReelSet& reels);

}  // namespace tindora
