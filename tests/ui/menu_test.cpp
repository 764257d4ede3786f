// The player menu on the headless game, with the meters in a real store on
// disk: credits in and out, the arrows, the game type, and the accounts of
// whole sessions played through it.
#include <filesystem>
#include <random>

#include "platform/ini_settings_store.h"
#include "tests/ui/game_fixture.h"
#include "ui/player_menu.h"

namespace tindora {
namespace {

// With a seed the game runs seeded and draws no reels; without one it draws them. Either way its
// meters go to the given store.
HeadlessOptions WithStore(SettingsStore& store, std::optional<std::uint64_t> seed = {}) {
  HeadlessOptions o;
  o.store = &store;
  o.seed = seed;
  o.drawReels = !seed;
  return o;
}

// TempStore is a base listed before GameFixture, so it is built first and its `ini` exists when
// the constructor hands it to GameFixture through WithStore.
class MenuTest : protected TempStore, public GameFixture {
 protected:
  MenuTest() : GameFixture(WithStore(ini)) {}

  // Opens the menu as the player does, with the Menu button.
  void OpenMenu() {
    g.MainControl("menuButton").Click();
    ASSERT_TRUE(menu.Visible());
  }
  // Parses the meter's text with std::stoll, which throws when the text is not a number.
  std::int64_t M(const char* key) { return std::stoll(Meter(key)); }
  // Yields "(missing)" for a key never written, so a test can tell a meter not yet stored from one
  // stored as 0.
  std::string Stored(const char* key) {
    return g.store.ReadSetting("Tindora", "meters", key, "(missing)");
  }
  std::string Amount() const { return menu.amountLabel.Caption(); }

  // The counters SetGameType zeroes.
  bool CountersAtZero() {
    // Each label must show exactly "0"; an empty caption counts as not zeroed.
    for (const Label* l :
         {&Controls().betValueLabel, &Controls().wonValueLabel, &Controls().playedMeterLabel,
          &Controls().scoredMeterLabel, &Controls().returnPercentLabel})
      if (l->Caption() != "0") return false;
    return true;
  }

  // A settled game that won: balance, last win and a double-up offer.
  void WinAGame() {
    PutIn(100);
    // One line at bet 1 on the two-nines stops wins 2, leaving 99 plus the win.
    PlayAt(1, 1, kTwoNines);
    ASSERT_TRUE(g.RunUntilIdle());
    ASSERT_EQ(TheGame().LastWin(), 2);
    ASSERT_TRUE(Controls().doubleUpButton.Visible());
    ASSERT_GT(TheGame().Money().State().doubleUpOffer, 0);
  }

  // Bound after both bases are built, so `g` already exists.
  PlayerMenu& menu = g.menu;
};

TEST_F(MenuTest, TheFirstOpeningShowsTheDesignBesideTheGame) {
  EXPECT_FALSE(menu.Loaded());
  OpenMenu();
  EXPECT_FALSE(menu.Modal());
  EXPECT_TRUE(g.mainWindow.Visible());
  EXPECT_EQ(menu.Caption(), "Player Menu");
  EXPECT_EQ(menu.Width(), 252);
  EXPECT_EQ(menu.Height(), 292);

  struct Place {
    const Control& control;
    const Control* container;
    Rect bounds;
    const char* caption;
  };
  // Bounds are in the container's coordinates, so controls inside a frame are placed relative to
  // that frame, not to the window.
  const Place places[] = {
      {menu.gameTypeFrame, nullptr, {7, 8, 238, 35}, "Game Type"},
      {menu.gameTypeOptions[0], &menu.gameTypeFrame, {25, 17, 71, 14}, "Credits"},
      {menu.gameTypeOptions[1], &menu.gameTypeFrame, {126, 16, 71, 14}, "Percent"},
      {menu.incrementFrame, nullptr, {6, 44, 239, 37}, "Increment"},
      {menu.incrementOptions[1], &menu.incrementFrame, {27, 15, 54, 15}, "100"},
      {menu.incrementOptions[2], &menu.incrementFrame, {126, 15, 54, 15}, "1000"},
      {menu.creditsFrame, nullptr, {6, 87, 240, 67}, "Set Credits to"},
      {menu.addCreditsButton, &menu.creditsFrame, {9, 15, 107, 22}, "Add Credits"},
      {menu.amountLabel, &menu.creditsFrame, {115, 24, 81, 25}, "1000"},
      {menu.increaseArrow, &menu.creditsFrame, {208, 21, 27, 15}, ""},
      {menu.decreaseArrow, &menu.creditsFrame, {208, 41, 27, 15}, ""},
      {menu.takeOutButton, &menu.creditsFrame, {9, 39, 108, 24}, "Take Out Credits"},
      {menu.exitButton, nullptr, {115, 161, 106, 25}, "Exit"},
      {menu.historyButton, nullptr, {7, 161, 100, 25}, "History"},
      {menu.playInControlFrame, nullptr, {6, 230, 240, 56}, "Play in Control"},
      {menu.realityCheckLabel, &menu.playInControlFrame, {9, 17, 76, 14}, "Reality check"},
      {menu.realityCheckOptions[0], &menu.playInControlFrame, {86, 16, 38, 14}, "Off"},
      {menu.realityCheckOptions[1], &menu.playInControlFrame, {124, 16, 38, 14}, "15"},
      {menu.realityCheckOptions[2], &menu.playInControlFrame, {162, 16, 38, 14}, "30"},
      {menu.realityCheckOptions[3], &menu.playInControlFrame, {200, 16, 38, 14}, "60"},
      {menu.showReturnsBox, &menu.playInControlFrame, {9, 35, 222, 14},
       "Show no gain as \"Returned\""},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.control.Name() + "(" + std::to_string(p.control.Index()) + ")");
    EXPECT_EQ(p.control.Container(), p.container);
    EXPECT_EQ(p.control.Bounds(), p.bounds);
    EXPECT_EQ(p.control.Caption(), p.caption);
    EXPECT_TRUE(p.control.Clickable());
    // Looking a control up by its name and index must yield that very object.
    EXPECT_EQ(menu.Find(p.control.Name(), p.control.Index()), &p.control);
  }
  EXPECT_EQ(menu.increaseArrow.Picture(), "arrow-up");
  EXPECT_EQ(menu.decreaseArrow.Picture(), "arrow-down");
  EXPECT_EQ(menu.amountLabel.alignment, Align::Right);
  EXPECT_EQ(menu.amountLabel.font, (Font{13.5, true}));
  EXPECT_TRUE(menu.gameTypeOptions[0].Value());
  EXPECT_FALSE(menu.gameTypeOptions[1].Value());
  EXPECT_FALSE(menu.incrementOptions[1].Value());
  EXPECT_TRUE(menu.incrementOptions[2].Value());
  EXPECT_EQ(menu.increment, 1000);
}

TEST_F(MenuTest, AddCreditsAddsTheAmountToTheBalanceAndToCredIn) {
  // CredIn starts at 250. Adding the default 1000 gives a balance of 35 + 1000 = 1035 and CredIn
  // 1250; the second addition gives 2035 and 2250.
  g.store.WriteSetting("Tindora", "meters", "CredIn", "250");
  LeftInPlay({.balance = 35});
  OpenMenu();
  menu.addCreditsButton.Click();
  EXPECT_EQ(Controls().playedMeterLabel.Caption(), "1035");
  EXPECT_EQ(Stored("CredIn"), "1250");
  EXPECT_EQ(Amount(), "1000");  // ready for the next addition
  // A click on its place in the window does the same.
  const Rect r = menu.addCreditsButton.WindowRect();
  EXPECT_TRUE(menu.ClickAt(r.x + 5, r.y + 5));
  EXPECT_EQ(Controls().playedMeterLabel.Caption(), "2035");
  EXPECT_EQ(Stored("CredIn"), "2250");
}

// From 1000 at the default step of 1000, one click reaches 0 and a second stays there.
TEST_F(MenuTest, TheDownArrowStopsAtZeroAndAddingZeroStillWritesCredIn) {
  OpenMenu();
  menu.decreaseArrow.Click();
  EXPECT_EQ(Amount(), "0");
  menu.decreaseArrow.Click();
  EXPECT_EQ(Amount(), "0");
  // Before any addition CredIn has never been written; afterwards it is written as "0" even though
  // nothing was added.
  ASSERT_EQ(Stored("CredIn"), "(missing)");
  menu.addCreditsButton.Click();
  EXPECT_EQ(Controls().playedMeterLabel.Caption(), "0");
  EXPECT_EQ(Stored("CredIn"), "0");
}

TEST_F(MenuTest, ArrowsStepByTheIncrementWithinTheirRange) {
  struct Case {
    int inc;  // incrementOptions index: 1 "100", 2 "1000"
    std::int64_t from;
    const char* clicks;  // '+' up, '-' down
    const char* to;
  };
  // Cases run in order on one menu, each choosing its increment first. The amount stays between 0
  // and 2147483647. For example, 1000 minus 1000 twice gives 0, and 2147483600 plus 100 would pass
  // the largest amount, so it stays put. A step that would cross either end leaves the amount
  // unchanged.
  const Case cases[] = {
      {1, 1000, "+++", "1300"},
      {2, 1000, "+", "2000"},
      {1, 1000, "-", "900"},
      {1, 50, "-", "50"},  // below one step: unchanged
      {2, 999, "-", "999"},
      {2, 1000, "--", "0"},
      {2, 2147482647, "+", "2147483647"},
      {2, 2147483647, "+", "2147483647"},  // the largest amount
      {1, 2147483600, "+", "2147483600"},
      {1, 2147483600, "-", "2147483500"},
  };
  OpenMenu();
  for (const Case& c : cases) {
    menu.incrementOptions[c.inc].Click();
    menu.SetAmount(c.from);
    for (const char* k = c.clicks; *k; ++k)
      (*k == '+' ? menu.increaseArrow : menu.decreaseArrow).Click();
    EXPECT_EQ(Amount(), c.to) << c.from << " " << c.clicks << " by " << menu.increment;
    // The caption is always the amount's plain form, never text left over from an earlier case.
    EXPECT_EQ(Amount(), PlainForm(menu.Amount()));
  }
  // The last case chose index 1, so the menu ends with an increment of 100.
  EXPECT_EQ(menu.increment, 100);
  EXPECT_TRUE(menu.incrementOptions[1].Value());
  EXPECT_FALSE(menu.incrementOptions[2].Value());
}

// The caption only shows the amount: what is put in and where the arrows
// step from is the amount itself.
TEST_F(MenuTest, TheAmountIsKeptAsANumberAndItsCaptionOnlyShowsIt) {
  OpenMenu();
  LeftInPlay({.balance = 35});
  // Whatever the caption reads, each click adds the kept 1000, so four clicks take the balance
  // from 35 to 4035.
  for (const char* text : {"", "abc", "12x", "7"}) {
    menu.amountLabel.SetCaption(text);
    menu.addCreditsButton.Click();
  }
  EXPECT_EQ(Controls().playedMeterLabel.Caption(), "4035");
  EXPECT_EQ(Stored("CredIn"), "4035");
  menu.amountLabel.SetCaption("7");
  // The amount is still 1000, so one step of 1000 gives 2000 and the caption's "7" plays no part.
  menu.increaseArrow.Click();
  EXPECT_EQ(Amount(), "2000");
}

TEST_F(MenuTest, TheBalanceGoesPast32Bits) {
  OpenMenu();
  // 2147483000 + 1000 = 2147484000 is past 2147483647, so the balance and CredIn must be held in
  // 64 bits.
  LeftInPlay({.balance = 2147483000});
  menu.addCreditsButton.Click();
  EXPECT_EQ(Controls().playedMeterLabel.Caption(), "2147484000");
  EXPECT_EQ(Stored("CredIn"), "2147484000");
}

TEST_F(MenuTest, TakeOutAsksAndOnYesBooksBalanceAndLastWin) {
  OpenMenu();
  g.store.WriteSetting("Tindora", "meters", "CredOut", "7");
  // With no answer set, the test expects the Yes outcome: balance 200 and last win 50 give 250.
  // CredOut becomes 7 + 250 = 257 and CredWon 50, and the menu stays open.
  LeftInPlay({.balance = 200, .lastWin = 50, .offer = 50});
  ASSERT_TRUE(Controls().doubleUpButton.Visible());
  menu.takeOutButton.Click();
  ASSERT_EQ(g.messages.shown.size(), 1u);
  EXPECT_EQ(g.messages.shown[0].prompt, "taking out Credits to the amount of 250");
  EXPECT_EQ(g.messages.shown[0].title, "Tindora");
  EXPECT_EQ(g.messages.shown[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(Stored("CredOut"), "257");
  EXPECT_EQ(Stored("CredWon"), "50");
  EXPECT_EQ(Controls().playedMeterLabel.Caption(), "0");
  EXPECT_EQ(Controls().wonValueLabel.Caption(), "0");
  EXPECT_FALSE(Controls().doubleUpButton.Visible());
  EXPECT_TRUE(menu.Visible());
}

TEST_F(MenuTest, TakeOutAnsweredNoChangesNothing) {
  OpenMenu();
  LeftInPlay({.balance = 200, .lastWin = 50, .offer = 50});
  // The answer must be set before the click, since the fake service answers inside the click.
  g.messages.Answer(MessageAnswer::No);
  menu.takeOutButton.Click();
  ASSERT_EQ(g.messages.shown.size(), 1u);
  EXPECT_EQ(g.messages.shown[0].prompt, "taking out Credits to the amount of 250");
  EXPECT_EQ(Stored("CredOut"), "0");
  EXPECT_EQ(Stored("CredWon"), "0");
  EXPECT_EQ(Controls().playedMeterLabel.Caption(), "200");
  EXPECT_EQ(Controls().wonValueLabel.Caption(), "50");
  EXPECT_TRUE(Controls().doubleUpButton.Visible());
}

TEST_F(MenuTest, PercentGreysTheFramesAndZeroesTheCountersCreditsEnablesThemAgain) {
  OpenMenu();
  // A non-zero caption, so that the zeroing by the switch can be seen.
  Controls().betValueLabel.SetCaption("9");
  menu.gameTypeOptions[1].Click();
  EXPECT_TRUE(TheGame().PercentMode());
  EXPECT_TRUE(menu.gameTypeOptions[1].Value());
  EXPECT_FALSE(menu.gameTypeOptions[0].Value());
  EXPECT_TRUE(CountersAtZero());
  EXPECT_EQ(Controls().playedCaptionLabel.Caption(), "Played");
  for (const Control* c : std::initializer_list<const Control*>{
           &menu.addCreditsButton, &menu.takeOutButton, &menu.increaseArrow, &menu.decreaseArrow,
           &menu.incrementOptions[1]})
    EXPECT_FALSE(c->Clickable()) << c->Name();
  // Greyed out: clicks on them do nothing.
  menu.addCreditsButton.Click();
  menu.decreaseArrow.Click();
  EXPECT_EQ(Amount(), "1000");
  EXPECT_EQ(Controls().playedMeterLabel.Caption(), "0");

  // Percent counters with a balance of 30 are put in play, so switching back must zero them.
  LeftInPlay({.balance = 30, .scored = 12, .percent = true});
  ASSERT_EQ(Controls().playedMeterLabel.Caption(), "30");
  menu.gameTypeOptions[0].Click();
  EXPECT_FALSE(TheGame().PercentMode());
  EXPECT_TRUE(menu.gameTypeOptions[0].Value());
  EXPECT_TRUE(CountersAtZero());
  EXPECT_EQ(Controls().playedCaptionLabel.Caption(), "Credits");
  EXPECT_TRUE(menu.addCreditsButton.Clickable());
  EXPECT_TRUE(menu.increaseArrow.Clickable());
  // What was played in Percent is no money: nothing is booked (the first
  // booking of a run writes every meter, here with nothing on it).
  EXPECT_EQ(Stored("CredOut"), "0");
}

// The switch takes out what it discards of Credits in play, and only once the
// take-out question is answered Yes; No leaves the game type and the credits.
TEST_F(MenuTest, LeavingOrReselectingCreditsBooksWhatTheSwitchDiscardsOnceAsked) {
  struct Case {
    int choose;
    bool fromPercent;
    std::int64_t balance, lastWin;
    bool asks;
    MessageAnswer answer;
    std::int64_t out, won;  // booked
  };
  const MessageAnswer yes = MessageAnswer::Yes, no = MessageAnswer::No;
  // Fields in order: option chosen, from Percent, balance, last win, whether asked, the answer,
  // then CredOut and CredWon booked. For example, 200 + 50 answered Yes books 250 out and 50 won.
  // With nothing in play (0 + 0) no question is asked.
  const Case cases[] = {
      {1, false, 200, 50, true, yes, 250, 50},  // to Percent
      {0, false, 200, 50, true, yes, 250, 50},  // Credits again
      {1, false, 200, 50, true, no, 0, 0},     {0, false, 200, 50, true, no, 0, 0},
      {0, false, 0, 30, true, yes, 30, 30},    {1, false, 0, 0, false, yes, 0, 0},
      {0, true, 200, 50, false, yes, 0, 0},  // Percent's counters are no money
      {1, true, 200, 50, false, yes, 0, 0},
  };
  OpenMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.choose << " from percent " << c.fromPercent << " " << c.balance << "+"
                 << c.lastWin << " answer " << (c.answer == yes ? "yes" : "no"));
    LeftInPlay({.balance = c.balance, .lastWin = c.lastWin, .percent = c.fromPercent});
    // The cases share one store, so each case checks the growth of the meters from here rather
    // than their totals.
    const std::int64_t out = M("CredOut"), won = M("CredWon");
    const std::size_t asked = g.messages.shown.size();
    if (c.asks) g.messages.Answer(c.answer);
    menu.gameTypeOptions[c.choose].Click();
    ASSERT_EQ(g.messages.shown.size() - asked, c.asks ? 1u : 0u);
    if (c.asks) {
      EXPECT_EQ(g.messages.shown.back().prompt,
                "taking out Credits to the amount of " + std::to_string(c.balance + c.lastWin));
    }
    EXPECT_EQ(M("CredOut") - out, c.out);
    EXPECT_EQ(M("CredWon") - won, c.won);
    // The type changes when no question was needed or the answer was Yes. Otherwise the credits
    // stay in play, checked below by the balance still shown.
    const bool switched = !c.asks || c.answer == yes;
    EXPECT_EQ(TheGame().PercentMode(), switched ? c.choose == 1 : c.fromPercent);
    EXPECT_EQ(menu.gameTypeOptions[1].Value(), TheGame().PercentMode());
    if (switched) {
      EXPECT_TRUE(CountersAtZero());
    } else {
      EXPECT_EQ(Controls().playedMeterLabel.Caption(), std::to_string(c.balance));
    }
  }
}

TEST_F(MenuTest, TheGameTypeWaitsForTheReelsToRestAndNoGamble) {
  OpenMenu();
  PutIn(100);
  PlayAt(1, 1, kTwoNines);
  auto triesPercent = [&](const char* when) {
    SCOPED_TRACE(when);
    menu.gameTypeOptions[1].Click();
    EXPECT_FALSE(TheGame().PercentMode());
    EXPECT_TRUE(menu.gameTypeOptions[0].Value());
    EXPECT_FALSE(menu.gameTypeOptions[1].Value());
    EXPECT_TRUE(menu.creditsFrame.Enabled());
  };
  // Right after PlayAt the reels are still spinning.
  ASSERT_TRUE((g.game.CurrentPhase() == Phase::Spinning));
  triesPercent("reels spinning");
  ASSERT_TRUE(g.RunUntil([&] { return Controls().endOfGameTimer.Enabled(); }, 10000));
  triesPercent("reels stopped, game not settled");
  // 100 minus the bet of 1: the win of 2 is not yet counted in.
  EXPECT_EQ(Controls().playedMeterLabel.Caption(), "99");

  ASSERT_TRUE(g.RunUntilIdle());
  ASSERT_TRUE(Controls().doubleUpButton.Visible());
  ASSERT_TRUE(TheGame().Open(Opening::Gamble));
  // Asked directly, the switch is refused while the gamble is open.
  EXPECT_FALSE(TheGame().SwitchGameType(true));
  triesPercent("gamble open");

  // Handed back and counted in, at rest the switch takes the last win with
  // it.
  g.gamble.takeWinButton.Click();
  ASSERT_TRUE(g.RunUntilIdle());
  menu.gameTypeOptions[1].Click();
  EXPECT_TRUE(TheGame().PercentMode());
  EXPECT_FALSE(Controls().doubleUpButton.Visible());
  EXPECT_EQ(TheGame().Money().State().doubleUpOffer, 0);
  // CredOut books the 99 left plus the win of 2, and the double-up offer is dropped.
  EXPECT_EQ(Stored("CredOut"), "101");  // 99 left and the win of 2
  EXPECT_EQ(Stored("CredWon"), "2");
}

TEST_F(MenuTest, TakeOutWaitsWhileTheGambleHoldsTheWin) {
  OpenMenu();
  LeftInPlay({.balance = 200, .lastWin = 50, .offer = 50});
  ASSERT_TRUE(TheGame().Open(Opening::Gamble));
  // The take-out offer is refused while the gamble is open, and a click on the button asks
  // nothing.
  EXPECT_FALSE(g.mainWindow.OfferTakeOut());
  menu.takeOutButton.Click();
  EXPECT_TRUE(g.messages.shown.empty());
  EXPECT_EQ(Controls().playedMeterLabel.Caption(), "200");
}

// The answer comes later on screen; the game may have moved on meanwhile.
class SlowMessages : public MessageService {
 public:
  void ShowMessage(const std::string&, MessageButtons, const std::string&,
                   std::function<void(MessageAnswer)> done) override {
    pending = std::move(done);
  }
  std::function<void(MessageAnswer)> pending;
};

TEST_F(MenuTest, ALateYesBooksTheAmountsThenStandingAndNothingInPercent) {
  SlowMessages slow;
  // A menu of the game's that asks through a slow box.
  MainWindow& mainWindow = g.mainWindow;
  // A second menu on the same main window that asks through the slow service instead of the game's
  // own.
  PlayerMenu late(mainWindow, slow);
  late.Open();
  tindora::LeftInPlay(mainWindow, g.store, {.balance = 200});
  late.takeOutButton.Click();
  ASSERT_TRUE(slow.pending);
  tindora::LeftInPlay(mainWindow, g.store, {.balance = 180, .lastWin = 40});
  // The Yes books what stands when it arrives: 180 + 40 = 220 out, not the 200 in play at the
  // click.
  slow.pending(MessageAnswer::Yes);
  EXPECT_EQ(Stored("CredOut"), "220");
  EXPECT_EQ(Stored("CredWon"), "40");

  tindora::LeftInPlay(mainWindow, g.store, {.balance = 70});
  late.takeOutButton.Click();
  tindora::LeftInPlay(mainWindow, g.store, {.balance = 70, .percent = true});
  // By the time of this Yes the game is in Percent, so CredOut stays 220.
  slow.pending(MessageAnswer::Yes);
  EXPECT_EQ(Stored("CredOut"), "220");

  // An answer that arrives after the menu is gone books nothing.
  tindora::LeftInPlay(mainWindow, g.store, {.balance = 70});
  auto gone = std::make_unique<PlayerMenu>(mainWindow, slow);
  gone->Open();
  gone->takeOutButton.Click();
  // The menu is destroyed with its question still open; the late Yes must then book nothing.
  gone.reset();
  slow.pending(MessageAnswer::Yes);
  EXPECT_EQ(Stored("CredOut"), "220");
}

TEST_F(MenuTest, ExitKeepsTheStateTheCloseBoxDiscardsIt) {
  OpenMenu();
  menu.incrementOptions[1].Click();
  // Step 100 from 1000 gives 1100. Exit only hides the menu, so reopening shows the same amount
  // and increment.
  menu.increaseArrow.Click();
  menu.exitButton.Click();
  EXPECT_FALSE(menu.Visible());
  EXPECT_TRUE(menu.Loaded());
  OpenMenu();
  EXPECT_EQ(Amount(), "1100");
  EXPECT_EQ(menu.increment, 100);
  EXPECT_TRUE(menu.incrementOptions[1].Value());

  // The close box unloads the menu, and reopening starts from 1000 at a step of 1000.
  menu.CloseBoxClick();
  EXPECT_FALSE(menu.Loaded());
  OpenMenu();
  EXPECT_EQ(Amount(), "1000");
  EXPECT_EQ(menu.increment, 1000);
  EXPECT_TRUE(menu.incrementOptions[2].Value());
  EXPECT_FALSE(menu.incrementOptions[1].Value());
  EXPECT_TRUE(menu.gameTypeOptions[0].Value());
}

TEST_F(MenuTest, AMenuMadeAnewShowsTheGameTypeInForce) {
  OpenMenu();
  menu.gameTypeOptions[1].Click();
  menu.CloseBoxClick();
  OpenMenu();
  // A menu built anew takes its game type from the game, with the Percent frames greyed out, not
  // from its own defaults.
  EXPECT_TRUE(menu.gameTypeOptions[1].Value());
  EXPECT_FALSE(menu.gameTypeOptions[0].Value());
  EXPECT_FALSE(menu.incrementFrame.Enabled());
  EXPECT_FALSE(menu.creditsFrame.Enabled());
  EXPECT_FALSE(menu.addCreditsButton.Clickable());

  menu.gameTypeOptions[0].Click();
  menu.CloseBoxClick();
  OpenMenu();
  EXPECT_TRUE(menu.gameTypeOptions[0].Value());
  EXPECT_TRUE(menu.creditsFrame.Enabled());
}

TEST_F(MenuTest, QuittingBooksBalanceAndLastWinWithoutAsking) {
  OpenMenu();
  menu.addCreditsButton.Click();
  WinAGame();
  const std::int64_t balance = TheGame().PlayedMeter();
  g.mainWindow.QuitClick();
  EXPECT_TRUE(g.program.ended);
  EXPECT_TRUE(g.messages.shown.empty());
  // Quitting books the balance plus the last win of 2 and asks nothing. In minus out minus played
  // plus won must then come to 0.
  EXPECT_EQ(M("CredOut"), balance + 2);
  EXPECT_EQ(M("CredIn") - M("CredOut") - M("CredPlayed") + M("CredWon"), 0);
}

// Whole sessions in which the player opens the menu, adds and takes out
// credits and switches the game type at random moments, also mid-game, with
// auto play running; every session ends by quitting.
class MenuSessionTest : protected TempStore, public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MenuSessionTest, TheMetersBalanceAfterQuitting) {
  // One seed drives both the game and the player's choices below, so each session is repeatable.
  ScriptedGame g(WithStore(ini, GetParam()));
  PlayerMenu& menu = g.menu;
  g.Start();
  GameControls& c = g.mainWindow.FlowControls();
  std::mt19937 player(static_cast<std::uint32_t>(GetParam()));
  auto chance = [&](int percent) {
    return std::uniform_int_distribution<int>(1, 100)(player) <= percent;
  };
  // Line button 3 stands for 5 lines.
  c.lineButtons[3].Click();
  int switches = 0, takeOuts = 0;
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(player); };
  for (int step = 0; step < 600; ++step) {
    g.Run(std::uniform_int_distribution<int>(10, 400)(player));
    // Of 20 values: 0 to 5 start auto play, 6 and 7 bet. From 8 on, a hidden menu is opened first.
    // Otherwise 8 to 10 add credits, 11 and 12 switch type, 13 and 14 take out, 15 steps the
    // amount, 16 picks an increment, 17 uses the close box, and 18 and 19 use Exit.
    const int action = pick(20);
    if (action < 6) {
      if (!g.game.State().autoPlayOn) StartAutoPlay(g);
    } else if (action < 8) {
      c.betButtons[1 + pick(5)].Click();
    } else if (!menu.Visible()) {
      g.MainControl("menuButton").Click();
    } else if (action < 11) {
      menu.addCreditsButton.Click();
    } else if (action < 13) {
      // The type waits for the game in flight and its count-up; most of the
      // time the player stops auto play first and waits for them.
      if (chance(75)) {
        if (g.game.State().autoPlayOn) c.autoPlayButton.Click();
        g.RunUntilIdle();
      }
      const bool wasPercent = g.game.PercentMode();
      menu.gameTypeOptions[pick(2)].Click();
      // Counts only the clicks that changed the game type.
      switches += wasPercent != g.game.PercentMode();
    } else if (action < 15) {
      g.messages.Answer(chance(70) ? MessageAnswer::Yes : MessageAnswer::No);
      menu.takeOutButton.Click();
      // Counts every take-out click made in Credits, whatever the answer.
      takeOuts += !g.game.PercentMode();
    } else if (action < 16) {
      (chance(50) ? menu.increaseArrow : menu.decreaseArrow).Click();
    } else if (action < 17) {
      menu.incrementOptions[1 + pick(2)].Click();
    } else if (action < 18) {
      menu.CloseBoxClick();
    } else {
      menu.exitButton.Click();
    }
  }
  // Quit once the game in flight is settled.
  if (g.game.State().autoPlayOn) c.autoPlayButton.Click();
  // Waits up to 60000 ms for the game to be ready for play before quitting.
  ASSERT_TRUE(g.RunUntil([&] { return ReadyForPlay(g.game); }, 60000));
  g.mainWindow.QuitClick();
  ASSERT_TRUE(g.program.ended);

  auto m = [&](const char* key) {
    // A meter never written reads as 0 here.
    return std::stoll(g.store.ReadSetting("Tindora", "meters", key, "0"));
  };
  EXPECT_GT(m("CredPlayed"), 0);
  // Ensures each session did switch the type and take out at least once, so the balance check
  // below covered both.
  EXPECT_GT(switches, 0);
  EXPECT_GT(takeOuts, 0);
  EXPECT_EQ(m("CredIn") - m("CredOut") - m("CredPlayed") + m("CredWon"), 0)
      << "in " << m("CredIn") << " out " << m("CredOut") << " played " << m("CredPlayed") << " won "
      << m("CredWon");
}

INSTANTIATE_TEST_SUITE_P(Seeds, MenuSessionTest, ::testing::Values(11u, 2026u, 90210u));

}  // namespace
}  // namespace tindora
