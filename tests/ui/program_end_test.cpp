// The ends of the program, all in the one assembly: Quit (button or key),
// the close box, a signal, and what is left after an internal failure. Each
// closes every window and ends the program, once. Quit pays out the balance
// and the last win; every other end books nothing and leaves what is in
// play, an open gamble included, in the records as they were.
#include "engine/failure.h"
#include "engine/card_bet.h"
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

enum class End { QuitButton, QuitKey, CloseBox, Signal, Failure };
enum class When { AtRest, Gambling, Won, CardShowing };

struct EndCase {
  End end;
  When when;
  int status;
};

std::ostream& operator<<(std::ostream& o, const EndCase& c) {
  const char* ends[] = {"Quit button", "Q", "close box", "signal", "failure"};
  const char* whens[] = {"at rest", "gambling", "a gamble won", "a card showing"};
  return o << ends[static_cast<int>(c.end)] << ", " << whens[static_cast<int>(c.when)];
}

class ProgramEndTest : public GameFixture, public ::testing::WithParamInterface<EndCase> {
 protected:
  std::int64_t M(const char* key) { return std::stoll(Meter(key)); }
  void EndNow(End end) {
    switch (end) {
      case End::QuitButton:
        g.MainControl("quitButton").Click();
        break;
      case End::QuitKey:
        g.Press(Key::Q);
        break;
      case End::CloseBox:
        g.assembly.CloseBox();
        break;
      case End::Signal:
        g.assembly.Signal();
        break;
      case End::Failure:
        // An internal failure ends the program; the front end finishes after
        // its event loop.
        FailAndEnd(g.assembly.services.messages, g.program, "Unknown operation");
        g.assembly.Finish();
        break;
    }
  }
};

TEST_P(ProgramEndTest, QuitPaysOutOtherEndsKeepWhatIsInPlayAndEveryEndClosesEveryWindowOnce) {
  const EndCase& c = GetParam();
  PutIn(100);
  PlayAt(1, 1, kTwoNines);  // wins 2
  ASSERT_TRUE(g.RunUntil([&] { return Controls().doubleUpButton.Visible(); }, 10000));
  ASSERT_TRUE(g.RunUntilIdle());
  g.MainControl("menuButton").Click();  // the menu open beside the game
  DoubleUpScreen& gamble = g.gamble;
  if (c.when != When::AtRest) {
    Controls().doubleUpButton.Click();
    ASSERT_TRUE(gamble.Visible());
  }
  if (c.when == When::Won || c.when == When::CardShowing) {
    g.Script().Script((kHearts + 0.5) / 4);
    gamble.heartButton.Click();  // wins 8 once the card settles
    ASSERT_TRUE(gamble.cardWaitTimer.Enabled());
  }
  if (c.when == When::Won) {
    ASSERT_TRUE(g.RunUntil([&] { return gamble.takeWinButton.Visible(); }, 5000));
    ASSERT_EQ(gamble.amountLabel.Caption(), "8");
  }

  const std::string records = g.memoryStore.FileText("Tindora");
  EndNow(c.end);
  EXPECT_TRUE(g.program.ended);
  EXPECT_EQ(g.program.status, c.status);
  EXPECT_TRUE(g.assembly.Ended());
  for (const Window* w : std::initializer_list<const Window*>{&g.mainWindow, &g.menu, &gamble})
    EXPECT_FALSE(w->Loaded()) << w->Name();
  const bool quit = c.end == End::QuitButton || c.end == End::QuitKey;
  if (quit) {
    // 98 left of 100 after the stake, and the win of 2, taken out.
    EXPECT_EQ(M("CredOut"), 101);
    EXPECT_EQ(M("CredWon"), 2);
    EXPECT_EQ(M("CredIn") - M("CredOut") - M("CredPlayed") + M("CredWon"), 0);
  } else {
    EXPECT_EQ(g.memoryStore.FileText("Tindora"), records);
  }
  const std::string ended = g.memoryStore.FileText("Tindora");

  // Any later end finds nothing more to do.
  g.assembly.Signal();
  g.assembly.CloseBox();
  g.assembly.Finish();
  g.Run(5000);
  EXPECT_EQ(g.memoryStore.FileText("Tindora"), ended);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ProgramEndTest,
    ::testing::Values(
        EndCase{End::QuitButton, When::AtRest, 0}, EndCase{End::QuitKey, When::AtRest, 0},
        EndCase{End::CloseBox, When::AtRest, 0}, EndCase{End::Signal, When::AtRest, 0},
        EndCase{End::Failure, When::AtRest, 1}, EndCase{End::CloseBox, When::Gambling, 0},
        EndCase{End::Signal, When::Gambling, 0}, EndCase{End::Failure, When::Gambling, 1},
        EndCase{End::CloseBox, When::Won, 0}, EndCase{End::Failure, When::Won, 1},
        EndCase{End::CloseBox, When::CardShowing, 0}, EndCase{End::Signal, When::CardShowing, 0}));

TEST_F(ProgramEndTest, QuitWaitsWhileTheGambleHoldsTheInput) {
  PutIn(100);
  PlayAt(1, 1, kTwoNines);
  ASSERT_TRUE(g.RunUntil([&] { return Controls().doubleUpButton.Visible(); }, 10000));
  ASSERT_TRUE(g.RunUntilIdle());
  Controls().doubleUpButton.Click();
  g.MainControl("quitButton").Click();
  g.Press(Key::Q);
  EXPECT_FALSE(g.program.ended);
  EXPECT_TRUE(g.mainWindow.Loaded());
}

}  // namespace
}  // namespace tindora
