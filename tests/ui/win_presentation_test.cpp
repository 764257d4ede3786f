// The win shown after the reels stop, on the headless game and the virtual
// clock: the settled picture first, then the winning symbols framed and the
// paying lines one at a time, until the next game or any input.
#include "display/win_marks.h"
#include "platform/scaled_canvas.h"
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

// Under row order 1 lines 3, 5 and 8 pay: four, three and three symbols
// from reel 1 (50, 10 and 10 a credit), and no scatter.
constexpr std::array<int, 6> kThreeLines{0, 1, 4, 4, 5, 5};

class WinPresentationTest : public GameFixture {
 protected:
  const WinPresentation& Show() { return g.mainWindow.WinShow(); }
  const PixelCanvas& Reels() { return *Controls().reelWindow.Surface(); }
  // A pixel on the frame of a symbol's tile (its left edge, half way down).
  Rgb FrameAt(int reel, int row) {
    const Rect tile = SymbolTile(reel, row);
    return Reels().Pixel(tile.x + 1, tile.y + tile.h / 2);
  }

  // Nine lines at 1, a game coming to rest on the three-line win; returns
  // once it is settled.
  void PlayThreeLines() {
    PutIn(1000);
    Controls().lineButtons[5].Click();
    PlayAt(1, 1, kThreeLines);
    ASSERT_TRUE(g.RunUntil([&] { return Show().Running(); }, 20000));
  }
};

TEST_F(WinPresentationTest, FramesTheWinThenShowsEachLineAloneWithItsWin) {
  PlayThreeLines();
  const WinShowing& shown = Show().Shown();
  ASSERT_EQ(shown.lineCount, 3);
  const int lines[3] = {3, 5, 8}, counts[3] = {4, 3, 3};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(shown.lines[i].line, lines[i]);
    EXPECT_EQ(shown.lines[i].pay.count, counts[i]);
  }

  // One step long the settled picture stays as it was drawn.
  const PixelCanvas settled = Reels();
  g.Run(WinPresentation::kStepMs - 5);
  EXPECT_EQ(Show().Step(), -1);
  EXPECT_TRUE(Reels() == settled);
  EXPECT_FALSE(Show().lineWinLabel.Visible());

  // Then every paying line is framed on its paying symbols, in its colour.
  g.Run(10);
  ASSERT_EQ(Show().Step(), 0);
  EXPECT_EQ(FrameAt(4, 3), LineColour(3));                               // line 3's fourth symbol
  EXPECT_EQ(FrameAt(5, 3), settled.Pixel(SymbolTile(5, 3).x + 1, 320));  // not paid
  EXPECT_EQ(FrameAt(3, 1), LineColour(5));  // line 5 rises to the top row on reel 3
  EXPECT_EQ(FrameAt(1, 2), LineColour(8));  // line 8 starts on the middle row
  EXPECT_FALSE(Show().lineWinLabel.Visible());

  // Each line alone, with its own win.
  struct Step {
    int line;
    const char* caption;
    int reel, row;  // a symbol only this line frames
  };
  const Step steps[] = {{3, "Line 3: 50", 4, 3}, {5, "Line 5: 10", 3, 1}, {8, "Line 8: 10", 1, 2}};
  for (const Step& s : steps) {
    g.Run(WinPresentation::kStepMs);
    EXPECT_EQ(Show().lineWinLabel.Caption(), s.caption);
    EXPECT_TRUE(Show().lineWinLabel.Visible());
    EXPECT_EQ(Show().lineWinLabel.foreColour, LineColour(s.line));
    for (int line = 1; line <= 9; ++line)
      EXPECT_EQ(g.mainWindow.Lines().Shown(line), line == s.line) << s.caption << " " << line;
    EXPECT_EQ(FrameAt(s.reel, s.row), LineColour(s.line)) << s.caption;
    for (const Step& other : steps) {
      if (other.line == s.line) continue;
      const Rect tile = SymbolTile(other.reel, other.row);
      EXPECT_EQ(FrameAt(other.reel, other.row), settled.Pixel(tile.x + 1, tile.y + tile.h / 2))
          << s.caption << " shows line " << other.line;
    }
  }
  // Round again: all three framed.
  g.Run(WinPresentation::kStepMs);
  EXPECT_EQ(Show().Step(), 0);
  EXPECT_TRUE(Show().Running());
}

TEST_F(WinPresentationTest, InputEndsItOnTheSettledPictureAndTheAccountStays) {
  PlayThreeLines();
  const PixelCanvas settled = Reels();
  g.RunUntilIdle();
  const Session session = TheGame().Money().State();
  const MeterBook meters = Account::Peek(g.store).meters;
  g.Run(WinPresentation::kStepMs * 6);
  ASSERT_GE(Show().Step(), 0);
  EXPECT_FALSE(Reels() == settled);
  EXPECT_EQ(TheGame().Money().State(), session);
  EXPECT_EQ(Account::Peek(g.store).meters, meters);

  struct Case {
    const char* what;
    std::function<void()> input;
  };
  const Case cases[] = {
      {"a key", [&] { g.Press(Key::J); }},
      {"a click beside the controls", [&] { g.mainWindow.ClickAt(400, 300); }},
      {"the menu", [&] { g.MainControl("menuButton").Click(); }},
  };
  for (const Case& c : cases) {
    g.mainWindow.WinSettled(TheGame().History().Games().back());
    g.Run(WinPresentation::kStepMs * 2);
    ASSERT_EQ(Show().Step(), 1) << c.what;
    c.input();
    EXPECT_FALSE(Show().Running()) << c.what;
    EXPECT_EQ(Show().Step(), -1) << c.what;
    EXPECT_FALSE(Show().lineWinLabel.Visible()) << c.what;
    EXPECT_TRUE(Reels() == settled) << c.what;
    g.Run(WinPresentation::kStepMs * 3);
    EXPECT_TRUE(Reels() == settled) << c.what;
    g.menu.exitButton.Click();
  }
}

TEST_F(WinPresentationTest, TheNextGameEndsIt) {
  PlayThreeLines();
  g.RunUntilIdle();
  g.Run(WinPresentation::kStepMs * 2);
  ASSERT_EQ(Show().Step(), 1);
  // Auto play starts the next game with no click on the reels.
  g.ScriptRest(1, kPlain);
  TheGame().StartAutoPlay({});
  EXPECT_FALSE(Show().Running());
  EXPECT_FALSE(Show().lineWinLabel.Visible());
  g.RunUntilIdle();
  g.Run(WinPresentation::kStepMs * 3);
  EXPECT_EQ(Show().Step(), -1);  // no win, nothing shown
  for (int line = 1; line <= 9; ++line) EXPECT_FALSE(g.mainWindow.Lines().Shown(line));
}

TEST_F(WinPresentationTest, TheLineColoursChosenInTheMenuAreKeptForTheNextStart) {
  TempStore temp;
  for (int run = 0; run < 2; ++run) {
    HeadlessOptions o;
    o.store = &temp.ini;
    ScriptedGame game(o);
    game.Start();
    game.Run(50);
    game.MainControl("menuButton").Click();
    const bool accessible = run == 1;
    EXPECT_EQ(game.menu.lineColourOptions[1].Value(), accessible) << run;
    EXPECT_EQ(game.mainWindow.Lines().Palette() == LinePalette::Accessible, accessible);
    if (run == 0) game.Press(Key::L, game.menu);
  }
  EXPECT_EQ(temp.ini.ReadSetting("Preferences", "lines", "Palette", ""), "Accessible");
}

// At a screen's scale (2.7 times) the frames are drawn at the device's
// resolution in the lines' colours.
TEST_F(WinPresentationTest, AtAScaleTheFramesAreDrawnSharp) {
  auto noPictures = [](const std::string&, int, int) -> std::shared_ptr<const PixelCanvas> {
    return nullptr;
  };
  PixelCanvas& reels = *Controls().reelWindow.Surface();
  reels.SetMirror(std::make_unique<ScaledCanvas>(reels, 10, 27, noPictures));
  const auto& scaled = dynamic_cast<const ScaledCanvas&>(*reels.Mirror());
  PlayThreeLines();
  g.Run(WinPresentation::kStepMs);
  ASSERT_EQ(Show().Step(), 0);
  const PixelCanvas framed = scaled.Snapshot();
  // Line 3's frame round reel 4's bottom symbol: the whole band of the pen,
  // six canvas pixels, is the line's colour at the device's resolution.
  const Rect tile = SymbolTile(4, 3);
  const int y = scaled.ToDevice(tile.y + tile.h / 2);
  for (int x = scaled.ToDevice(tile.x); x < scaled.ToDevice(tile.x + kMarkPenWidth); ++x)
    EXPECT_EQ(framed.Pixel(x, y), LineColour(3)) << x;
  EXPECT_FALSE(framed.Pixel(scaled.ToDevice(tile.x + kMarkPenWidth) + 1, y) == LineColour(3));
}

}  // namespace
}  // namespace tindora
