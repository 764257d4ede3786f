#pragma once
// Five reels on a real reel window, with stop pictures that name themselves:
// pixel (x, y) of the picture of stop s on reel k is RGB(s, y, k), so any
// pixel of the window tells which stop and which line of its picture it shows.
#include <array>
#include <cstdint>

#include "display/reel_drawing.h"
#include "engine/reel_building.h"
#include "engine/reel_set.h"
#include "engine/strips.h"
#include "platform/messages.h"
#include "platform/pixel_canvas.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "tests/support/scripted_random.h"

namespace tindora::test {

inline std::uint32_t TilePixel(int reel, int stop, int y) {
  return Rgb{static_cast<std::uint8_t>(stop), static_cast<std::uint8_t>(y),
             static_cast<std::uint8_t>(reel)}
      .Argb();
}

inline PixelCanvas StopTile(int reel, int stop) {
  PixelCanvas tile(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) tile.Bits()[y * 128 + x] = TilePixel(reel, stop, y);
  return tile;
}

struct ReelRig {
  ReelRig() {
    for (int reel = 1; reel <= kReels; ++reel) {
      for (int stop = 1; stop <= kStripLengths[reel]; ++stop)
        reels(reel).AddSymbol(kStrips[reel][stop], StopTile(reel, stop));
      reels(reel).Left((reel - 1) * kReelPitch);
      reels(reel).Top(0);
    }
  }

  // Starts the given reels as a game does: 18, 26, 34, 42, 50 stops.
  void Start(std::array<std::int16_t, kReels + 1> startStops, std::int16_t order,
             std::array<bool, kReels + 1> held = {}) {
    rowOrder = order;
    for (int reel = 1; reel <= kReels; ++reel) {
      if (held[reel]) continue;
      reels(reel).StartSymbol(startStops[reel]);
      reels(reel).SymbolsToAnimate(static_cast<std::int16_t>(10 + 8 * reel));
    }
  }

  // One animation tick of all five reels; true while any moves.
  bool Tick() {
    bool moving = false;
    for (int reel = 1; reel <= kReels; ++reel) moving |= AnimateReel(reels(reel), window);
    return moving;
  }

  int RunToRest() {
    int ticks = 0;
    while (Tick()) ++ticks;
    return ticks + 1;
  }

  // The stops whose whole pictures fill rows 1..3 of a reel's column; 0 for
  // a row that does not hold exactly one whole picture of this reel.
  std::array<int, 4> ShownStops(int reel) const {
    std::array<int, 4> shown{};
    const int left = reels(reel).Left();
    for (int row = 1; row <= 3; ++row) {
      const std::uint32_t* top = window.Bits() + (row - 1) * 128 * window.Width() + left;
      const int stop = Rgb::FromArgb(top[0]).r;
      bool whole = true;
      for (int y = 0; y < 128 && whole; ++y)
        for (int x = 0; x < 128 && whole; ++x)
          whole = top[y * window.Width() + x] == TilePixel(reel, stop, y);
      shown[row] = whole ? stop : 0;
    }
    return shown;
  }

  ScriptedRandom random;
  RecordingSoundPlayer sound;
  ScriptedMessages messages;
  RecordingProgramControl program;
  std::int16_t rowOrder = 0;
  ReelSet reels{ReelServices{random, sound, messages, program, rowOrder}};
  PixelCanvas window{728, 384, Rgb{128, 0, 0}};
};

}  // namespace tindora::test
