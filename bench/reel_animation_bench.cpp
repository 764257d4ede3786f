// The reel window's drawing: one animation tick of five spinning reels (due
// every 10 ms) and the drawing of a whole spin.
#include <benchmark/benchmark.h>

#include "display/reel_drawing.h"
#include "engine/reel_building.h"
#include "engine/reel_set.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "tests/support/scripted_random.h"

namespace tindora {
namespace {

// Pictures are filled first, the reels are built from them, and then each of the five reels is
// painted into the canvas at row order 3, so the first timed tick starts from a window that is
// already drawn.
struct Rig {
  Rig() {
    FillStandInPictures(pictures);
    BuildReels(reels, pictures);
    for (int reel = 1; reel <= kReels; ++reel) RepaintReel(reels(reel), rowOrder, window);
  }
  // Reel n starts on symbol n and animates 10 + 8n symbols (reel 1 animates 18, reel 5 animates
  // 50), so the reels stop one after another as in a real spin.
  void StartSpin() {
    for (int reel = 1; reel <= kReels; ++reel) {
      reels(reel).StartSymbol(static_cast<std::int16_t>(reel));
      reels(reel).SymbolsToAnimate(static_cast<std::int16_t>(10 + 8 * reel));
    }
  }

  // These members are declared before `reels` because `reels` is built from them, and members are
  // initialised in declaration order.
  ScriptedRandom random{7};
  RecordingSoundPlayer sound;
  ScriptedMessages messages;
  RecordingProgramControl program;
  std::int16_t rowOrder = 3;
  ReelSet reels{ReelServices{random, sound, messages, program, rowOrder}};
  PictureStore pictures;
  PixelCanvas window{728, 384, Rgb{128, 0, 0}};
};

void BM_AnimationTick(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) {
    for (int reel = 1; reel <= kReels; ++reel) {
      Reel& r = rig.reels(reel);
      // Keep every reel in the fast part of a spin.
      if (r.SymbolsToAnimate() < 8) r.SymbolsToAnimate(1000);
      // DoNotOptimize keeps AnimateReel's moving flag, so the drawing behind it can't be dropped.
      benchmark::DoNotOptimize(AnimateReel(r, rig.window));
    }
  }
  // One item is one tick of all five reels.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnimationTick)->Unit(benchmark::kMicrosecond);

void BM_WholeSpin(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) {
    rig.StartSpin();
    bool moving = true;
    while (moving) {
      moving = false;
      // `|=` keeps the spin going while any reel still reports movement; the loop ends only when
      // every reel has stopped.
      for (int reel = 1; reel <= kReels; ++reel) moving |= AnimateReel(rig.reels(reel), rig.window);
    }
    // The recorded sounds are cleared after each spin so the list doesn't grow over the whole run.
    rig.sound.played.clear();
  }
}
BENCHMARK(BM_WholeSpin)->Unit(benchmark::kMillisecond);

// This repaints the five resting reels at the rig's row order, with no movement, to time one full
// redraw.
void BM_RepaintFiveReels(benchmark::State& state) {
  Rig rig;
  for (auto _ : state)
    for (int reel = 1; reel <= kReels; ++reel)
      RepaintReel(rig.reels(reel), rig.rowOrder, rig.window);
}
BENCHMARK(BM_RepaintFiveReels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tindora
