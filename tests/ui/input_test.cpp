// The player's input on the assembled game: the screen that holds the input
// takes every key and click, Escape closes the screen on top, the keys of
// each screen do what they say, and the menu opened for short credits stays
// put.
#include <sstream>

#include "engine/card_bet.h"
#include "tests/ui/game_fixture.h"
#include "ui/key_map.h"

namespace tindora {
namespace {

// The screens that hold the input while open; each value picks which one HolderTest opens, and its
// order must match the names printed for it.
enum class Holder { ScoreCard, Gamble, Question, Rules, AutoPlayChoice };

// Lets gtest and SCOPED_TRACE name a parameter; the enumerator's value indexes the names array, so
// both lists must keep the same order.
std::ostream& operator<<(std::ostream& o, Holder h) {
  const char* names[] = {"score card", "gamble", "question", "rules", "auto-play choice"};
  return o << names[static_cast<int>(h)];
}

class InputTest : public GameFixture {
 protected:
  PlayerMenu& menu() { return g.menu; }
  DoubleUpScreen& gamble() { return g.gamble; }
  ScoreCard* card() { return g.scoreCard.Card(); }
  // The card may not exist yet, so the pointer is checked before asking whether it shows.
  bool CardOpen() { return card() && card()->Visible(); }

  // A settled game at 1 on one line that won 2, counted up, with the
  // double-up offered.
  void WinTwo() {
    PlayAt(1, 1, kTwoNines);
    // The double-up button shows once the game settles with a win; running until idle then lets
    // the count-up of the 2 credits finish.
    ASSERT_TRUE(g.RunUntil([&] { return Controls().doubleUpButton.Visible(); }, 10000));
    ASSERT_TRUE(g.RunUntilIdle());
  }

  // Everything an input behind the screen on top could change.
  std::string Fingerprint() {
    // Fields are joined with '|' so neighbouring values cannot run together; any change to a
    // listed field makes two fingerprints differ.
    std::ostringstream o;
    o << GamesPlayed() << '|' << TheGame().PlayedMeter() << '|'
      << Controls().wonValueLabel.Caption() << '|' << State().betPerLine << '|'
      << State().linesPlayed << '|' << State().autoPlayOn << '|' << TheGame().PercentMode() << '|'
      << Controls().doubleUpButton.Visible() << '|' << Controls().autoPlayButton.Picture() << '|'
      << menu().Visible() << '|' << g.menuPresenter.shows << '|' << menu().amountLabel.Caption()
      << '|' << menu().increment << '|' << Meter("CredIn") << '|' << Meter("CredOut") << '|'
      << g.messages.shown.size() << '|' << g.program.ended << '|' << g.mainWindow.Loaded() << '|'
      << gamble().Visible() << '|' << gamble().amountLabel.Caption() << '|'
      << gamble().GambleCount() << '|' << (card() ? card()->Loaded() : false);
    // Only buttons 1 to 5 are read: each line button's enabled state and each bet button's
    // picture.
    for (int i = 1; i <= 5; ++i)
      o << '|' << Controls().lineButtons[i].Enabled() << Controls().betButtons[i].Picture();
    return o.str();
  }
};

class HolderTest : public InputTest, public ::testing::WithParamInterface<Holder> {
 protected:
  // Credits in, a win offered for the double-up, the menu open beside the
  // game; then the screen that holds the input.
  void Open() {
    // The menu is opened before the holder so that both the main window and the menu can be given
    // focus while it shows.
    PutIn(100);
    WinTwo();
    g.MainControl("menuButton").Click();
    ASSERT_TRUE(menu().Visible());
    switch (GetParam()) {
      case Holder::ScoreCard:
        g.MainControl("scoreCardButton").Click();
        break;
      case Holder::Gamble:
        Controls().doubleUpButton.Click();
        break;
      case Holder::Question:
        // keepOpen leaves the take-out question showing instead of answering it at once, so it can
        // hold the input.
        g.messages.keepOpen = true;
        menu().takeOutButton.Click();
        break;
      case Holder::Rules:
        g.Press(Key::Question);
        break;
      case Holder::AutoPlayChoice:
        g.Press(Key::A);
        break;
    }
    // Without the holder on screen the rest of the test would check nothing, so it stops here.
    ASSERT_TRUE(IsOpen());
  }
  bool IsOpen() {
    switch (GetParam()) {
      case Holder::ScoreCard:
        return CardOpen();
      case Holder::Gamble:
        return gamble().Visible();
      case Holder::Question:
        return g.messages.QuestionOpen();
      case Holder::Rules:
        return g.rules.Visible();
      case Holder::AutoPlayChoice:
        return g.assembly.autoPlayChoice.Visible();
    }
    // Reached by no listed value; it gives the function a return on every path.
    return false;
  }
  // The keys the screen on top uses itself.
  bool ItsOwnKey(Key key) {
    // A question has no keys of its own here, so every key but Escape is pressed while it shows.
    if (GetParam() == Holder::ScoreCard) return FindKey(Screen::ScoreCard, key);
    if (GetParam() == Holder::Gamble) return FindKey(Screen::Gamble, key);
    if (GetParam() == Holder::Rules) return FindKey(Screen::Rules, key);
    if (GetParam() == Holder::AutoPlayChoice) return FindKey(Screen::AutoPlayChoice, key);
    return false;
  }
};

TEST_P(HolderTest, EveryKeyAndClickBehindTheScreenOnTopIsIgnoredAndEscapeClosesIt) {
  Open();
  const std::string before = Fingerprint();
  const std::string shown = g.messages.shown.empty() ? "" : g.messages.shown.back().prompt;
  // Every key is made by casting each integer below kKeyCount to Key.
  for (int k = 0; k < kKeyCount; ++k) {
    const Key key = static_cast<Key>(k);
    // Escape would close the holder and its own keys act on it, so both are left for later.
    if (key == Key::Escape || ItsOwnKey(key)) continue;
    // Each key goes once to the main window and once to the menu; each press must be Taken and
    // change nothing.
    for (const Window* focus :
         {static_cast<const Window*>(&g.mainWindow), static_cast<const Window*>(&menu())}) {
      SCOPED_TRACE(testing::Message() << "key " << k << " in " << focus->Name());
      EXPECT_EQ(g.Press(key, *focus), KeyOutcome::Taken);
      // ASSERT stops at the first change, so the trace names the key and the focus that caused it.
      ASSERT_EQ(Fingerprint(), before);
      ASSERT_TRUE(IsOpen());
    }
  }
  // Every clickable control is tried twice: through its own Click and by a click at the centre of
  // its window rectangle.
  for (Window* w : {static_cast<Window*>(&g.mainWindow), static_cast<Window*>(&menu())}) {
    for (Control* c : w->Controls()) {
      if (!c->onClick) continue;
      SCOPED_TRACE(c->Name() + "(" + std::to_string(c->Index()) + ") of " + w->Name());
      c->Click();
      const Rect r = c->WindowRect();
      w->ClickAt(r.x + r.w / 2, r.y + r.h / 2);
      ASSERT_EQ(Fingerprint(), before);
      ASSERT_TRUE(IsOpen());
    }
  }
  // Three seconds of virtual time let any timer started behind the holder fire before the last
  // check.
  g.Run(3000);  // nothing started behind it shows later either
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(g.messages.shown.empty() ? "" : g.messages.shown.back().prompt, shown);

  // Escape closes the score card and takes the win; a question answers its
  // own keys on screen and stays until answered.
  EXPECT_EQ(g.Press(Key::Escape), KeyOutcome::Taken);
  // Escape closes every holder but the question, which is then answered No so no credits are taken
  // out.
  EXPECT_EQ(IsOpen(), GetParam() == Holder::Question);
  if (GetParam() == Holder::Question) g.messages.AnswerOpenQuestion(MessageAnswer::No);
  ASSERT_FALSE(IsOpen());
  ASSERT_TRUE(g.RunUntilIdle());
  // Digit9 picks 9 lines, so a lines count of 9 shows the main window reacts to keys again.
  g.Press(Key::Digit9);  // the main window takes keys again
  EXPECT_EQ(State().linesPlayed, 9);
}

INSTANTIATE_TEST_SUITE_P(Screens, HolderTest,
                         ::testing::Values(Holder::ScoreCard, Holder::Gamble, Holder::Question,
                                           Holder::Rules, Holder::AutoPlayChoice));

TEST_F(InputTest, EscapeClosesTheScreenOnTopFirstThenTheMenuThenLeavesFullScreen) {
  g.MainControl("menuButton").Click();
  g.MainControl("scoreCardButton").Click();
  ASSERT_TRUE(CardOpen());
  EXPECT_EQ(g.Press(Key::Escape), KeyOutcome::Taken);
  EXPECT_FALSE(CardOpen());
  EXPECT_TRUE(menu().Visible());
  // The raised amount must still read 2000 after Escape hides the menu.
  menu().increaseArrow.Click();
  EXPECT_EQ(g.Press(Key::Escape), KeyOutcome::Taken);  // as Exit: hidden, state kept
  EXPECT_FALSE(menu().Visible());
  EXPECT_TRUE(menu().Loaded());
  EXPECT_EQ(menu().amountLabel.Caption(), "2000");
  // With nothing on top, Escape leaves full screen, F11 toggles it and X does nothing.
  EXPECT_EQ(g.Press(Key::Escape), KeyOutcome::LeaveFullScreen);
  EXPECT_EQ(g.Press(Key::F11), KeyOutcome::ToggleFullScreen);
  EXPECT_EQ(g.Press(Key::X), KeyOutcome::Ignored);
}

TEST_F(InputTest, MainWindowKeysActAsTheirButtons) {
  PutIn(100);
  // Digit7 picks 7 lines; line button 4 is then disabled.
  g.Press(Key::Digit7);
  EXPECT_EQ(State().linesPlayed, 7);
  EXPECT_FALSE(Controls().lineButtons[4].Enabled());
  g.ScriptRest(1, kPlain);
  // F2 picks bet 2 and plays at once: 7 lines at 2 takes 14 of the 100.
  g.Press(Key::F2);  // BET 2: plays at once
  EXPECT_EQ(State().betPerLine, 2);
  EXPECT_EQ(TheGame().PlayedMeter(), 100 - 14);
  ASSERT_TRUE(g.RunUntilIdle());
  g.ScriptRest(1, kPlain);
  // Enter replays at the selected bet, another 14, so 28 in all.
  g.Press(Key::Enter);  // again at the selected bet
  EXPECT_EQ(GamesPlayed(), " 2");
  EXPECT_EQ(TheGame().PlayedMeter(), 100 - 28);
  ASSERT_TRUE(g.RunUntilIdle());

  g.Press(Key::P);
  EXPECT_TRUE(menu().Visible());
  g.Press(Key::S);
  EXPECT_TRUE(CardOpen());
  g.Press(Key::S);  // S closes it again
  EXPECT_FALSE(CardOpen());

  // Back to one line, so F1 stakes 1 and kTwoNines wins 2, which offers the double-up.
  g.Press(Key::Digit1);
  g.ScriptRest(1, kTwoNines);
  g.Press(Key::F1);
  ASSERT_TRUE(g.RunUntil([&] { return Controls().doubleUpButton.Visible(); }, 10000));
  g.Press(Key::U);
  EXPECT_TRUE(gamble().Visible());
  g.Press(Key::T);  // Take Win
  EXPECT_FALSE(gamble().Visible());
  ASSERT_TRUE(g.RunUntilIdle());

  // A opens the choice of limits and Enter starts auto play from it; A again stops it.
  g.Press(Key::A);  // the choice of limits, then Start
  EXPECT_TRUE(g.assembly.autoPlayChoice.Visible());
  g.Press(Key::Enter);
  EXPECT_TRUE(State().autoPlayOn);
  g.Press(Key::A);
  EXPECT_FALSE(State().autoPlayOn);
  ASSERT_TRUE(g.RunUntilIdle());
  g.Press(Key::Q);
  EXPECT_TRUE(g.program.ended);
}

TEST_F(InputTest, TheSoundKeysWorkOnEveryScreenAndChangeNothingElse) {
  // The level before muting is kept to show that M, then Minus followed by Plus, each return to it
  // exactly.
  const SoundLevel loud = g.sound.Level();
  g.Press(Key::M);
  EXPECT_TRUE(g.sound.Level().muted);
  g.Press(Key::S);
  ASSERT_TRUE(CardOpen());
  const std::string before = Fingerprint();
  g.Press(Key::M);
  EXPECT_EQ(g.sound.Level(), loud);
  g.Press(Key::Minus);
  EXPECT_LT(g.sound.Level().volume, loud.volume);
  // Plus is pressed with the menu focused, so the sound keys work there too.
  g.Press(Key::Plus, menu());
  EXPECT_EQ(g.sound.Level(), loud);
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_TRUE(CardOpen());
}

// Three scatters arm the free games; Space starts the first, leaving 2.
TEST_F(InputTest, SpaceStartsTheFreeGamesWhileTheirButtonCoversTheBets) {
  PutIn(100);
  PlayAt(1, 1, kScattersOn123);
  ASSERT_TRUE(g.RunUntilIdle());
  ASSERT_TRUE(Controls().playFreeGamesButton.Visible());
  g.ScriptRest(1, kPlain);
  g.Press(Key::Space);
  EXPECT_EQ(State().freeGamesLeft, 2);
  EXPECT_FALSE(Controls().playFreeGamesButton.Visible());
}

TEST_F(InputTest, MenuKeysActAsItsButtons) {
  g.MainControl("menuButton").Click();
  const Window& m = menu();
  // Up raises the amount to 2000; with the increment switched to 100, Down brings it to 1900,
  // which A then adds as credits.
  g.Press(Key::Up, m);
  EXPECT_EQ(menu().amountLabel.Caption(), "2000");
  g.Press(Key::I, m);  // the other increment: 100
  EXPECT_EQ(menu().increment, 100);
  EXPECT_TRUE(menu().incrementOptions[1].Value());
  g.Press(Key::Down, m);
  EXPECT_EQ(menu().amountLabel.Caption(), "1900");
  g.Press(Key::A, m);  // Add Credits
  EXPECT_EQ(TheGame().PlayedMeter(), 1900);
  EXPECT_EQ(Meter("CredIn"), "1900");
  // The No answer is given before T asks, so the take-out is declined and the balance stays 1900.
  g.messages.Answer(MessageAnswer::No);
  g.Press(Key::T, m);  // Take Out Credits asks first
  ASSERT_EQ(g.messages.shown.size(), 1u);
  EXPECT_EQ(TheGame().PlayedMeter(), 1900);
  g.Press(Key::G, m);  // the other game type: Percent
  EXPECT_TRUE(TheGame().PercentMode());
  g.Press(Key::G, m);
  EXPECT_FALSE(TheGame().PercentMode());
  g.Press(Key::E, m);
  EXPECT_FALSE(menu().Visible());
}

TEST_F(InputTest, GambleKeysBetAsTheirButtons) {
  struct Case {
    Key key;
    int card;
    const char* amount;
  };
  // The scripted draw (card + 0.5) / 4 falls in the middle of that card's quarter. A suit key that
  // matches turns the win of 2 into 8, a colour key into 4, and red against clubs loses it to 0.
  const Case cases[] = {{Key::H, kHearts, "8"}, {Key::D, kDiamonds, "8"}, {Key::S, kSpades, "8"},
                        {Key::C, kClubs, "8"},  {Key::R, kHearts, "4"},   {Key::B, kSpades, "4"},
                        {Key::R, kClubs, "0"}};
  // 1000 credits pay for every case's one-credit game.
  PutIn(1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(c.key));
    WinTwo();
    g.Press(Key::U);
    ASSERT_TRUE(gamble().Visible());
    g.Script().Script((c.card + 0.5) / 4);
    g.Press(c.key);
    // Right after the bet the card is being shown, so Take Win is hidden.
    EXPECT_FALSE(gamble().takeWinButton.Visible());  // the card shows
    ASSERT_TRUE(
        g.RunUntil([&] { return gamble().takeWinButton.Visible() || !gamble().Visible(); }, 5000));
    EXPECT_EQ(gamble().amountLabel.Caption(), c.amount);
    g.Press(Key::Escape);  // Take Win
    EXPECT_FALSE(gamble().Visible());
    ASSERT_TRUE(g.RunUntilIdle());
  }
}

TEST_F(InputTest, ScoreCardKeysCloseIt) {
  // Each of these keys closes the card; the games count stays "0", so Enter and Space start no
  // game while it shows.
  for (Key key : {Key::Escape, Key::E, Key::Enter, Key::Space, Key::S}) {
    SCOPED_TRACE(static_cast<int>(key));
    g.Press(Key::S);
    ASSERT_TRUE(CardOpen());
    EXPECT_EQ(g.Press(key), KeyOutcome::Taken);
    EXPECT_FALSE(CardOpen());
    EXPECT_EQ(GamesPlayed(), "0");
  }
}

}  // namespace
}  // namespace tindora
