// The gamble screen on its own: scripted cards on the virtual clock, with a
// main window that records what the gamble hands back.
#include "gamble/double_up_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/card_bet.h"
#include "platform/conversions.h"
#include "platform/picture_catalogue.h"
#include "platform/virtual_event_loop.h"
#include "tests/support/scripted_random.h"

namespace tindora {
namespace {

// A main window with an account of its own in memory.
struct RecordingHost : GambleHost {
  RecordingHost() {
    account.warn = [](const std::string&) {};
    account.Load();
  }
  Account& GameAccount() override { return account; }
  void ShowAccount() override { ++accountShown; }
  void CountUpWins(std::int64_t credits) override { countUps.push_back(credits); }
  void GambleOpened() override { gambling = true; }
  void GambleClosed() override { gambling = false; }
  void ShowMainWindow() override { ++mainShown; }
  void RefreshMainWindow() override { ++mainRefreshed; }
  void BetSettled(const CardBet& bet, int card, std::int64_t amount) override {
    const char* const colours[] = {"black", "red"};
    const std::string choice =
        bet.on == CardBet::On::Suit ? SuitKey(bet.choice) : colours[bet.choice];
    bets.push_back(choice + " " + SuitKey(card) + (amount > 0 ? " won " : " lost ") +
                   std::to_string(amount));
  }

  std::int64_t Scored() const { return account.State().scored; }
  std::string LastWin() const { return PlainForm(account.State().lastWin); }
  std::int64_t Offered() const { return account.State().doubleUpOffer; }

  MemorySettingsStore store;
  Account account{store};
  int accountShown = 0;
  std::vector<std::int64_t> countUps;
  bool gambling = false;
  int mainShown = 0;
  int mainRefreshed = 0;
  std::vector<std::string> bets;
};

class DoubleUpTest : public ::testing::Test {
 protected:
  // A game settled with this win, offered for the double-up, which the
  // player takes.
  void Open(std::int64_t win) {
    ASSERT_TRUE(host.account.SettleGame(win, true));
    screen.DoubleUpClick();
  }
  // The next card the gamble draws.
  void Deal(int card) { random.Script((card + 0.5) / 4); }
  bool Waiting() const { return screen.takeWinButton.Visible() && screen.Visible(); }
  // A bet on the next card, run until the player may choose again or the
  // screen has closed.
  void Bet(Button& button, int card) {
    Deal(card);
    ASSERT_TRUE(Waiting());
    button.Click();
    ASSERT_TRUE(loop.RunUntil([&] { return Waiting() || !screen.Visible(); }, 5000));
  }
  int Sounds(const char* file) const {
    int n = 0;
    for (const auto& p : sound.played) n += p.fileName == file && p.fallBackToDefault;
    return n;
  }
  std::vector<std::string> Row() const {
    std::vector<std::string> row;
    for (const Image& icon : screen.previousCards)
      row.push_back(icon.Visible() ? icon.Picture() : "");
    return row;
  }

  VirtualEventLoop loop;
  ScriptedRandom random;
  RecordingSoundPlayer sound;
  RecordingHost host;
  DoubleUpScreen screen{loop, loop, random, sound, host};
};

TEST_F(DoubleUpTest, TheScreenCoversTheMainWindowAndStartsAsLaidOut) {
  EXPECT_EQ(screen.Caption(), "Double Up");
  EXPECT_EQ(screen.Left(), -11);
  EXPECT_EQ(screen.Top(), -5);
  EXPECT_EQ(screen.Width(), 815);
  EXPECT_EQ(screen.Height(), 607);
  EXPECT_EQ(screen.backColour, (Rgb{0, 0, 0}));
  EXPECT_FALSE(screen.Loaded());
  EXPECT_EQ(screen.amountLabel.Caption(), "0");
  EXPECT_EQ(screen.toWinLabel.Caption(), "10");
  EXPECT_FALSE(screen.youWinLabel.Visible());
  EXPECT_TRUE(screen.cardBackImage.Visible());
  for (const Image& icon : screen.previousCards) EXPECT_FALSE(icon.Visible());
  EXPECT_EQ(screen.previousCards[8].Left(), 680);
  EXPECT_EQ(screen.suitPictures.pictures.at("diamonds"), "suit-diamonds");
  // Clicks by place reach the bet buttons.
  EXPECT_EQ(screen.HitTest(600 + 30, 520 + 15), &screen.spadeButton);
  EXPECT_EQ(screen.HitTest(324 + 90, 515 + 20), &screen.takeWinButton);
}

TEST_F(DoubleUpTest, OpeningTakesTheWinOffTheMainWindow) {
  ASSERT_TRUE(host.account.SettleGame(15, false));
  Open(10);
  EXPECT_EQ(host.Scored(), 15);  // 25 scored, less the win on the gamble
  EXPECT_EQ(host.LastWin(), "10");
  EXPECT_EQ(screen.amountLabel.Caption(), "10");
  EXPECT_TRUE(screen.Visible());
  EXPECT_EQ(host.Offered(), 0);
  EXPECT_EQ(host.accountShown, 1);
  EXPECT_EQ(host.account.State().gambleAmount, 10);
  EXPECT_TRUE(screen.suitColourFlashTimer.Enabled());
  EXPECT_FALSE(screen.youWinFlashTimer.Enabled());
  EXPECT_FALSE(screen.cardShownTimer.Enabled());
}

TEST_F(DoubleUpTest, ALostBetFromTheClickToTheClosedScreen) {
  Open(10);
  const double t0 = loop.NowMs();
  auto since = [&] { return loop.NowMs() - t0; };
  Deal(kHearts);
  screen.spadeButton.Click();

  // The card shows at once; the choices are gone, nothing is settled yet.
  EXPECT_EQ(random.Seeds(), 1);  // re-seeded for the card
  EXPECT_FALSE(screen.cardBackImage.Visible());
  EXPECT_TRUE(screen.heartCardImage.Visible());
  EXPECT_FALSE(screen.takeWinButton.Visible());
  for (Button* b : {&screen.redButton, &screen.blackButton, &screen.heartButton,
                    &screen.diamondButton, &screen.spadeButton, &screen.clubButton})
    EXPECT_FALSE(b->Enabled()) << b->Name();
  EXPECT_EQ(screen.amountLabel.Caption(), "10");

  // Settled once more than half a second has passed.
  loop.RunFor(500);
  EXPECT_FALSE(screen.previousCards[0].Visible());
  EXPECT_TRUE(sound.played.empty());
  ASSERT_TRUE(loop.RunUntil([&] { return screen.previousCards[0].Visible(); }, 100));
  EXPECT_DOUBLE_EQ(since(), 501);
  EXPECT_EQ(screen.previousCards[0].Picture(), "suit-hearts");
  EXPECT_EQ(screen.amountLabel.Caption(), "0");
  EXPECT_EQ(Sounds(kGambleLoseSound), 1);
  EXPECT_TRUE(screen.betLost);
  EXPECT_EQ(screen.GambleCount(), 1);
  EXPECT_FALSE(screen.youWinFlashTimer.Enabled());
  EXPECT_TRUE(screen.heartCardImage.Visible());

  // Four ticks of the card timer later the screen closes and hands back 0.
  loop.RunFor(1999);
  EXPECT_TRUE(screen.Visible());
  EXPECT_TRUE(host.countUps.empty());
  loop.RunFor(1);
  EXPECT_FALSE(screen.Visible());
  EXPECT_DOUBLE_EQ(since(), 2501);
  EXPECT_EQ(host.countUps, std::vector<std::int64_t>{0});
  EXPECT_EQ(host.LastWin(), "0");
  EXPECT_EQ(host.mainShown, 1);
  EXPECT_EQ(host.mainRefreshed, 1);
  EXPECT_EQ(screen.GambleCount(), 0);
  EXPECT_FALSE(screen.cardShownTimer.Enabled());
  // Ready for the next double-up.
  EXPECT_TRUE(screen.cardBackImage.Visible());
  EXPECT_FALSE(screen.heartCardImage.Visible());
  EXPECT_TRUE(screen.takeWinButton.Visible());
  EXPECT_TRUE(screen.spadeButton.Enabled());
}

TEST_F(DoubleUpTest, WhatEachBetPaysOnEachCard) {
  struct Case {
    Button DoubleUpScreen::*button;
    int card;
    const char* amount;
    const char* record;  // what the bet tells the main window
  };
  const Case cases[] = {
      {&DoubleUpScreen::spadeButton, kSpades, "40", "spades spades won 40"},
      {&DoubleUpScreen::spadeButton, kClubs, "0", "spades clubs lost 0"},
      {&DoubleUpScreen::clubButton, kClubs, "40", "clubs clubs won 40"},
      {&DoubleUpScreen::clubButton, kSpades, "0", "clubs spades lost 0"},
      {&DoubleUpScreen::heartButton, kHearts, "40", "hearts hearts won 40"},
      {&DoubleUpScreen::heartButton, kDiamonds, "0", "hearts diamonds lost 0"},
      {&DoubleUpScreen::diamondButton, kDiamonds, "40", "diamonds diamonds won 40"},
      {&DoubleUpScreen::diamondButton, kHearts, "0", "diamonds hearts lost 0"},
      {&DoubleUpScreen::redButton, kHearts, "20", "red hearts won 20"},
      {&DoubleUpScreen::redButton, kDiamonds, "20", "red diamonds won 20"},
      {&DoubleUpScreen::redButton, kSpades, "0", "red spades lost 0"},
      {&DoubleUpScreen::redButton, kClubs, "0", "red clubs lost 0"},
      {&DoubleUpScreen::blackButton, kSpades, "20", "black spades won 20"},
      {&DoubleUpScreen::blackButton, kClubs, "20", "black clubs won 20"},
      {&DoubleUpScreen::blackButton, kHearts, "0", "black hearts lost 0"},
      {&DoubleUpScreen::blackButton, kDiamonds, "0", "black diamonds lost 0"},
  };
  for (const Case& c : cases) {
    Open(10);
    const std::size_t sounds = sound.played.size();
    Bet(screen.*c.button, c.card);
    Button& button = screen.*c.button;
    EXPECT_EQ(screen.amountLabel.Caption(), c.amount) << button.Name() << " on " << c.card;
    ASSERT_EQ(sound.played.size(), sounds + 1);
    const bool won = std::string(c.amount) != "0";
    EXPECT_EQ(sound.played.back().fileName, won ? kGambleWinSound : kGambleLoseSound);
    EXPECT_EQ(screen.Visible(), won) << button.Name() << " on " << c.card;
    ASSERT_FALSE(host.bets.empty());
    EXPECT_EQ(host.bets.back(), c.record);
    // No more than two wins in a row, so no case ends the double-up by count.
    if (won) screen.takeWinButton.Click();
  }
}

TEST_F(DoubleUpTest, FiveWonSuitBetsEndTheDoubleUpByThemselves) {
  Open(10);
  for (int i = 0; i < 4; ++i) {
    Bet(screen.clubButton, kClubs);
    EXPECT_TRUE(screen.Visible());
  }
  EXPECT_EQ(screen.amountLabel.Caption(), "2560");
  Bet(screen.clubButton, kClubs);
  EXPECT_FALSE(screen.Visible());
  EXPECT_EQ(host.countUps, std::vector<std::int64_t>{10240});
  EXPECT_EQ(host.LastWin(), "10240");
  EXPECT_EQ(screen.GambleCount(), 0);
  EXPECT_EQ(Sounds(kGambleWinSound), 5);
}

TEST_F(DoubleUpTest, TakingTheWinKeepsTheCountOfGamblesForTheNextDoubleUp) {
  Open(10);
  Bet(screen.redButton, kDiamonds);
  Bet(screen.blackButton, kSpades);
  screen.takeWinButton.Click();
  EXPECT_FALSE(screen.Visible());
  EXPECT_EQ(host.countUps, std::vector<std::int64_t>{40});
  EXPECT_EQ(screen.GambleCount(), 2);

  Open(3);
  Bet(screen.heartButton, kHearts);
  Bet(screen.heartButton, kHearts);
  EXPECT_TRUE(screen.Visible());
  Bet(screen.heartButton, kHearts);  // the fifth since the count was last reset: won, and the end
  EXPECT_FALSE(screen.Visible());
  EXPECT_EQ(host.countUps, (std::vector<std::int64_t>{40, 192}));
  EXPECT_EQ(screen.GambleCount(), 0);
}

TEST_F(DoubleUpTest, PercentGameTypeLeavesTheLastWinAlone) {
  ASSERT_TRUE(host.account.SwitchType(true));
  Open(8);
  Bet(screen.redButton, kHearts);
  screen.takeWinButton.Click();
  EXPECT_EQ(host.countUps, std::vector<std::int64_t>{16});
  EXPECT_EQ(host.LastWin(), "8");  // as the opening wrote it
}

TEST_F(DoubleUpTest, TheRowFillsFromTheLeftThenTheNewestCardGoesInFront) {
  // Lost colour bets: every card closes the screen, and it opens again.
  const int cards[11] = {0, 1, 2, 3, 0, 1, 2, 3, 1, 2, 3};
  std::vector<std::string> expected(10, "");
  for (int i = 0; i < 10; ++i) {
    Open(10);
    Bet(CardColour(cards[i]) == kRed ? screen.blackButton : screen.redButton, cards[i]);
    expected[i] = SuitPicture(cards[i]);
    EXPECT_EQ(Row(), expected) << "card " << i + 1;
  }
  Open(10);
  Bet(screen.blackButton, cards[10]);
  // Everything moves right; the picture in the last slot, the tenth card,
  // drops off.
  EXPECT_EQ(Row(), (std::vector<std::string>{
                       "suit-diamonds", "suit-spades", "suit-clubs", "suit-hearts", "suit-diamonds",
                       "suit-spades", "suit-clubs", "suit-hearts", "suit-diamonds", "suit-clubs"}));
}

TEST_F(DoubleUpTest, GambleToWinAlternatesEverySecondAndReadsZeroAfterALoss) {
  Open(10);
  const double t0 = loop.NowMs();
  struct Seen {
    double at;
    bool suit;
    std::string flash;
  };
  std::vector<Seen> seen;
  for (int s = 0; s < 4; ++s) {
    loop.RunFor(1000);
    EXPECT_NE(screen.suitLabel.Visible(), screen.redBlackLabel.Visible());
    seen.push_back({loop.NowMs() - t0, screen.suitLabel.Visible(), screen.toWinLabel.Caption()});
  }
  const double at[4] = {1000, 2000, 3000, 4000};
  const bool suit[4] = {true, false, true, false};
  const char* flash[4] = {"40", "20", "40", "20"};
  for (int s = 0; s < 4; ++s) {
    EXPECT_DOUBLE_EQ(seen[s].at, at[s]);
    EXPECT_EQ(seen[s].suit, suit[s]) << s;
    EXPECT_EQ(seen[s].flash, flash[s]) << s;
  }

  Bet(screen.spadeButton, kClubs);
  EXPECT_FALSE(screen.Visible());
  loop.RunFor(2000);  // it goes on while the screen is hidden
  EXPECT_TRUE(screen.suitColourFlashTimer.Enabled());
  EXPECT_EQ(screen.toWinLabel.Caption(), "0");

  Open(6);
  loop.RunFor(1000);
  EXPECT_TRUE(screen.suitLabel.Visible());
  EXPECT_EQ(screen.toWinLabel.Caption(), "24");
}

TEST_F(DoubleUpTest, YouWinFlashesThreeTimesAndEndsHidden) {
  Open(10);
  Deal(kSpades);
  screen.blackButton.Click();
  const double t0 = loop.NowMs();
  std::vector<double> shown, hidden;
  bool visible = false;
  while (loop.NowMs() - t0 < 3000 && loop.Step()) {
    if (screen.youWinLabel.Visible() == visible) continue;
    visible = screen.youWinLabel.Visible();
    (visible ? shown : hidden).push_back(loop.NowMs() - t0);
  }
  EXPECT_EQ(shown, (std::vector<double>{801, 1401, 2001}));
  EXPECT_EQ(hidden, (std::vector<double>{1101, 1701, 2301}));
  EXPECT_FALSE(screen.youWinFlashTimer.Enabled());
  EXPECT_EQ(screen.youWinFlashes, 0);
}

TEST_F(DoubleUpTest, ASecondClickWhileTheCardShowsDrawsNothing) {
  Open(10);
  Deal(kHearts);
  screen.heartButton.Click();
  Deal(kSpades);
  loop.RunFor(200);
  screen.spadeButton.Click();
  screen.takeWinButton.Click();
  EXPECT_EQ(random.Pending(), 1u);
  EXPECT_EQ(random.Seeds(), 1);
  EXPECT_TRUE(screen.Visible());
  loop.RunFor(400);
  EXPECT_EQ(screen.amountLabel.Caption(), "40");
  EXPECT_EQ(screen.GambleCount(), 1);
}

TEST_F(DoubleUpTest, AGambleTheLastRunLeftOpenGoesOnAsItWas) {
  struct Case {
    const char* name;
    const char* amount;
    const char* gambles;
    const char* card;  // drawn for the bet, not yet settled
    const char* bet;
    bool waits;                            // shown again, waiting for a choice
    const char* shows;                     // the amount once any drawn card has settled
    std::vector<std::int64_t> handedBack;  // when it has ended
  };
  const Case cases[] = {
      {"waiting for a choice", "40", "1", "", "", true, "40", {}},
      {"a drawn card wins", "40", "1", "hearts", "red", true, "80", {}},
      {"a drawn card loses", "40", "1", "spades", "hearts", false, "0", {0}},
      {"the fifth card wins", "40", "4", "clubs", "clubs", false, "160", {160}},
      {"lost before the end", "0", "2", "", "", false, "0", {0}},
      {"the fifth bet was won", "320", "5", "", "", false, "320", {320}},
  };
  for (const Case& c : cases) {
    RecordingHost lastRunHost;
    DoubleUpScreen resumed{loop, loop, random, sound, lastRunHost};
    lastRunHost.store.WriteSettings("Tindora", {{"session", "Gamble", c.amount},
                                                {"session", "Gambles", c.gambles},
                                                {"session", "Card", c.card},
                                                {"session", "Bet", c.bet}});
    lastRunHost.account.Load();
    resumed.Resume();
    EXPECT_EQ(resumed.amountLabel.Caption(), c.shows) << c.name;
    if (*c.card) {
      EXPECT_FALSE(resumed.cardBackImage.Visible()) << c.name;  // the card drawn shows
      EXPECT_EQ(resumed.previousCards[0].Visible(), true) << c.name;
      loop.RunFor(2000);
    }
    EXPECT_EQ(resumed.Visible() && resumed.takeWinButton.Visible(), c.waits) << c.name;
    EXPECT_EQ(lastRunHost.countUps, c.handedBack) << c.name;
    EXPECT_FALSE(lastRunHost.account.State().card) << c.name;
    if (!c.waits) {
      EXPECT_EQ(resumed.GambleCount(), 0) << c.name;
    }
  }
}

TEST_F(DoubleUpTest, LoadingHappensOnceAndUnloadingStopsTheTimers) {
  int loads = 0;
  auto load = screen.onLoad;
  screen.onLoad = [&] {
    ++loads;
    load();
  };
  Open(10);
  Bet(screen.blackButton, kClubs);
  screen.takeWinButton.Click();
  Open(20);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(screen.GambleCount(), 1);  // kept from the first double-up
  Deal(kHearts);
  screen.heartButton.Click();
  screen.Unload();
  for (Timer* t : {&screen.suitColourFlashTimer, &screen.youWinFlashTimer, &screen.cardShownTimer,
                   &screen.cardWaitTimer})
    EXPECT_FALSE(t->Enabled()) << t->Name();
}

}  // namespace
}  // namespace tindora
