/*
 * Tests how a reel spins, comes to rest and is drawn, checking that the rows left in view are the
 * strip stops that `GetResult` reads under each of the six row orders. Each test builds a
 * `ReelRig`, which supplies the reels, the window canvas, scripted random numbers, and records of
 * played sounds, shown messages and program end. A spin is set up by `StartSymbol` then
 * `SymbolsToAnimate`, and `AnimateReel` is stepped until it returns false. `RepaintReel` draws a
 * reel at rest, and `ShownStops` reads back which stop each row shows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/reel_drawing.h"
#include "engine/pay_line_rows.h"
#include "reel_rig.h"

namespace tindora {
namespace {

using test::ReelRig;

// A spin of one reel from its start stop, the others at rest.
void SpinOne(ReelRig& rig, int reel, int start, int stops, std::int16_t order) {
  // The row order is set before the spin starts so the rows drawn at rest follow it.
  rig.rowOrder = order;
  rig.reels(reel).StartSymbol(static_cast<std::int16_t>(start));
  rig.reels(reel).SymbolsToAnimate(static_cast<std::int16_t>(stops));
  // Each call advances the reel one quarter of a stop; false means the reel is at rest.
  while (AnimateReel(rig.reels(reel), rig.window)) {
  }
}

// One spin and the rest position it must reach: stop and symbol for each row, with slot 0 of both
// arrays left unused so rows index 1 to 3.
struct RestCase {
  int reel, start, stops, order;
  int currentStop;
  std::array<int, 4> rowStops;    // top, middle, bottom (slot 0 unused)
  std::array<int, 4> rowSymbols;  // as the strip has them
};

TEST(Reel, ComesToRestShowingTheRowsOfItsOrder) {
  // The rest stop is the start plus the stops spun, wrapped to the strip: reel 1 goes from 33 by
  // 18 to 51, which wraps to stop 1. Under order 1 the top, middle and bottom rows are offsets 1,
  // 2 and 3 back from there: stops 50, 49 and 48. Order 5 reverses this, with stops 3, 4 and 5
  // around stop 6.
  const RestCase cases[] = {
      {3, 28, 34, 1, 6, {0, 5, 4, 3}, {0, 0, 12, 1}},
      {3, 28, 34, 5, 6, {0, 3, 4, 5}, {0, 1, 12, 0}},
      {1, 33, 18, 1, 1, {0, 50, 49, 48}, {0, 3, 10, 1}},
      {5, 1, 50, 6, 23, {0, 20, 22, 21}, {0, 8, 3, 5}},
  };
  for (const RestCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "reel " << c.reel << " order " << c.order);
    ReelRig rig;
    SpinOne(rig, c.reel, c.start, c.stops, static_cast<std::int16_t>(c.order));
    const Reel& reel = rig.reels(c.reel);
    EXPECT_EQ(reel.CurrentStop(), c.currentStop);
    // Quarter 4 means the reel stands on a whole stop.
    EXPECT_EQ(reel.CurrentQuarter(), 4);
    EXPECT_EQ(rig.ShownStops(c.reel), c.rowStops);
    for (int row = 1; row <= 3; ++row) {
      // The row's offset under this order must read the same symbol that the strip holds at the
      // stop drawn in that row.
      EXPECT_EQ(reel.GetResult(RowOffset(row, c.order)), c.rowSymbols[row]) << "row " << row;
      EXPECT_EQ(kStrips[c.reel][c.rowStops[row]], c.rowSymbols[row]) << "row " << row;
    }
  }
}

TEST(Reel, GetResultCountsBackFromCurrentStopWhateverTheOrder) {
  ReelRig rig;
  SpinOne(rig, 3, 28, 34, 5);
  // Under order 5 offsets still count back from the current stop, so offset 1 is the bottom row
  // drawn, not the top.
  EXPECT_EQ(rig.reels(3).GetResult(1), 0);
  EXPECT_EQ(rig.reels(3).GetResult(2), 12);
  EXPECT_EQ(rig.reels(3).GetResult(3), 1);
  // Counting back past stop 1 wraps: stop 26 of a 28-stop strip.
  rig.reels(4).StartSymbol(1);
  // With the reel at stop 1, offset 3 counts back to stop -2, which wraps to 26 on this strip.
  EXPECT_EQ(rig.reels(4).GetResult(3), kStrips[4][26]);
  EXPECT_TRUE(rig.messages.shown.empty());
}

TEST(Reel, SpinOf18StopsTakes72Steps) {
  ReelRig rig;
  Reel& reel = rig.reels(1);
  reel.StartSymbol(7);
  reel.SymbolsToAnimate(18);
  // Four steps per stop: 18 stops take 72 steps, so the first 71 report movement and the 72nd
  // reports rest at 7 + 18 = 25.
  for (int step = 1; step <= 71; ++step) ASSERT_TRUE(AnimateReel(reel, rig.window)) << step;
  EXPECT_FALSE(AnimateReel(reel, rig.window));
  EXPECT_EQ(reel.CurrentStop(), 25);

  // Stepping a reel at rest must leave the canvas, stop, quarter and sound list untouched.
  const PixelCanvas before = rig.window;
  const auto sounds = rig.sound.played.size();
  EXPECT_FALSE(AnimateReel(reel, rig.window));
  EXPECT_EQ(reel.CurrentStop(), 25);
  EXPECT_EQ(reel.CurrentQuarter(), 4);
  EXPECT_TRUE(rig.window == before);
  EXPECT_EQ(rig.sound.played.size(), sounds);
}

TEST(Reel, EndModIsZeroOutsideItsTable) {
  const std::int16_t outside[][2] = {{4, 2}, {1, 0}, {2, 7}, {0, 3}, {-1, 5}, {3, -2}};
  // Pairs outside `EndMod`'s table, including negative and zero indices, return 0 rather than
  // failing.
  for (const auto& c : outside) EXPECT_EQ(Reel::EndMod(c[0], c[1]), 0) << c[0] << "," << c[1];
  EXPECT_EQ(Reel::EndMod(1, 5), -2);
  EXPECT_EQ(Reel::EndMod(3, 3), 2);
}

TEST(Reel, GetResultOutOfRangeShowsTheMessageAndEndsTheProgram) {
  for (std::int16_t offset : {0, 4, -1}) {
    SCOPED_TRACE(offset);
    ReelRig rig;
    rig.reels(2).StartSymbol(10);
    // Offsets 0, 4 and -1 lie outside 1 to 3. Each one returns 0, shows one OK message under the
    // program title, and ends the program with status 1.
    EXPECT_EQ(rig.reels(2).GetResult(offset), 0);
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].prompt, "GetResult(offset): offset out of range (0->3)");
    EXPECT_EQ(rig.messages.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(rig.messages.shown[0].title, kProgramTitle);
    EXPECT_TRUE(rig.program.ended);
    EXPECT_EQ(rig.program.status, 1);
  }
}

TEST(Reel, AddSymbolCutsFourQuartersRoundedHalvesToEven) {
  struct Case {
    int height;
    std::array<int, 4> ys;
    int sliceHeight;
  };
  const Case cases[] = {
      {128, {0, 32, 64, 96}, 32},
      {130, {0, 32, 65, 98}, 32},  // 32.5 and 97.5 go to the even neighbour
      {126, {0, 32, 63, 94}, 32},  // 31.5 and 94.5 likewise
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    ReelRig rig;
    PixelCanvas pic(100, c.height, Rgb{1, 2, 3});
    Reel reel(ReelServices{rig.random, rig.sound, rig.messages, rig.program, rig.rowOrder});
    reel.AddSymbol(7, pic);
    // Filling the source afterwards checks that the stop holds its own pixels, not a view of
    // `pic`.
    pic.Fill(Rgb{9, 9, 9});  // the stop keeps its own copy
    ASSERT_EQ(reel.StripLength(), 1);
    EXPECT_EQ(reel.Stop(1).symbol, 7);
    EXPECT_EQ(reel.Stop(1).picture.Pixel(50, 5), (Rgb{1, 2, 3}));
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(reel.Stop(1).slices[i], (Rect{0, c.ys[i - 1], 100, c.sliceHeight})) << i;
  }
}

TEST(Reel, AfterEveryFourthStepTheColumnHoldsThreeWholePictures) {
  ReelRig rig;
  for (int reel = 1; reel <= kReels; ++reel) RepaintReel(rig.reels(reel), 0, rig.window);
  rig.Start({0, 3, 50, 12, 28, 1}, 4);
  for (int step = 1; rig.Tick(); ++step) {
    // Only every fourth step lands on whole stops, so only then must each row show a stop; 0 would
    // mean no single stop fills the row.
    if (step % 4 != 0) continue;
    for (int reel = 1; reel <= kReels; ++reel) {
      const auto shown = rig.ShownStops(reel);
      for (int row = 1; row <= 3; ++row)
        ASSERT_NE(shown[row], 0) << "step " << step << " reel " << reel << " row " << row;
    }
  }
}

// Every reel under every order, starting at the ends of its strip and inside
// it: the rows the spin leaves in view are the stops the scoring reads.
TEST(Reel, RowsDrawnBySpinAreTheRowsRead) {
  for (int reel = 1; reel <= kReels; ++reel) {
    const int length = kStripLengths[reel];
    ReelRig rig;
    for (int order = 1; order <= 6; ++order) {
      // Starts at 1 and at the strip's length make the rows wrap past both ends of the strip.
      for (int start : {1, 2, length / 2, length}) {
        SCOPED_TRACE(testing::Message()
                     << "reel " << reel << " order " << order << " start " << start);
        SpinOne(rig, reel, start, 3, static_cast<std::int16_t>(order));
        const Reel& r = rig.reels(reel);
        const auto shown = rig.ShownStops(reel);
        for (int row = 1; row <= 3; ++row) {
          const int offset = RowOffset(row, order);
          EXPECT_EQ(shown[row], WrapStop(r.CurrentStop() - offset, length)) << "row " << row;
          EXPECT_EQ(r.GetResult(static_cast<std::int16_t>(offset)), kStrips[reel][shown[row]]);
        }
      }
    }
  }
}

// The same for every stop through RepaintReel, which draws a reel at rest.
TEST(Reel, RowsRepaintedAreTheRowsReadAtEveryStop) {
  ReelRig rig;
  for (int reel = 1; reel <= kReels; ++reel) {
    const int length = kStripLengths[reel];
    for (int stop = 1; stop <= length; ++stop) {
      // A one-stop spin puts the reel at `stop` + 1, wrapped, so the loop covers every rest
      // position.
      SpinOne(rig, reel, stop, 1, 1);
      const Reel& r = rig.reels(reel);
      for (std::int16_t order = 1; order <= 6; ++order) {
        RepaintReel(rig.reels(reel), order, rig.window);
        const auto shown = rig.ShownStops(reel);
        for (int row = 1; row <= 3; ++row) {
          const int offset = RowOffset(row, order);
          ASSERT_EQ(shown[row], WrapStop(r.CurrentStop() - offset, length))
              << "reel " << reel << " stop " << stop << " order " << order << " row " << row;
          ASSERT_EQ(r.GetResult(static_cast<std::int16_t>(offset)), kStrips[reel][shown[row]]);
        }
      }
    }
  }
}

TEST(Reel, RepaintRedrawsTheSpinAndOtherOrdersRearrangeIt) {
  ReelRig rig;
  rig.Start({0, 9, 40, 20, 3, 27}, 5);
  rig.RunToRest();
  const PixelCanvas rest = rig.window;
  std::array<std::array<int, 4>, kReels + 1> spun{};
  for (int reel = 1; reel <= kReels; ++reel) spun[reel] = rig.ShownStops(reel);

  // Repainting under the order of the spin (5) must reproduce the window pixel for pixel.
  for (int reel = 1; reel <= kReels; ++reel) RepaintReel(rig.reels(reel), 5, rig.window);
  EXPECT_TRUE(rig.window == rest);

  for (int reel = 1; reel <= kReels; ++reel) {
    // Order 1 draws the same three stops with top and bottom exchanged, because order 5 reads them
    // in the opposite direction.
    RepaintReel(rig.reels(reel), 1, rig.window);
    EXPECT_EQ(rig.ShownStops(reel),
              (std::array<int, 4>{0, spun[reel][3], spun[reel][2], spun[reel][1]}))
        << "reel " << reel;
  }
}

TEST(Reel, FirstRepaintPlacesANeverSpunReelAtRandomInNaturalOrder) {
  ReelRig rig;
  // The scripted whole number 2, drawn from 28, becomes the starting stop of a reel that has never
  // been spun.
  rig.random.ScriptWhole(2, 28);
  Reel& reel = rig.reels(4);
  RepaintReel(reel, 0, rig.window);
  EXPECT_EQ(reel.LastStop(), 2);
  EXPECT_EQ(reel.LastQuarter(), 1);
  // Order 0 on a never-spun reel shows the natural order: the last stop, then the two before it,
  // wrapping to 28.
  EXPECT_EQ(rig.ShownStops(4), (std::array<int, 4>{0, 2, 1, 28}));
  // Placed once: a second repaint draws the same.
  const PixelCanvas first = rig.window;
  RepaintReel(reel, 0, rig.window);
  EXPECT_TRUE(rig.window == first);
  // The random number is used up by the first repaint, so the second repaint draws without another
  // draw.
  EXPECT_EQ(rig.random.Pending(), 0u);
}

TEST(Reel, HeldReelRepaintsItsRowsUnderItsHoldOrder) {
  ReelRig rig;
  rig.Start({0, 5, 5, 5, 5, 5}, 3);
  rig.RunToRest();
  const auto heldRows = rig.ShownStops(2);

  // The next game spins the other reels under another order.
  rig.Start({0, 30, 0, 8, 8, 8}, 6, {false, false, true, false, false, false});
  rig.RunToRest();
  // The held reel is drawn under its hold order 3 whatever `rowOrder` currently holds.
  for (std::int16_t current : {1, 2, 6}) {
    rig.rowOrder = current;
    rig.window.Fill(Rgb{128, 0, 0});
    RepaintReel(rig.reels(2), 3, rig.window);
    EXPECT_EQ(rig.ShownStops(2), heldRows) << "RowOrder " << current;
  }
}

// The tick of every stop sound, from the start of the spin.
std::vector<int> StopSoundTicks(ReelRig& rig) {
  std::vector<int> ticks;
  // The 400-tick cap stops the loop even if a reel never reports rest.
  for (int tick = 1; tick <= 400; ++tick) {
    const auto before = rig.sound.played.size();
    const bool moving = rig.Tick();
    for (auto i = before; i < rig.sound.played.size(); ++i) {
      EXPECT_EQ(rig.sound.played[i].fileName, "TQ-QuietClonk.wav");
      EXPECT_TRUE(rig.sound.played[i].fallBackToDefault);
      ticks.push_back(tick);
    }
    // The tick of the last stop is recorded before the loop ends, so the final reel's sound is
    // kept.
    if (!moving) break;
  }
  return ticks;
}

TEST(Reel, ReelsSoundOnceEachAsTheyComeToRest) {
  ReelRig rig;
  rig.Start({0, 1, 2, 3, 4, 5}, 2);
  // In this spin the reels come to rest 32 ticks apart, eight stops each, and each sounds once.
  EXPECT_EQ(StopSoundTicks(rig), (std::vector<int>{72, 104, 136, 168, 200}));
  for (int reel = 1; reel <= kReels; ++reel) EXPECT_TRUE(rig.reels(reel).StopSoundPlayed());

  // Held reels 2 and 4 neither move nor sound.
  rig.Start({0, 10, 0, 10, 0, 10}, 4, {false, false, true, false, true, false});
  // Only reels 1, 3 and 5 spin, so three sounds follow the five earlier ones.
  EXPECT_EQ(StopSoundTicks(rig), (std::vector<int>{72, 136, 200}));

  // At rest nothing sounds again.
  EXPECT_FALSE(rig.Tick());
  // Eight sounds in total: the extra tick at rest added none.
  EXPECT_EQ(rig.sound.played.size(), 8u);
}

TEST(Reel, NeverMovedReelSoundsOnItsFirstTick) {
  ReelRig rig;
  // A reel that was never given a spin is already at rest on its first step and sounds then; the
  // second step adds no sound.
  EXPECT_FALSE(AnimateReel(rig.reels(3), rig.window));
  EXPECT_FALSE(AnimateReel(rig.reels(3), rig.window));
  EXPECT_EQ(rig.sound.played.size(), 1u);
}

TEST(Reel, BlurPicturesComeFromTheStripAtRandom) {
  ReelRig rig;
  // The first stop to enter of a 50-stop spin is drawn as blur stop 17.
  rig.random.ScriptWhole(17, 28);
  rig.rowOrder = 1;
  rig.reels(5).StartSymbol(1);
  rig.reels(5).SymbolsToAnimate(50);
  // Four quarter steps bring the first entering stop into the top row, drawn as the scripted blur
  // stop.
  for (int step = 0; step < 4; ++step) AnimateReel(rig.reels(5), rig.window);
  EXPECT_EQ(rig.reels(5).BlurStop(), 17);
  EXPECT_EQ(rig.ShownStops(5)[1], 17);
}

}  // namespace
}  // namespace tindora
