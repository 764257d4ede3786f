// The sound control of the main window: its steps, what it keeps, and that
// it stands clear of every other control.
#include "platform/picture_catalogue.h"
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

class SoundControlTest : public GameFixture {};

// The comparisons are strict, so rectangles that only share an edge do not overlap: a at x 0 with
// width 10 against b at x 10 fails on 10 < 10.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every control shown besides the sound button and the containers it lies in.
void ExpectClearOfOthers(const Window& window, const Control& button) {
  const Rect place = button.WindowRect();
  for (const Control* c : window.Controls()) {
    // Left out are the button itself, anything not shown on screen, and the game area, which
    // contains the button.
    if (c == &button || !c->ShownOnScreen() || c->Name() == "gameArea") continue;
    EXPECT_FALSE(Overlap(place, c->WindowRect())) << c->Name();
  }
}

TEST_F(SoundControlTest, AClickStepsTheLevelWhichIsHeardAndKept) {
  Button& button = g.mainWindow.sound.button;
  EXPECT_TRUE(button.Visible());
  EXPECT_EQ(button.WindowRect(), (Rect{718, 512, 80, 28}));
  EXPECT_EQ(button.Picture(), SoundPicture(3));
  // Each click moves to the next level and comes back round: 100 goes to 60, then 30, then muted
  // 30, then 100 again. The wave count follows the level and is 0 whenever the sound is muted.
  struct Step {
    SoundLevel level;
    int waves;
  } steps[] = {{{60, false}, 2}, {{30, false}, 1}, {{30, true}, 0}, {{100, false}, 3}};
  for (const Step& step : steps) {
    // The point (750, 525) lies inside the button, which spans x 718 to 798 and y 512 to 540.
    ASSERT_TRUE(g.mainWindow.ClickAt(750, 525));  // as the player clicks it
    EXPECT_EQ(g.sound.Level(), step.level);
    EXPECT_EQ(button.Picture(), SoundPicture(step.waves));
    EXPECT_EQ(g.store.ReadSetting("Preferences", "sound", "Volume", ""),
              std::to_string(step.level.volume));
    EXPECT_EQ(g.store.ReadSetting("Preferences", "sound", "Muted", ""),
              step.level.muted ? "1" : "0");
  }
  // The keys' finer steps show on the same button.
  g.mainWindow.sound.Softer();
  g.mainWindow.sound.Softer();
  g.mainWindow.sound.Softer();
  g.mainWindow.sound.Softer();
  EXPECT_EQ(g.sound.Level(), (SoundLevel{60, false}));
  EXPECT_EQ(button.Picture(), SoundPicture(2));
  g.mainWindow.sound.SwitchMute();
  EXPECT_EQ(button.Picture(), SoundPicture(0));
  // Louder both unmutes and raises 60 to 70, and 70 already shows three waves.
  g.mainWindow.sound.Louder();
  EXPECT_EQ(g.sound.Level(), (SoundLevel{70, false}));
  EXPECT_EQ(button.Picture(), SoundPicture(3));
}

TEST_F(SoundControlTest, WorksDuringASpinAndTouchesNoGame) {
  PutIn(100);
  PlayAt(1, 1, kPlain);
  ASSERT_TRUE((g.game.CurrentPhase() == Phase::Spinning));
  const std::string games = GamesPlayed();
  g.mainWindow.sound.button.Click();
  EXPECT_EQ(g.sound.Level(), (SoundLevel{60, false}));
  EXPECT_EQ(GamesPlayed(), games);
  // The bet of 1 on one line stays the only credit played, and the click starts no game.
  EXPECT_EQ(Meter("CredPlayed"), "1");
}

TEST_F(SoundControlTest, StandsClearOfEveryOtherControl) {
  ExpectClearOfOthers(g.mainWindow, g.mainWindow.sound.button);
  HeadlessOptions options;
  options.screen = {1024, 768};
  ScriptedGame large(options);
  large.display = FakeDisplay({1024, 768}, false);
  large.Start();
  // The button keeps the same distance from the bottom right corner: 1024 - 82 = 942 and 768 - 88
  // = 680, just as 800 - 82 = 718 and 600 - 88 = 512.
  EXPECT_EQ(large.mainWindow.sound.button.WindowRect(), (Rect{942, 680, 80, 28}));
  ExpectClearOfOthers(large.mainWindow, large.mainWindow.sound.button);
}

}  // namespace
}  // namespace tindora
