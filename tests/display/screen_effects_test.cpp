// What the game shows on the main window besides the reels' movement: the
// frames around held scatters and the counters of the game type.
#include <gtest/gtest.h>

#include "../engine/game_parts.h"
#include "display/game_type.h"
#include "display/reel_drawing.h"

namespace tindora {
namespace {

using test::GameParts;

TEST_F(GameParts, FramesHeldScattersOnlyOnceASeriesRuns) {
  // Reel 1 holds its scatter in the top row under order 1 (stop 20), reel 2
  // in the bottom row under order 5 (stop 8: offset 1 is the bottom row).
  RestAt({0, 20, 8, 5, 5, 5});
  state.holdFlags = {false, true, true};
  state.holdRowOrders = {0, 1, 5};
  PixelCanvas& target = *controls.reelWindow.Surface();
  const PixelCanvas blank = target;

  state.bestScatterCount = 1;
  FrameHeldScatters(state, controls, reels);
  EXPECT_TRUE(target == blank);

  state.bestScatterCount = 2;
  FrameHeldScatters(state, controls, reels);
  const Rgb red{255, 0, 0}, background{128, 0, 0};
  struct Frame {
    int x, y;
  };
  for (Frame f : {Frame{10, 10}, Frame{160, 266}}) {
    EXPECT_EQ(target.Pixel(f.x, f.y), red);
    EXPECT_EQ(target.Pixel(f.x + 108, f.y + 108), red);
    EXPECT_EQ(target.Pixel(f.x + 54, f.y + 54), background);  // only an outline
  }
  EXPECT_EQ(target.Pixel(160, 10), background);  // reel 2's top row holds no scatter
  EXPECT_EQ(target.Pixel(10, 138), background);
  EXPECT_EQ(target.PenWidth(), 10);
}

TEST_F(GameParts, GameTypeSwitchZeroesTheCountersAndShowsThePercentOnes) {
  for (bool percent : {true, false, true}) {
    SCOPED_TRACE(percent);
    for (Label* l : {&controls.betValueLabel, &controls.wonValueLabel, &controls.playedMeterLabel,
                     &controls.scoredMeterLabel, &controls.returnPercentLabel})
      l->SetCaption("12");
    SetGameType(controls, percent);
    EXPECT_EQ(controls.playedCaptionLabel.Caption(), percent ? "Played" : "Credits");
    for (const Label* l :
         {&controls.betValueLabel, &controls.wonValueLabel, &controls.playedMeterLabel,
          &controls.scoredMeterLabel, &controls.returnPercentLabel})
      EXPECT_EQ(l->Caption(), "0") << l->Name();
    for (const Label* l :
         {&controls.returnCaptionLabel, &controls.scoredMeterLabel, &controls.percentCaptionLabel,
          &controls.returnPercentLabel, &controls.percentSignLabel})
      EXPECT_EQ(l->Visible(), percent) << l->Name();
    EXPECT_TRUE(controls.playedMeterLabel.Visible());
  }
}

}  // namespace
}  // namespace tindora
