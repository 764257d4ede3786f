#pragma once
// The first part of GameInit: the five reels loaded from their strips.
#include "engine/reel_set.h"
#include "platform/pictures.h"

namespace tindora {

// Adds every strip stop with its symbol's picture to empty reels, then places
// the columns: Top 0, Left 0, 150, 300, 450 and 600.
void BuildReels(ReelSet& reels, const PictureStore& pictures);

inline constexpr int kReelPitch = 150;  // from one column's left edge to the next

}  // namespace tindora
