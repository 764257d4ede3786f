// The main window after start-up, and its buttons.
#include "platform/picture_catalogue.h"
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

// The control's place as a window rectangle, so each expectation below compares x, y, width and
// height against the design in one value.
Rect At(const Control& c) {
  return c.WindowRect();
}

class LayoutTest : public GameFixture {};

TEST_F(LayoutTest, EveryControlStandsWhereTheDesignPutsIt) {
  GameControls& c = Controls();
  EXPECT_EQ(g.mainWindow.Caption(), "Tindora");
  EXPECT_EQ(At(g.MainControl("gameArea")), (Rect{0, 0, 800, 600}));
  EXPECT_EQ(At(c.reelWindow), (Rect{36, 108, 728, 384}));
  // Buttons i = 1 to 5 stand 100 pixels apart from x 160, so button 3 starts at 360. The line row
  // starts at y 495 and the bet row at y 547, which leaves two pixels between the 50-pixel rows.
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(At(c.lineButtons[i]), (Rect{160 + 100 * (i - 1), 495, 80, 50})) << i;
    EXPECT_EQ(At(c.betButtons[i]), (Rect{160 + 100 * (i - 1), 547, 80, 50})) << i;
  }
  // Covers both rows exactly: x 160 to 640 is where the fifth button ends (560 + 80), and 102
  // pixels high is y 495 to 597 (547 + 50).
  EXPECT_EQ(At(c.playFreeGamesButton), (Rect{160, 495, 480, 102}));
  EXPECT_EQ(At(c.doubleUpButton), (Rect{35, 510, 100, 72}));
  EXPECT_EQ(At(c.autoPlayButton), (Rect{718, 0, 80, 33}));
  EXPECT_EQ(At(g.MainControl("scoreCardButton")), (Rect{718, 542, 80, 28}));
  EXPECT_EQ(At(g.MainControl("quitButton")), (Rect{718, 570, 80, 28}));
  EXPECT_EQ(At(g.MainControl("menuButton")), (Rect{632, 48, 73, 19}));
  // Markers from the top: lines 2, 4, 6, 9, 1, 8, 7, 5, 3, 43 pixels apart.
  const int order[] = {2, 4, 6, 9, 1, 8, 7, 5, 3};
  for (int k = 0; k < 9; ++k) {
    const Image* img = g.mainWindow.Markers().Marker(order[k]).MarkerImage();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(At(*img), (Rect{0, 108 + 43 * k, 35, 42})) << order[k];
    EXPECT_TRUE(img->Visible());
  }
  EXPECT_EQ(g.mainWindow.Markers().Marker(1).MarkerImage(), &g.MainControl("markerImages", 4));
}

TEST(LayoutOnALargerScreenTest, TheGameAreaIsCentredAndTheButtonsFollowTheScreenEdges) {
  HeadlessOptions options;
  options.screen = {1024, 768};
  ScriptedGame g(options);
  // Replaced before Start so that start-up lays the window out on the 1024 by 768 display.
  g.display = FakeDisplay({1024, 768}, false);  // a display that keeps its size
  g.Start();
  // Centred: (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84. The reel window keeps its offset
  // inside the area: 36 + 112 = 148 and 108 + 84 = 192.
  EXPECT_EQ(At(g.MainControl("gameArea")), (Rect{112, 84, 800, 600}));
  EXPECT_EQ(At(g.mainWindow.FlowControls().reelWindow), (Rect{148, 192, 728, 384}));
  // Keeps its distance from the right edge: 1024 - 82 = 942, as 800 - 82 = 718 on the design's
  // screen. Likewise the score card button's 710 is 768 - 58, as 542 is 600 - 58.
  EXPECT_EQ(At(g.mainWindow.FlowControls().autoPlayButton), (Rect{942, 0, 80, 33}));
  EXPECT_EQ(At(g.MainControl("scoreCardButton")), (Rect{942, 710, 80, 28}));
  EXPECT_EQ(At(g.MainControl("quitButton")), (Rect{942, 738, 80, 28}));
}

TEST_F(LayoutTest, ABetClickSelectsItsPictureAndPlays) {
  PutIn(100);
  g.ScriptRest(1, kPlain);
  // The point 500, 572 is the middle of the fourth bet button. One line at 10 takes the balance
  // from 100 to 90.
  EXPECT_TRUE(g.mainWindow.ClickAt(160 + 100 * 3 + 40, 547 + 25));  // bet 10
  EXPECT_EQ(State().betPerLine, 10);
  EXPECT_EQ(Controls().betButtons[4].Picture(), "bet-4-sel");
  EXPECT_EQ(Controls().betButtons[1].Picture(), "bet-1");
  EXPECT_EQ(TheGame().PlayedMeter(), 90);

  // While the reels spin a bet click changes nothing.
  Controls().betButtons[1].Click();
  EXPECT_EQ(State().betPerLine, 10);
  EXPECT_EQ(Controls().betButtons[1].Picture(), "bet-1");
}

TEST_F(LayoutTest, ALineClickSelectsLinesAndMarkersButPlaysNothing) {
  // Button 4 stands for 7 lines. Only that button is disabled afterwards, while markers 1 to 7
  // show as played.
  Controls().lineButtons[4].Click();  // 7 lines
  EXPECT_EQ(State().linesPlayed, 7);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(Controls().lineButtons[i].Enabled(), i != 4) << i;
  for (int line = 1; line <= 9; ++line) {
    const Image* img = g.mainWindow.Markers().Marker(line).MarkerImage();
    EXPECT_EQ(img->Picture(), MarkerPicture(line, line <= 7)) << line;
  }
  EXPECT_EQ(GamesPlayed(), "0");
  // The selected line button no longer takes clicks.
  Controls().lineButtons[4].Click();
  EXPECT_EQ(State().linesPlayed, 7);
}

TEST_F(LayoutTest, DuringACountUpBetsWaitButLinesChange) {
  PutIn(100);
  PlayAt(1, 1, kTwoNines);
  ASSERT_TRUE(g.RunUntil([&] { return ReadyForPlay(TheGame()); }, 5000));
  ASSERT_GT(State().countUpLeft, 0);
  Controls().betButtons[3].Click();
  EXPECT_EQ(State().betPerLine, 1);
  Controls().lineButtons[2].Click();
  EXPECT_EQ(State().linesPlayed, 3);
  EXPECT_TRUE(g.mainWindow.Markers().Marker(3).Enabled());
}

TEST_F(LayoutTest, AMarkerClickDoesNothing) {
  g.mainWindow.Markers().Marker(1).MarkerImage()->Click();
  EXPECT_EQ(State().linesPlayed, 1);
  EXPECT_TRUE(g.mainWindow.ClickAt(10, 280 + 20));
  EXPECT_EQ(State().linesPlayed, 1);
}

}  // namespace
}  // namespace tindora

namespace tindora {
namespace {

TEST_F(LayoutTest, TheKeyboardPlaysAtTheSelectedBetAsItsButtonWould) {
  PutIn(100);
  // Bet 5 on one line: the balance goes from 100 to 95.
  Controls().betButtons[3].Click();  // bet 5, plays
  ASSERT_TRUE(g.RunUntilIdle());
  // A second game at the same bet takes the balance from 95 to 90 and leaves bet button 3
  // selected.
  g.game.PlaySelectedBet();
  EXPECT_EQ(GamesPlayed(), " 2");
  EXPECT_EQ(TheGame().PlayedMeter(), 90);
  EXPECT_EQ(Controls().betButtons[3].Picture(), "bet-3-sel");
}

}  // namespace
}  // namespace tindora
