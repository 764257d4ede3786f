// The gamble screen against the game itself: scripted cards on the virtual
// clock, with a main window that records what the game tells it and what
// the gamble hands back.
#include "gamble/double_up_screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/card_bet.h"
#include "platform/conversions.h"
#include "platform/picture_catalogue.h"
#include "platform/record_log.h"
#include "platform/virtual_event_loop.h"
#include "tests/support/failing_settings_store.h"
#include "tests/support/gamble_left_open.h"
#include "tests/support/scripted_random.h"

namespace tindora {
namespace {

// The game as the program assembles it around the gamble, on the test's
// virtual clock: its host draws nothing and shows every screen asked for,
// the main window under the gamble counts its showings, and a watcher
// counts what the game tells. Started up, at rest.
struct GambleRig : GameHost, GambleHost, GameWatcher {
  explicit GambleRig(VirtualEventLoop& loop)
      : services{loop, loop, random, store, sound, messages, program, display, pictures},
        controls(loop),
        game(services, *this, controls) {
    game.WarnWith([](const std::string&) {});
    game.KeepHistoryIn(history);
    game.Watch(*this);
    game.StartedUp();
  }

  void DrawReelAtRest(int, std::int16_t) override {}
  void FrameHeldScatters() override {}
  void EraseWinLines() override {}
  void DrawWinLine(int) override {}
  void ShowPlayerMenu() override {}
  bool Open(Opening) override { return true; }
  void ProgramEnds(int status) override { ended.push_back(status); }

  void ShowMainWindow() override { ++mainShown; }
  void RefreshMainWindow() override { ++mainRefreshed; }

  void GameChanged(News news) override {
    if (Tells(news, News::Money)) ++accountShown;
    // The gamble closed: what it handed back is what the game counts up.
    if (Tells(news, News::Gamble) && gambling && !game.GambleOpen())
      countUps.push_back(game.State().countUpLeft);
    gambling = game.GambleOpen();
  }

  // A game settled with this win, offered for the double-up: the win on
  // the record the game keeps and the game in its history, read back.
  void Offer(std::int64_t win) {
    Session s = game.Money().State();
    s.lastWin = win;
    s.doubleUpOffer = win;
    s.scored += win;
    s.facts.won += win;
    SessionLeft(game, store, s);
    PlayedGame played;
    played.number = static_cast<std::int64_t>(game.History().Games().size()) + 1;
    played.stops.fill(1);
    played.win = win;
    history.Append(FormatPlayedGame(played));
    game.KeepHistoryIn(history);
  }

  ScriptedRandom random;
  RecordingSoundPlayer sound;
  MemorySettingsStore memory;
  FailingSettingsStore store{memory};
  ScriptedMessages messages;
  RecordingProgramControl program;
  FakeDisplay display;
  PictureStore pictures;
  Services services;
  GameControls controls;
  MemoryRecordLog history;
  Game game;

  int accountShown = 0;
  std::vector<std::int64_t> countUps;
  bool gambling = false;
  int mainShown = 0;
  int mainRefreshed = 0;
  std::vector<int> ended;
};

class DoubleUpTest : public ::testing::Test {
 protected:
  // A game settled with this win, offered for the double-up, which the
  // player takes: the game puts it on the gamble, then the screen shows it.
  void Open(std::int64_t win) {
    rig.Offer(win);
    TakeOffer();
  }
  void TakeOffer() {
    ASSERT_TRUE(game.Open(Opening::Gamble));
    screen.Open();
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
  std::int64_t Scored() const { return game.Money().State().scored; }
  std::string LastWin() const { return PlainForm(game.LastWin()); }
  std::int64_t Offered() const { return game.Money().State().doubleUpOffer; }

  VirtualEventLoop loop;
  GambleRig rig{loop};
  ScriptedRandom& random = rig.random;
  RecordingSoundPlayer& sound = rig.sound;
  Game& game = rig.game;
  DoubleUpScreen screen{loop, loop, sound, game, rig};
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
  rig.Offer(15);
  rig.Offer(10);
  const int shown = rig.accountShown;
  TakeOffer();
  EXPECT_EQ(Scored(), 15);  // 25 scored, less the win on the gamble
  EXPECT_EQ(LastWin(), "10");
  EXPECT_EQ(screen.amountLabel.Caption(), "10");
  EXPECT_TRUE(screen.Visible());
  EXPECT_EQ(Offered(), 0);
  EXPECT_EQ(rig.accountShown, shown + 1);  // told once
  EXPECT_EQ(game.Money().State().gambleAmount, 10);
  EXPECT_EQ(game.CurrentPhase(), Phase::Gambling);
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
  EXPECT_TRUE(rig.countUps.empty());
  loop.RunFor(1);
  EXPECT_FALSE(screen.Visible());
  EXPECT_DOUBLE_EQ(since(), 2501);
  EXPECT_EQ(rig.countUps, std::vector<std::int64_t>{0});
  EXPECT_EQ(LastWin(), "0");
  EXPECT_EQ(rig.mainShown, 1);
  EXPECT_EQ(rig.mainRefreshed, 1);
  EXPECT_FALSE(game.GambleOpen());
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
    const char* record;  // what the history keeps of the bet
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
    // The bet is kept with the game whose win it was.
    ASSERT_FALSE(game.History().Games().empty());
    const std::vector<GambleBet>& bets = game.History().Games().back().gambles;
    ASSERT_EQ(bets.size(), 1u) << button.Name() << " on " << c.card;
    const GambleBet& bet = bets.back();
    // With no credits in, the player holds only the gamble's amount.
    EXPECT_EQ(bet.choice + " " + bet.card + (bet.won ? " won " : " lost ") +
                  std::to_string(bet.balanceAfter),
              c.record);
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
  EXPECT_EQ(rig.countUps, std::vector<std::int64_t>{10240});
  EXPECT_EQ(LastWin(), "10240");
  EXPECT_EQ(screen.GambleCount(), 0);
  EXPECT_EQ(Sounds(kGambleWinSound), 5);
}

TEST_F(DoubleUpTest, TakingTheWinKeepsTheCountOfGamblesForTheNextDoubleUp) {
  Open(10);
  Bet(screen.redButton, kDiamonds);
  Bet(screen.blackButton, kSpades);
  screen.takeWinButton.Click();
  EXPECT_FALSE(screen.Visible());
  EXPECT_EQ(rig.countUps, std::vector<std::int64_t>{40});
  EXPECT_EQ(screen.GambleCount(), 2);

  Open(3);
  Bet(screen.heartButton, kHearts);
  Bet(screen.heartButton, kHearts);
  EXPECT_TRUE(screen.Visible());
  Bet(screen.heartButton, kHearts);  // the fifth since the count was last reset: won, and the end
  EXPECT_FALSE(screen.Visible());
  EXPECT_EQ(rig.countUps, (std::vector<std::int64_t>{40, 192}));
  EXPECT_EQ(screen.GambleCount(), 0);
}

TEST_F(DoubleUpTest, PercentGameTypeLeavesTheLastWinAlone) {
  ASSERT_TRUE(game.SwitchGameType(true));
  Open(8);
  Bet(screen.redButton, kHearts);
  screen.takeWinButton.Click();
  EXPECT_EQ(rig.countUps, std::vector<std::int64_t>{16});
  EXPECT_EQ(LastWin(), "8");  // as the opening wrote it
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
    std::int64_t amount;
    int gambles;
    std::optional<DrawnCard> card;         // drawn for the bet, not yet settled
    bool waits;                            // shown again, waiting for a choice
    const char* shows;                     // the amount once any drawn card has settled
    std::vector<std::int64_t> handedBack;  // when it has ended
  };
  const CardBet red{CardBet::On::Colour, kRed};
  const CardBet hearts{CardBet::On::Suit, kHearts};
  const CardBet clubs{CardBet::On::Suit, kClubs};
  const Case cases[] = {
      {"waiting for a choice", 40, 1, std::nullopt, true, "40", {}},
      {"a drawn card wins", 40, 1, DrawnCard{kHearts, red}, true, "80", {}},
      {"a drawn card loses", 40, 1, DrawnCard{kSpades, hearts}, false, "0", {0}},
      {"the fifth card wins", 40, 4, DrawnCard{kClubs, clubs}, false, "160", {160}},
      {"lost before the end", 0, 2, std::nullopt, false, "0", {0}},
      {"the fifth bet was won", 320, 5, std::nullopt, false, "320", {320}},
  };
  for (const Case& c : cases) {
    GambleRig lastRun{loop};
    DoubleUpScreen resumed{loop, loop, lastRun.sound, lastRun.game, lastRun};
    Session left;
    left.gambleOpen = true;
    left.gambleAmount = c.amount;
    left.gambles = c.gambles;
    left.card = c.card;
    SessionLeft(lastRun.game, lastRun.store, left);
    ASSERT_TRUE(lastRun.game.ResumeGamble()) << c.name;
    resumed.Resume();
    EXPECT_EQ(resumed.amountLabel.Caption(), c.shows) << c.name;
    if (c.card) {
      EXPECT_FALSE(resumed.cardBackImage.Visible()) << c.name;  // the card drawn shows
      EXPECT_EQ(resumed.previousCards[0].Visible(), true) << c.name;
      loop.RunFor(2000);
    }
    EXPECT_EQ(resumed.Visible() && resumed.takeWinButton.Visible(), c.waits) << c.name;
    EXPECT_EQ(lastRun.countUps, c.handedBack) << c.name;
    EXPECT_FALSE(lastRun.game.Money().State().card) << c.name;
    EXPECT_EQ(lastRun.game.GambleOpen(), c.waits) << c.name;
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

TEST_F(DoubleUpTest, ABetTheRecordsRefuseShowsNoCardAndLeavesTheChoices) {
  Open(10);
  rig.store.FailWith("No space left on device");
  Deal(kHearts);
  screen.heartButton.Click();
  EXPECT_GT(rig.store.refused, 0);
  EXPECT_TRUE(game.Held());
  EXPECT_FALSE(game.Money().State().card);
  EXPECT_TRUE(screen.cardBackImage.Visible());
  for (const Image* face : {&screen.spadeCardImage, &screen.clubCardImage, &screen.heartCardImage,
                            &screen.diamondCardImage})
    EXPECT_FALSE(face->Visible()) << face->Name();
  EXPECT_TRUE(screen.takeWinButton.Visible());
  for (Button* b : {&screen.redButton, &screen.blackButton, &screen.heartButton,
                    &screen.diamondButton, &screen.spadeButton, &screen.clubButton})
    EXPECT_TRUE(b->Enabled()) << b->Name();
  loop.RunFor(1000);  // nothing waits to settle
  EXPECT_FALSE(screen.previousCards[0].Visible());
  EXPECT_EQ(screen.amountLabel.Caption(), "10");
  EXPECT_EQ(screen.GambleCount(), 0);
  EXPECT_TRUE(sound.played.empty());

  // The store takes writes again: the hold ends at the next retry and the
  // next bet draws its own card.
  rig.store.Heal();
  loop.RunFor(3000);
  EXPECT_FALSE(game.Held());
  Bet(screen.heartButton, kHearts);
  EXPECT_EQ(screen.amountLabel.Caption(), "40");
  EXPECT_EQ(screen.GambleCount(), 1);
}

}  // namespace
}  // namespace tindora
