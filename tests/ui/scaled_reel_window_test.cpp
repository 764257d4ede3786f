// The reel window repeated at a screen's resolution through whole games:
// spins, win lines drawn and erased, held reels and their scatter frames.
#include <gtest/gtest.h>

#include <map>

#include "platform/scaled_canvas.h"
#include "tests/platform/reference_mirror.h"
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

// The game's own pictures, enlarged pixel by pixel to the device size, each
// made once.
ScaledCanvas::Pictures Enlarged(const PictureStore& store) {
  auto made = std::make_shared<std::map<std::string, std::shared_ptr<const PixelCanvas>>>();
  return
      [&store, made](const std::string& key, int w, int h) -> std::shared_ptr<const PixelCanvas> {
        const PixelCanvas& p = store.Get(key);
        if (p.Null()) return nullptr;
        auto& slot = (*made)[key + ":" + std::to_string(w)];
        if (slot) return slot;
        auto out = std::make_shared<PixelCanvas>(w, h);
        slot = out;
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            out->Bits()[y * w + x] = p.Pixel(x * p.Width() / w, y * p.Height() / h).Argb();
        return out;
      };
}

class ScaledReelWindow : public GameFixture, public ::testing::WithParamInterface<int> {
 protected:
  PixelCanvas& Reels() { return *Controls().reelWindow.Surface(); }
  // Plays wins on every line, a free-game series with held reels, and games
  // at random stops; `check` after every fifth step of the clock (five is
  // prime to the four steps a symbol takes, so every phase is seen) and when
  // each game is settled.
  void Play(const std::function<void(int step)>& check) {
    PutIn(100000);
    Controls().lineButtons[5].Click();  // 9 lines
    int step = 0;
    auto run = [&] {
      do {
        g.Run(11);
        if (++step % 5 == 0) check(step);
      } while (!(g.game.CurrentPhase() == Phase::Idle));
      check(step);
    };
    PlayAt(1, 1, kTwoNines);
    run();
    PlayAt(1, 3, kScattersOn123);
    run();
    Controls().playFreeGamesButton.Click();
    for (int n = 0; n < 3; ++n) {
      g.ScriptRest(2, kPlain);
      run();
      g.Run(900);  // the next free game starts by itself
    }
    for (int n = 0; n < 2; ++n) {
      g.ScriptRest(1 + n, {0, 3 + n, 9, 14, 2 + n, 11});
      Controls().betButtons[2].Click();
      run();
    }
    EXPECT_GT(step, 7 * 100);
  }
};

TEST_F(ScaledReelWindow, AtOneDeviceRowAPixelRowItIsTheReelWindowItself) {
  auto mirror = std::make_unique<ScaledCanvas>(Reels(), 32, 32, Enlarged(g.pictures));
  const ScaledCanvas& scaled = *mirror;
  Reels().SetMirror(std::move(mirror));
  Play([&](int step) { ASSERT_TRUE(scaled.Snapshot() == Reels()) << "step " << step; });
}

// At 1.8 times the scene the reel window moves 57 device rows a slice.
TEST_F(ScaledReelWindow, AtAScaleItShowsWhatOneCanvasOfDevicePixelsWould) {
  auto scaled = std::make_unique<ScaledCanvas>(Reels(), 32, 57, Enlarged(g.pictures));
  auto reference = std::make_unique<test::ReferenceMirror>(Reels(), 32, 57, Enlarged(g.pictures));
  Reels().SetMirror(std::make_unique<test::TeeMirror>(*scaled, *reference));
  Play(
      [&](int step) { ASSERT_TRUE(scaled->Snapshot() == reference->Device()) << "step " << step; });
  EXPECT_EQ(scaled->CellsWithPixels(), 0);  // every cell names a picture or a colour
}

// Where the reels came to rest after steps at a scale, they show what the
// window's whole redraw at that scale shows: the reels drawn afresh at rest,
// the winning lines over them.
TEST_F(ScaledReelWindow, ARestingReelAfterItsStepsIsAWholeRedraw) {
  for (const int rows : {57, 86}) {
    SCOPED_TRACE(rows);
    Reels().SetMirror(std::make_unique<ScaledCanvas>(Reels(), 32, rows, Enlarged(g.pictures)));
    PutIn(1000);
    Controls().lineButtons[5].Click();
    PlayAt(1, 1, kTwoNines);
    ASSERT_TRUE(g.RunUntilIdle());
    const PixelCanvas stepped = dynamic_cast<ScaledCanvas&>(*Reels().Mirror()).Snapshot();
    Reels().SetMirror(std::make_unique<ScaledCanvas>(Reels(), 32, rows, Enlarged(g.pictures)));
    g.mainWindow.onPaint();
    g.Run(50);
    const auto& redrawn = dynamic_cast<ScaledCanvas&>(*Reels().Mirror());
    const PixelCanvas whole = redrawn.Snapshot();
    for (const int left : {0, 150, 300, 450, 600}) {
      const int x0 = redrawn.ToDevice(left), x1 = redrawn.ToDevice(left + 128);
      for (int y = 0; y < whole.Height(); ++y)
        for (int x = x0; x < x1; ++x)
          ASSERT_EQ(stepped.Pixel(x, y), whole.Pixel(x, y)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace tindora
