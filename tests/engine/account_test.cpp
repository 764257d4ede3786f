// The account of the game's money: its actions and their rules, the record
// that reconciles after each of them and comes back after a restart, a store
// that cannot be written, the 64-bit limit and values that cannot be read.
#include "engine/account.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <regex>
#include <sstream>

#include "platform/record_log.h"
#include "tests/support/failing_settings_store.h"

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

TEST_F(AccountTest, TheRecordIsPlainIniBesideTheMetersSealedAndKeptTwice) {
  ASSERT_TRUE(account.PutIn(1000));
  ASSERT_TRUE(account.StakeGame(9, false, "game drawn"));
  ASSERT_TRUE(account.SettleGame(40, true, "game settled"));
  ASSERT_TRUE(account.StartGamble());
  ASSERT_TRUE(account.DrawCard({kHeartsCard, kRed}));
  const std::string values =
      "[meters]\nCredIn=1000\nCredOut=0\nCredPlayed=9\nCredWon=0\n\n"
      "[session]\nGameType=Credits\nBalance=991\nScored=0\nLastWin=40\nDoubleUpOffer=0\n"
      "Gamble=40\nGambles=0\nCard=hearts\nBet=red\nGameNumber=1\nPlayTime=0\nStaked=9\n"
      "Won=0\n\n"
      "[game]\nJournal=game settled\n\n";
  const std::string text = disk.FileText("Tindora");
  EXPECT_EQ(text.substr(0, values.size()), values);
  EXPECT_TRUE(std::regex_match(text.substr(values.size()),
                               std::regex("\\[record\\]\nSequence=5\nChecksum=[0-9a-f]{8}\n")))
      << text;
  EXPECT_EQ(disk.FileText("Games"), "[Porvanel]\nGamesPlayed=\" 1\"\n");
  // The copy before it: the record of the action before.
  EXPECT_NE(disk.FileText("Tindora-previous").find("Sequence=4\n"), std::string::npos);
  EXPECT_NE(disk.FileText("Tindora-previous").find("Gamble=40\nGambles=0\nCard=\nBet=\n"),
            std::string::npos);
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

TEST_F(AccountTest, AWriteTheStoreRefusesIsNotActedOnAndHoldsTheGameUntilAWriteSucceeds) {
  ASSERT_TRUE(account.PutIn(1000));
  ASSERT_TRUE(account.StakeGame(10, false));
  const Session staked = account.State();
  const MeterBook meters = account.Meters();
  store.FailWith("No space left on device");

  // Nothing acts in memory: every action, starting or finishing, is
  // refused and leaves the account as the disk holds it.
  EXPECT_FALSE(account.SettleGame(40, true));
  EXPECT_FALSE(account.Saved());
  EXPECT_EQ(account.SaveError(), "No space left on device");
  const int triesBefore = store.refused;
  EXPECT_FALSE(account.StakeGame(10, false));
  EXPECT_FALSE(account.PutIn(100));
  EXPECT_FALSE(account.TakeOut());
  EXPECT_FALSE(account.CollectWin());
  EXPECT_FALSE(account.SwitchType(true));
  EXPECT_FALSE(account.EndSession());
  EXPECT_EQ(store.refused, triesBefore + 6);
  EXPECT_NE(account.Refusal().find("No space left on device"), std::string::npos);
  EXPECT_FALSE(account.Retry());
  EXPECT_EQ(account.State(), staked);
  EXPECT_EQ(account.Meters(), meters);
  ExpectStoredAsHeld("held");

  // Standard error heard of it once, not at every try.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "the records cannot be saved: No space left on device");

  // Room again: the hold ends with the first write, and the settlement is
  // made then.
  store.Heal();
  ASSERT_TRUE(account.Retry());
  EXPECT_EQ(warnings.back(), "the records are saved again");
  ASSERT_TRUE(account.SettleGame(40, true));
  ASSERT_TRUE(account.StartGamble());
  ExpectStoredAsHeld("healed");
  EXPECT_EQ(Account::Peek(store).session.gambleAmount, 40);
}

// The counter's write may fail after the record's: the action stands (the
// record has it), the game holds, and the counter is brought up later.
TEST_F(AccountTest, ACounterThatCannotBeWrittenAfterTheRecordCatchesUp) {
  ASSERT_TRUE(account.PutIn(100));
  struct CounterFails : SettingsStore {
    SettingsStore& next;
    bool fail = true;
    explicit CounterFails(SettingsStore& s) : next(s) {}
    std::string ReadSetting(const std::string& a, const std::string& s, const std::string& k,
                            const std::string& d) override {
      return next.ReadSetting(a, s, k, d);
    }
    StoreWrite WriteSettings(const std::string& a, const std::vector<SettingChange>& c) override {
      if (fail && a == "Games") return StoreWrite::Failed("Games.ini: Read-only file system");
      return next.WriteSettings(a, c);
    }
  } counterFails(store);
  Account run(counterFails);
  run.warn = [](const std::string&) {};
  run.Load();
  ASSERT_TRUE(run.StakeGame(1, false));
  EXPECT_EQ(Account::Peek(store).session.gameNumber, 1);
  EXPECT_FALSE(run.Saved());
  counterFails.fail = false;
  ASSERT_TRUE(run.Retry());
  EXPECT_EQ(Account::Peek(store).gamesPlayed, 1);
}

// Whole decimal numbers only: what is not one is unreadable, never rounded.
TEST(AccountRecord, ValuesAreWholeDecimalNumbersOrUnreadable) {
  const struct {
    const char* text;
    std::optional<std::int64_t> value;
    bool signedValue = false;
  } cases[] = {
      {"250", 250},
      {"0042", 42},
      {"2147483648", 2147483648},
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
      {"9223372036854775808", std::nullopt},
      {"2999.5", std::nullopt},
      {"2.9e3", std::nullopt},
      {"3e0", std::nullopt},
      {"-5", std::nullopt},
      {"-5", -5, true},
      {"+3", std::nullopt},
      {" 17 ", std::nullopt},
      {"", std::nullopt},
      {"0x10", std::nullopt},
      {"1,000", std::nullopt},
      {"lots", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseRecordWhole(c.text, c.signedValue), c.value) << '"' << c.text << '"';
}

// Each way a copy is damaged: the copy is named (on standard error and in
// the notice the screen shows), kept aside under a name of its own, and the
// previous good copy is used.
TEST_F(AccountTest, ADamagedCopyIsKeptAsideAndNamedAndThePreviousGoodCopyIsUsed) {
  const auto cutAfter = [](const std::string& what) {
    return [what](std::string text) { return text.substr(0, text.find(what) + what.size()); };
  };
  const auto replace = [](const std::string& from, const std::string& to) {
    return [from, to](std::string text) { return text.replace(text.find(from), from.size(), to); };
  };
  const struct {
    const char* name;
    std::function<std::string(std::string)> damage;
  } damages[] = {
      {"junk appended", [](std::string t) { return t + "\x01\x02 junk"; }},
      {"empty", [](std::string) { return std::string(); }},
      {"one 0xFF byte", [](std::string) { return std::string("\xff"); }},
      {"cut after Balance=29", cutAfter("Balance=29")},
      {"cut before its seal", cutAfter("[record]\n")},
      {"a value changed by hand", replace("Balance=2948", "Balance=2999")},
      {"a fraction", replace("Balance=2948", "Balance=2947.5")},
      {"an exponent", replace("CredIn=3000", "CredIn=3.0e3")},
  };
  for (const auto& d : damages) {
    MemorySettingsStore copies;
    Account first(copies);
    first.warn = [](const std::string&) {};
    first.Load();
    ASSERT_TRUE(first.PutIn(3000));
    ASSERT_TRUE(first.StakeGame(52, false));  // the previous copy: 3000 in
    ASSERT_EQ(first.State().balance, 2948);
    copies.SetFileText("Tindora", d.damage(copies.FileText("Tindora")));

    std::vector<std::string> lines;
    Account next(copies);
    next.warn = [&](const std::string& line) { lines.push_back(line); };
    next.Load();
    EXPECT_TRUE(next.Damaged().empty()) << d.name;
    EXPECT_EQ(next.State().balance, 3000) << d.name;
    EXPECT_EQ(next.Meters(), (MeterBook{3000, 0, 0, 0})) << d.name;
    EXPECT_NE(next.Notice().find("Tindora.ini is damaged"), std::string::npos)
        << d.name << ": " << next.Notice();
    EXPECT_NE(next.Notice().find("kept as Tindora.ini.damaged-1"), std::string::npos) << d.name;
    ASSERT_FALSE(lines.empty()) << d.name;
    EXPECT_EQ(lines[0], next.Notice().substr(0, lines[0].size())) << d.name;
    // The damaged copy is there to look at, and the newest copy is made
    // again from the previous one.
    const std::vector<std::string> files = copies.Applications();
    EXPECT_NE(std::find(files.begin(), files.end(), "Tindora.ini.damaged-1"), files.end())
        << d.name;
    EXPECT_EQ(Account::Peek(copies).session.balance, 3000) << d.name;
    ASSERT_TRUE(next.PutIn(1)) << d.name;
    EXPECT_TRUE(next.Notice().empty()) << d.name;
  }
}

TEST_F(AccountTest, WithNoGoodCopyTheGameHoldsAndEveryFileStays) {
  ASSERT_TRUE(account.PutIn(3000));
  ASSERT_TRUE(account.StakeGame(52, false));
  disk.SetFileText("Tindora", disk.FileText("Tindora") + "junk");
  disk.SetFileText("Tindora-previous", "");
  const std::string main = disk.FileText("Tindora");
  warnings.clear();
  account.Load();
  EXPECT_NE(account.Damaged().find("The records are damaged: no play"), std::string::npos);
  EXPECT_NE(account.Damaged().find("Tindora.ini: it"), std::string::npos) << account.Damaged();
  EXPECT_NE(account.Damaged().find("Tindora-previous.ini: it"), std::string::npos);
  EXPECT_EQ(warnings, std::vector<std::string>{account.Damaged()});
  EXPECT_FALSE(account.Saved());
  EXPECT_FALSE(account.Retry());
  EXPECT_FALSE(account.PutIn(10));
  EXPECT_FALSE(account.StakeGame(1, false));
  EXPECT_FALSE(account.EndSession());
  EXPECT_EQ(account.Refusal(), account.Damaged());
  EXPECT_EQ(disk.FileText("Tindora"), main);
  EXPECT_EQ(disk.Applications(),
            (std::vector<std::string>{"Games", "Tindora", "Tindora-previous"}));
  // Another start holds the same way: nothing starts from 0.
  Account again(disk);
  again.warn = [](const std::string&) {};
  again.Load();
  EXPECT_FALSE(again.Damaged().empty());
}

TEST_F(AccountTest, TheNewerGoodCopyIsUsedAndARecordWithoutASealMustReconcile) {
  ASSERT_TRUE(account.PutIn(100));
  ASSERT_TRUE(account.PutIn(100));
  // The newest copy swapped for an older one: the newer copy wins.
  const std::string newer = disk.FileText("Tindora");
  disk.SetFileText("Tindora", disk.FileText("Tindora-previous"));
  disk.SetFileText("Tindora-previous", newer);
  account.Load();
  EXPECT_EQ(account.State().balance, 200);

  // A record written before seals: read when its meters reconcile.
  MemorySettingsStore old;
  old.WriteSettings(
      "Tindora",
      {{"meters", "CredIn", "100"}, {"meters", "CredPlayed", "60"}, {"session", "Balance", "40"}});
  Account reading(old);
  reading.Load();
  EXPECT_EQ(reading.State().balance, 40);
  old.WriteSettings("Tindora", {{"session", "Balance", "41"}});
  reading.warn = [](const std::string&) {};
  reading.Load();
  EXPECT_NE(reading.Damaged().find("do not add up"), std::string::npos) << reading.Damaged();
}

// The session's facts: its stakes and its wins with the double-up's outcome,
// in both game types, stamped with the playing time at every write, kept
// through a restart and started afresh by a new session.
TEST_F(AccountTest, TheSessionsFactsFollowStakesWinsAndTheDoubleUp) {
  std::int64_t played = 0;
  account.playClock = [&] { return played; };
  ASSERT_TRUE(account.PutIn(100));
  played = 4000;
  ASSERT_TRUE(account.StakeGame(9, false));
  ASSERT_TRUE(account.SettleGame(20, true));
  ASSERT_TRUE(account.StakeGame(0, true));  // a free game stakes nothing
  ASSERT_TRUE(account.SettleGame(5, false));
  EXPECT_EQ(account.State().facts, (SessionFacts{4000, 9, 25}));
  // A gamble won on the colour doubles what was won; one lost takes it off.
  ASSERT_TRUE(account.StakeGame(9, false));
  ASSERT_TRUE(account.SettleGame(10, true));
  ASSERT_TRUE(account.StartGamble());
  ASSERT_TRUE(account.DrawCard({kHeartsCard, kRed}));
  ASSERT_TRUE(account.SettleCard());
  ASSERT_TRUE(account.EndGamble(false));
  EXPECT_EQ(account.State().facts.won, 45);
  ASSERT_TRUE(account.StakeGame(9, false));
  ASSERT_TRUE(account.SettleGame(30, true));
  ASSERT_TRUE(account.StartGamble());
  ASSERT_TRUE(account.DrawCard({kSpadesCard, kRed}));
  played = 9000;
  ASSERT_TRUE(account.SettleCard());
  ASSERT_TRUE(account.EndGamble(true));
  EXPECT_EQ(account.State().facts, (SessionFacts{9000, 27, 45}));
  EXPECT_EQ(account.State().facts.Net(), 18);
  ExpectStoredAsHeld("after the gambles");
  // Percent counts the same facts; Quit clears the money but not the session.
  ASSERT_TRUE(account.SwitchType(true));
  ASSERT_TRUE(account.StakeGame(9, false));
  ASSERT_TRUE(account.SettleGame(3, false));
  ASSERT_TRUE(account.EndSession());
  EXPECT_EQ(account.State().facts, (SessionFacts{9000, 36, 48}));
  ExpectStoredAsHeld("after Quit");
  account.playClock = nullptr;
  ASSERT_TRUE(account.StartPlaySession());
  EXPECT_EQ(account.State().facts, SessionFacts{});
  ExpectStoredAsHeld("a new session");
}

// A record sealed before the session's facts were kept reads as a session
// of nothing so far; a record with only some of them was cut short.
TEST_F(AccountTest, ARecordFromBeforeTheSessionsFactsStillReads) {
  ASSERT_TRUE(account.PutIn(100));
  ASSERT_TRUE(account.StakeGame(9, false));
  std::string text = disk.FileText("Tindora");
  const auto cut = [&](const std::string& line) {
    text.erase(text.find("\n" + line) + 1, line.size());
  };
  cut("PlayTime=0\n");
  cut("Staked=9\n");
  cut("Won=0\n");
  // Sealed as then: the values in order, then the sequence.
  std::string canonical;
  std::string section;
  std::istringstream lines(text.substr(0, text.find("[record]")));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    if (line.front() == '[') {
      section = line.substr(1, line.size() - 2);
    } else {
      canonical += section + "/" + line + "\n";
    }
  }
  char sum[16];
  std::snprintf(sum, sizeof sum, "%08x",
                static_cast<unsigned>(Crc32(canonical + "sequence=9")));
  const std::string old = text.substr(0, text.find("[record]")) + "[record]\nSequence=9\nChecksum=" +
                          sum + "\n";
  disk.SetFileText("Tindora", old);
  disk.SetFileText("Tindora-previous", old);
  account.Load();
  EXPECT_TRUE(account.Damaged().empty()) << account.Damaged();
  EXPECT_EQ(account.State().balance, 91);
  EXPECT_EQ(account.State().facts, SessionFacts{});

  std::string partial = old;
  partial.insert(partial.find("[game]"), "Staked=9\n\n");
  disk.SetFileText("Tindora", partial);
  disk.SetFileText("Tindora-previous", partial);
  account.warn = [](const std::string&) {};
  account.Load();
  EXPECT_FALSE(account.Damaged().empty());
}

TEST_F(AccountTest, MetersReadAndCountExactlyTo64BitsThenStopWithAWarning) {
  // 2^53 + 1 and 2^62 - 257 lose nothing on the way.
  Session held;
  held.balance = 4620693217682128640;
  store.WriteSettings("Tindora",
                      EncodeRecord({9007199254740993, 0, 0, 4611686018427387647}, held, 1));
  account.Load();
  ASSERT_TRUE(account.PutIn(1));
  EXPECT_EQ(Stored("meters", "CredIn"), "9007199254740994");
  EXPECT_EQ(Stored("meters", "CredWon"), "4611686018427387647");

  // A meter at its limit refuses what would carry it beyond.
  const std::string max = "9223372036854775807";
  held.balance = 9223372036854775000;
  store.WriteSettings("Tindora", EncodeRecord({9223372036854775000, 0, 0, 0}, held, 9));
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

  // A gamble whose best card would carry it beyond 64 bits draws no card.
  Session gamble;
  gamble.gambleOpen = true;
  gamble.gambleAmount = std::int64_t{1} << 62;
  gamble.lastWin = gamble.gambleAmount;
  store.WriteSettings("Tindora", EncodeRecord({}, gamble, 20));
  account.Load();
  EXPECT_FALSE(account.DrawCard({kHeartsCard, kRed}));
  EXPECT_NE(account.Refusal().find("64-bit"), std::string::npos);
  EXPECT_EQ(account.State().gambleAmount, std::int64_t{1} << 62);
}

TEST_F(AccountTest, AnUnreadableGameCounterIsKeptAsideUnderAKeyOfItsOwn) {
  store.WriteSetting("Games", "Porvanel", "GamesPlayed", "junk");
  account.Load();
  EXPECT_EQ(store.ReadSetting("Games", "Porvanel", "GamesPlayed_unreadable", ""), "junk");
  EXPECT_EQ(warnings.size(), 1u);
  store.WriteSetting("Games", "Porvanel", "GamesPlayed", "again?");
  account.Load();
  EXPECT_EQ(store.ReadSetting("Games", "Porvanel", "GamesPlayed_unreadable", ""), "junk");
  EXPECT_EQ(store.ReadSetting("Games", "Porvanel", "GamesPlayed_unreadable2", ""), "again?");
}

// A journal the start cannot read is kept aside and its stake handed back.
TEST_F(AccountTest, AnUnreadableJournalIsKeptAsideAndItsStakeHandedBack) {
  ASSERT_TRUE(account.PutIn(100));
  ASSERT_TRUE(account.StakeGame(9, false, "game n=1 stops=99 phase=drawn"));
  ASSERT_TRUE(account.VoidJournal(9));
  EXPECT_EQ(account.State().balance, 100);
  EXPECT_EQ(account.Meters(), (MeterBook{100, 0, 0, 0}));
  EXPECT_EQ(account.State().journal, "");
  EXPECT_EQ(Stored("game", "Journal_unreadable"), "game n=1 stops=99 phase=drawn");
  ExpectStoredAsHeld("voided");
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
