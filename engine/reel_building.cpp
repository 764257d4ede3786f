/*
 * Fills each reel from its built-in strip, one picture per stop, then sets every column's Top to 0
 * and its Left by reel number.
 */
#include "engine/reel_building.h"

#include "engine/strips.h"
#include "platform/picture_catalogue.h"

namespace tindora {

void BuildReels(ReelSet& reels, const PictureStore& pictures) {
  for (int reel = 1; reel <= kReels; ++reel) {
    for (int stop = 1; stop <= kStripLengths[reel]; ++stop) {
      const std::int16_t symbol = kStrips[reel][stop];
      reels(reel).AddSymbol(symbol, pictures.Get(SymbolPicture(symbol)));
    }
  }
  for (int reel = 1; reel <= kReels; ++reel) {
    reels(reel).Top(0);
    // Reel 3, for example, sits at (3 - 1) * 150 = 300.
    reels(reel).Left((reel - 1) * kReelPitch);
  }
}

}  // namespace tindora
