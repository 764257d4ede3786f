// The account of the game's money: its actions and their rules, the record
// that reconciles after each of them and comes back after a restart, a store
// that cannot be written, the 64-bit limit and values that cannot be read.
#include "engine/account.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace tindora {
namespace {

constexpr CardBet kRed{CardBet::On::Colour, 1};
constexpr CardBet kHeartsBet{CardBet::On::Suit, 2};
constexpr int kSpadesCard = kSpades, kHeartsCard = kHearts;

// CredIn - CredOut - CredPlayed + CredWon, the credits the meters say the
// player holds.
std::int64_t Held(const MeterBook& m) {
  return m.credIn - m.credOut - m.credPlayed + m.credWon;
}

struct AccountTest : ::testing::Test {
  AccountTest() {
    account.warn = [this](const std::string& line) { warnings.push_back(line); };
    account.Load();
  }

  // The record on the store is the account, and it reconciles: the meters
  // hold the balance (nothing in the Percent game type); the last win and
  // the gamble wait beside it.
  void ExpectStoredAsHeld(const char* step) {
    const Account::Stored stored = Account::Peek(store);
    EXPECT_EQ(stored.session, account.State()) << step;
    EXPECT_EQ(stored.meters, account.Meters()) << step;
    EXPECT_EQ(Held(stored.meters), stored.session.percent ? 0 : stored.session.balance) << step;
    EXPECT_EQ(stored.gamesPlayed, stored.session.gameNumber) << step;
    // A run that ends here and starts again finds the same.
    Account again(store);
    again.warn = [](const std::string&) {};
    again.Load();
    EXPECT_EQ(again.State(), account.State()) << step;
    EXPECT_EQ(again.Meters(), account.Meters()) << step;
  }

  std::string Stored(const char* section, const char* key) {
    return store.ReadSetting("Tindora", section, key, "(missing)");
  }

  MemorySettingsStore disk;
  FailingSettingsStore store{disk};
  Account account{store};
  std::vector<std::string> warnings;
};

TEST_F(AccountTest, EveryActionFollowsTheGamesRulesAndIsStoredBeforeItReturns) {
  struct Step {
    const char* name;
    std::function<bool(Account&)> action;
    // balance, last win, offer, gamble (-1: none), scored
    std::int64_t balance, lastWin, offer, gamble, scored;
    MeterBook meters;
  };
  const Step steps[] = {
      {"put in 1000", [](Account& a) { return a.PutIn(1000); }, 1000, 0, 0, -1, 0, {1000, 0, 0, 0}},
      {"stake 9",
       [](Account& a) { return a.StakeGame(9, false); },
       991,
       0,
       0,
       -1,
       0,
       {1000, 0, 9, 0}},
      {"win 40",
       [](Account& a) { return a.SettleGame(40, true); },
       991,
       40,
       40,
       -1,
       40,
       {1000, 0, 9, 0}},
      {"double up", [](Account& a) { return a.StartGamble(); }, 991, 40, 0, 40, 0, {1000, 0, 9, 0}},
      {"red drawn",
       [](Account& a) {
         return a.DrawCard({kHeartsCard, kRed});
       },
       991,
       40,
       0,
       40,
       0,
       {1000, 0, 9, 0}},
      {"red wins", [](Account& a) { return a.SettleCard(); }, 991, 40, 0, 80, 0, {1000, 0, 9, 0}},
      {"hearts on spades",
       [](Account& a) {
         return a.DrawCard({kSpadesCard, kHeartsBet});
       },
       991,
       40,
       0,
       80,
       0,
       {1000, 0, 9, 0}},
      {"hearts loses",
       [](Account& a) { return a.SettleCard(); },
       991,
       40,
       0,
       0,
       0,
       {1000, 0, 9, 0}},
      {"gamble ends",
       [](Account& a) { return a.EndGamble(true); },
       991,
       0,
       0,
       -1,
       0,
       {1000, 0, 9, 0}},
      {"stake 9 again",
       [](Account& a) { return a.CollectWin() && a.StakeGame(9, false); },
       982,
       0,
       0,
       -1,
       0,
       {1000, 0, 18, 0}},
      {"win 100",
       [](Account& a) { return a.SettleGame(100, true); },
       982,
       100,
       100,
       -1,
       100,
       {1000, 0, 18, 0}},
      {"take win at once",
       [](Account& a) { return a.StartGamble() && a.EndGamble(false); },
       982,
       100,
       0,
       -1,
       100,
       {1000, 0, 18, 0}},
      {"collect",
       [](Account& a) { return a.CollectWin(); },
       1082,
       0,
       0,
       -1,
       100,
       {1000, 0, 18, 100}},
      {"free game",
       [](Account& a) { return a.StakeGame(9, true); },
       1082,
       0,
       0,
       -1,
       100,
       {1000, 0, 18, 100}},
      {"free win, no offer",
       [](Account& a) { return a.SettleGame(30, false); },
       1082,
       30,
       0,
       -1,
       130,
       {1000, 0, 18, 100}},
      {"take out", [](Account& a) { return a.TakeOut(); }, 0, 0, 0, -1, 130, {1000, 1112, 18, 130}},
      {"put in 50",
       [](Account& a) { return a.PutIn(50); },
       50,
       0,
       0,
       -1,
       130,
       {1050, 1112, 18, 130}},
      {"percent",
       [](Account& a) { return a.SwitchType(true); },
       0,
       0,
       0,
       -1,
       0,
       {1050, 1162, 18, 130}},
      {"percent game",
       [](Account& a) { return a.StakeGame(45, false); },
       45,
       0,
       0,
       -1,
       0,
       {1050, 1162, 18, 130}},
      {"percent win",
       [](Account& a) { return a.SettleGame(20, true); },
       45,
       20,
       20,
       -1,
       20,
       {1050, 1162, 18, 130}},
      {"quit", [](Account& a) { return a.EndSession(); }, 0, 0, 0, -1, 0, {1050, 1162, 18, 130}},
  };
  for (const Step& s : steps) {
    ASSERT_TRUE(s.action(account)) << s.name << ": " << account.Refusal();
    const Session& state = account.State();
    EXPECT_EQ(state.balance, s.balance) << s.name;
    EXPECT_EQ(state.lastWin, s.lastWin) << s.name;
    EXPECT_EQ(state.doubleUpOffer, s.offer) << s.name;
    EXPECT_EQ(state.gambleOpen ? state.gambleAmount : -1, s.gamble) << s.name;
    EXPECT_EQ(state.scored, s.scored) << s.name;
    EXPECT_EQ(account.Meters(), s.meters) << s.name;
    ExpectStoredAsHeld(s.name);
  }
  EXPECT_FALSE(account.State().percent);  // Quit leaves a fresh session
  EXPECT_EQ(account.State().gameNumber, 4);
  EXPECT_EQ(store.ReadSetting("Games", "Porvanel", "GamesPlayed", "0"), " 4");
  EXPECT_TRUE(warnings.empty());
}

TEST_F(AccountTest, TheRecordIsPlainIniBesideTheMeters) {
  ASSERT_TRUE(account.PutIn(1000));
  ASSERT_TRUE(account.StakeGame(9, false, "game drawn"));
  ASSERT_TRUE(account.SettleGame(40, true, "game settled"));
  ASSERT_TRUE(account.StartGamble());
  ASSERT_TRUE(account.DrawCard({kHeartsCard, kRed}));
  EXPECT_EQ(disk.FileText("Tindora"),
            "[meters]\nCredIn=1000\nCredOut=0\nCredPlayed=9\nCredWon=0\n\n"
            "[session]\nGameType=Credits\nBalance=991\nScored=0\nLastWin=40\nDoubleUpOffer=0\n"
            "Gamble=40\nGambles=0\nCard=hearts\nBet=red\nGameNumber=1\n\n"
            "[game]\nJournal=game settled\n");
  EXPECT_EQ(disk.FileText("Games"), "[Porvanel]\nGamesPlayed=\" 1\"\n");
}

TEST_F(AccountTest, ARefusedActionChangesNothing) {
  ASSERT_TRUE(account.PutIn(10));
  const std::string before = disk.FileText("Tindora");
  const struct {
    const char* name;
    std::function<bool(Account&)> action;
  } refused[] = {
      {"stake above the balance", [](Account& a) { return a.StakeGame(11, false); }},
      {"gamble without an offer", [](Account& a) { return a.StartGamble(); }},
      {"card without a gamble",
       [](Account& a) {
         return a.DrawCard({0, kRed});
       }},
      {"settle without a card", [](Account& a) { return a.SettleCard(); }},
      {"end without a gamble", [](Account& a) { return a.EndGamble(false); }},
      {"negative credits", [](Account& a) { return a.PutIn(-1); }},
  };
  for (const auto& r : refused) {
    EXPECT_FALSE(r.action(account)) << r.name;
    EXPECT_FALSE(account.Refusal().empty()) << r.name;
    EXPECT_EQ(disk.FileText("Tindora"), before) << r.name;
  }
  // While the win is on the gamble it can be neither collected, taken out
  // nor switched away, and a second card waits for the first to settle.
  ASSERT_TRUE(account.SettleGame(40, true));
  ASSERT_TRUE(account.StartGamble());
  ASSERT_TRUE(account.DrawCard({kHeartsCard, kRed}));
  const std::string gambling = disk.FileText("Tindora");
  EXPECT_FALSE(account.CollectWin());
  EXPECT_FALSE(account.TakeOut());
  EXPECT_FALSE(account.SwitchType(true));
  EXPECT_FALSE(account.EndSession());
  EXPECT_FALSE(account.StakeGame(1, false));
  EXPECT_FALSE(account.DrawCard({kHeartsCard, kRed}));
  EXPECT_FALSE(account.EndGamble(false));
  EXPECT_EQ(disk.FileText("Tindora"), gambling);
  // In the Percent game type no credit comes in or goes out.
  ASSERT_TRUE(account.SettleCard() && account.EndGamble(false) && account.SwitchType(true));
  EXPECT_FALSE(account.PutIn(100));
  EXPECT_FALSE(account.TakeOut());
}

TEST_F(AccountTest, AStoreThatCannotBeWrittenLosesNothingAndLocksNewPlayUntilItCan) {
  ASSERT_TRUE(account.PutIn(1000));
  ASSERT_TRUE(account.StakeGame(10, false));
  store.FailWith("No space left on device");

  // What is in flight settles in memory.
  EXPECT_TRUE(account.SettleGame(40, true));
  EXPECT_FALSE(account.Saved());
  EXPECT_EQ(account.SaveError(), "No space left on device");
  EXPECT_EQ(account.State().lastWin, 40);
  EXPECT_EQ(Stored("session", "LastWin"), "0");  // the disk still has the last good record

  // Nothing new starts; each refusal tried the store again.
  const int triesBefore = store.refused;
  EXPECT_FALSE(account.StakeGame(10, false));
  EXPECT_FALSE(account.PutIn(100));
  EXPECT_FALSE(account.TakeOut());
  EXPECT_FALSE(account.CollectWin());
  EXPECT_FALSE(account.StartGamble());
  EXPECT_FALSE(account.SwitchType(true));
  EXPECT_FALSE(account.EndSession());
  EXPECT_EQ(store.refused, triesBefore + 7);
  EXPECT_NE(account.Refusal().find("No space left on device"), std::string::npos);
  EXPECT_FALSE(account.Retry());

  // Standard error heard of it once, not at every try.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "the records cannot be saved: No space left on device");

  // Room again: the next action writes everything held meanwhile.
  store.Heal();
  ASSERT_TRUE(account.StartGamble());
  EXPECT_TRUE(account.Saved());
  EXPECT_EQ(warnings.back(), "the records are saved again");
  ExpectStoredAsHeld("healed");
  EXPECT_EQ(Account::Peek(store).session.gambleAmount, 40);
}

TEST_F(AccountTest, TheFirstActionOfARunWritesEveryMeterInPlainForm) {
  struct Case {
    const char* stored;
    std::int64_t putIn;
    const char* expected;
  };
  const Case cases[] = {
      {"250", 1000, "1250"}, {"0042", 0, "42"},                // an update by 0 still writes
      {"-5", 3, "-2"},       {"2147483647", 1, "2147483648"},  // past 32 bits: nothing wraps
      {" 17 ", 1, "18"},
  };
  for (const Case& c : cases) {
    MemorySettingsStore fresh;
    fresh.WriteSetting("Tindora", "meters", "CredIn", c.stored);
    Account run(fresh);
    run.Load();
    ASSERT_TRUE(run.PutIn(c.putIn)) << c.stored;
    EXPECT_EQ(fresh.ReadSetting("Tindora", "meters", "CredIn", ""), c.expected) << c.stored;
    for (const char* key : {"CredOut", "CredPlayed", "CredWon"})
      EXPECT_EQ(fresh.ReadSetting("Tindora", "meters", key, "(missing)"), "0") << key;
  }
}

TEST_F(AccountTest, MetersReadAndCountExactlyTo64BitsThenStopWithAWarning) {
  // 2^53 + 1 and 2^62 - 257 lose nothing on the way.
  store.WriteSettings("Tindora", {{"meters", "CredIn", "9007199254740993"},
                                  {"meters", "CredWon", "4611686018427387647"}});
  account.Load();
  ASSERT_TRUE(account.PutIn(1));
  EXPECT_EQ(Stored("meters", "CredIn"), "9007199254740994");
  EXPECT_EQ(Stored("meters", "CredWon"), "4611686018427387647");

  // A meter at its limit refuses what would carry it beyond.
  const std::string max = "9223372036854775807";
  store.WriteSettings("Tindora", {{"meters", "CredIn", "9223372036854775000"}});
  account.Load();
  EXPECT_FALSE(account.PutIn(1000));
  EXPECT_NE(account.Refusal().find("CredIn"), std::string::npos);
  EXPECT_EQ(Stored("meters", "CredIn"), "9223372036854775000");
  EXPECT_TRUE(account.PutIn(807));
  EXPECT_EQ(Stored("meters", "CredIn"), max);

  // The game counter stops at its limit and the game goes on.
  store.WriteSetting("Games", "Porvanel", "GamesPlayed", " " + max);
  warnings.clear();
  EXPECT_TRUE(account.StakeGame(1, false));
  EXPECT_EQ(store.ReadSetting("Games", "Porvanel", "GamesPlayed", ""), " " + max);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("GamesPlayed"), std::string::npos);
}

TEST_F(AccountTest, EachUnreadableValueIsKeptAsideUnderAKeyOfItsOwn) {
  store.WriteSettings("Tindora", {{"meters", "CredWon", "12abc"},
                                  {"meters", "CredIn", "4e30"},
                                  {"session", "Balance", "lots"}});
  store.WriteSetting("Games", "Porvanel", "GamesPlayed", "junk");
  account.Load();
  EXPECT_EQ(Stored("meters", "CredWon_unreadable"), "12abc");
  EXPECT_EQ(Stored("meters", "CredIn_unreadable"), "4e30");
  EXPECT_EQ(Stored("session", "Balance_unreadable"), "lots");
  EXPECT_EQ(Stored("meters", "CredWon"), "0");
  EXPECT_EQ(store.ReadSetting("Games", "Porvanel", "GamesPlayed_unreadable", ""), "junk");
  EXPECT_EQ(warnings.size(), 4u);

  // A second unreadable value keeps the first.
  store.WriteSetting("Tindora", "meters", "CredWon", "again?");
  account.Load();
  EXPECT_EQ(Stored("meters", "CredWon_unreadable"), "12abc");
  EXPECT_EQ(Stored("meters", "CredWon_unreadable2"), "again?");
  EXPECT_EQ(Stored("meters", "CredWon"), "0");
}

TEST_F(AccountTest, AGameCounterBehindTheRecordIsBroughtUp) {
  ASSERT_TRUE(account.PutIn(100));
  ASSERT_TRUE(account.StakeGame(1, false));
  ASSERT_TRUE(account.StakeGame(1, true));
  // The run ended between the record's write and the counter's.
  store.WriteSetting("Games", "Porvanel", "GamesPlayed", " 1");
  account.Load();
  EXPECT_EQ(store.ReadSetting("Games", "Porvanel", "GamesPlayed", ""), " 2");
  // A counter ahead of the record (another store's count) is read as it is.
  store.WriteSetting("Games", "Porvanel", "GamesPlayed", " 40");
  ASSERT_TRUE(account.StakeGame(1, false));
  EXPECT_EQ(store.ReadSetting("Games", "Porvanel", "GamesPlayed", ""), " 41");
}

TEST(CardBets, SuitPaysFourColourTwiceAWrongGuessNothing) {
  for (int card = 0; card < 4; ++card) {
    for (int suit = 0; suit < 4; ++suit)
      EXPECT_EQ(CardBetMultiplier({CardBet::On::Suit, suit}, card), suit == card ? 4 : 0);
    const int colour = card >= 2 ? 1 : 0;  // hearts and diamonds are red
    EXPECT_EQ(CardBetMultiplier({CardBet::On::Colour, colour}, card), 2);
    EXPECT_EQ(CardBetMultiplier({CardBet::On::Colour, 1 - colour}, card), 0);
  }
}

}  // namespace
}  // namespace tindora
