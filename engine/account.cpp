#include "engine/account.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <utility>

#include "platform/conversions.h"

namespace tindora {

namespace {

constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max();

constexpr std::array<const char*, 4> kSuitNames = {"spades", "clubs", "hearts", "diamonds"};
constexpr std::array<const char*, 2> kColourNames = {"black", "red"};

std::string BetName(const CardBet& bet) {
  return bet.on == CardBet::On::Suit ? kSuitNames[bet.choice] : kColourNames[bet.choice];
}

template <std::size_t N>
std::optional<int> IndexOf(const std::array<const char*, N>& names, const std::string& name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<CardBet> BetNamed(const std::string& name) {
  if (auto suit = IndexOf(kSuitNames, name)) return CardBet{CardBet::On::Suit, *suit};
  if (auto colour = IndexOf(kColourNames, name)) return CardBet{CardBet::On::Colour, *colour};
  return std::nullopt;
}

bool ValidBet(const CardBet& bet) {
  return bet.choice >= 0 && bet.choice < (bet.on == CardBet::On::Suit ? 4 : 2);
}

// total += amount, refused (false, total unchanged) beyond 64 bits.
[[nodiscard]] bool Add(std::int64_t& total, std::int64_t amount) {
  std::int64_t sum;
  if (__builtin_add_overflow(total, amount, &sum)) return false;
  total = sum;
  return true;
}

// Counters only shown, never booked, stop at the limit.
void AddStopping(std::int64_t& total, std::int64_t amount) {
  if (!Add(total, amount)) total = amount > 0 ? kLimit : std::numeric_limits<std::int64_t>::min();
}

// Reads the record, telling `unreadable` of each value that cannot be read
// (section, key, text); such a value counts as absent.
template <class Unreadable>
Account::Stored ReadRecord(SettingsStore& store, Unreadable&& unreadable) {
  Account::Stored r;
  const auto whole = [&](const char* section, const char* key) -> std::int64_t {
    const std::string text = store.ReadSetting(Account::kApplication, section, key, "0");
    if (auto value = StrictParseInt64(text)) return *value;
    unreadable(section, key, text);
    return 0;
  };
  r.meters.credIn = whole(Account::kMeters, "CredIn");
  r.meters.credOut = whole(Account::kMeters, "CredOut");
  r.meters.credPlayed = whole(Account::kMeters, "CredPlayed");
  r.meters.credWon = whole(Account::kMeters, "CredWon");

  Session& s = r.session;
  const char* S = Account::kSession;
  const std::string type = store.ReadSetting(Account::kApplication, S, "GameType", "Credits");
  s.percent = type == "Percent";
  if (type != "Credits" && type != "Percent") unreadable(S, "GameType", type);
  s.balance = whole(S, "Balance");
  s.scored = whole(S, "Scored");
  s.lastWin = whole(S, "LastWin");
  s.doubleUpOffer = whole(S, "DoubleUpOffer");
  const std::string gamble = store.ReadSetting(Account::kApplication, S, "Gamble", "");
  if (!gamble.empty()) {
    const auto amount = StrictParseInt64(gamble);
    if (amount && *amount >= 0) {
      s.gambleOpen = true;
      s.gambleAmount = *amount;
    } else {
      unreadable(S, "Gamble", gamble);
    }
  }
  const std::int64_t gambles = whole(S, "Gambles");
  if (gambles >= 0 && gambles <= 5) {
    s.gambles = static_cast<int>(gambles);
  } else {
    unreadable(S, "Gambles", PlainForm(gambles));
  }
  const std::string card = store.ReadSetting(Account::kApplication, S, "Card", "");
  const std::string bet = store.ReadSetting(Account::kApplication, S, "Bet", "");
  if (!card.empty() || !bet.empty()) {
    const auto drawn = IndexOf(kSuitNames, card);
    const auto on = BetNamed(bet);
    if (drawn && on && s.gambleOpen) {
      s.card = DrawnCard{*drawn, *on};
    } else {
      unreadable(S, "Card", card);
      unreadable(S, "Bet", bet);
    }
  }
  s.gameNumber = whole(S, "GameNumber");
  s.journal = store.ReadSetting(Account::kApplication, Account::kGame, "Journal", "");

  const std::string games = store.ReadSetting(Account::kGamesApplication, Account::kGamesSection,
                                              Account::kGamesKey, "0");
  if (auto count = LenientParseInt64(games)) {
    r.gamesPlayed = *count;
  } else if (games.find_first_not_of(" \t") != std::string::npos) {
    unreadable(Account::kGamesSection, Account::kGamesKey, games);
  }
  return r;
}

}  // namespace

Account::Account(SettingsStore& store) : store_(store) {}

Account::Stored Account::Peek(SettingsStore& store) {
  return ReadRecord(store, [](const char*, const char*, const std::string&) {});
}

void Account::Load() {
  aside_.clear();
  gamesAside_.clear();
  // A value that cannot be read is kept under a key of its own beside it,
  // "<key>_unreadable", then "<key>_unreadable2" and on: none overwrites
  // another.
  const auto keepAside = [this](const char* section, const char* key, const std::string& text) {
    const bool games = std::string(section) == kGamesSection;
    const char* application = games ? kGamesApplication : kApplication;
    std::vector<SettingChange>& aside = games ? gamesAside_ : aside_;
    std::string name;
    for (int n = 1;; ++n) {
      name = std::string(key) + "_unreadable" + (n == 1 ? "" : std::to_string(n));
      const bool taken = store_.ReadSetting(application, section, name, "\x01") != "\x01" ||
                         std::any_of(aside.begin(), aside.end(), [&](const SettingChange& c) {
                           return c.section == section && c.key == name;
                         });
      if (!taken) break;
    }
    aside.push_back({section, name, text});
    Warn(std::string(application) + ".ini [" + section + "] " + key + " held \"" + text +
         "\", which cannot be read; kept as " + name + ", counting on from 0");
  };
  const Stored stored = ReadRecord(store_, keepAside);
  meters_ = stored.meters;
  session_ = stored.session;
  gamesPlayed_ = stored.gamesPlayed;
  written_ = false;
  saved_ = true;
  saveError_.clear();
  // The record counted a game that the counter missed: a run ended between
  // the two writes.
  gamesPending_ = session_.gameNumber > gamesPlayed_;
  if (gamesPending_ || !aside_.empty() || !gamesAside_.empty()) Save();
}

void Account::Warn(const std::string& line) {
  if (warn) {
    warn(line);
  } else {
    std::fprintf(stderr, "tindora: %s\n", line.c_str());
  }
}

std::string Account::AtLimit(const char* what) {
  std::string line = std::string(what) + " has reached its 64-bit limit; the action is refused";
  Warn(line);
  return line;
}

bool Account::Refuse(std::string why) {
  refusal_ = std::move(why);
  return false;
}

template <class Change>
bool Account::Apply(bool starts, Change&& change) {
  refusal_.clear();
  if (starts && !saved_ && !Retry()) return Refuse("The records cannot be saved: " + saveError_);
  Session next = session_;
  MeterBook meters = meters_;
  std::string why = change(next, meters);
  if (!why.empty()) return Refuse(std::move(why));
  if (written_ && saved_ && next == session_ && meters == meters_) return true;
  session_ = next;
  meters_ = meters;
  Save();
  return true;
}

bool Account::PutIn(std::int64_t credits) {
  return Apply(true, [&](Session& s, MeterBook& m) -> std::string {
    if (s.percent) return "No credits are put in while the game counts percent";
    if (credits < 0) return "A negative amount is not put in";
    if (!Add(m.credIn, credits)) return AtLimit("CredIn");
    if (!Add(s.balance, credits)) return AtLimit("The balance");
    return {};
  });
}

// The balance and the last win leave as a take-out; the win is booked as won
// on its way out.
std::string Account::BookTakeOut(Session& s, MeterBook& m) {
  std::int64_t total = s.balance;
  if (!Add(total, s.lastWin)) return AtLimit("The take-out");
  if (!Add(m.credOut, total)) return AtLimit("CredOut");
  if (!Add(m.credWon, s.lastWin)) return AtLimit("CredWon");
  s.balance = 0;
  s.lastWin = 0;
  s.doubleUpOffer = 0;
  return {};
}

bool Account::TakeOut() {
  return Apply(true, [&](Session& s, MeterBook& m) -> std::string {
    if (s.percent) return "Nothing is taken out while the game counts percent";
    if (s.gambleOpen) return "The win is on the gamble";
    return BookTakeOut(s, m);
  });
}

bool Account::CollectWin() {
  return Apply(true, [&](Session& s, MeterBook& m) -> std::string {
    if (s.percent) return {};
    if (s.gambleOpen) return "The win is on the gamble";
    if (!Add(m.credWon, s.lastWin)) return AtLimit("CredWon");
    if (!Add(s.balance, s.lastWin)) return AtLimit("The balance");
    // A collected win can no longer be gambled.
    if (s.lastWin != 0) s.doubleUpOffer = 0;
    s.lastWin = 0;
    return {};
  });
}

bool Account::StakeGame(std::int64_t stake, bool free, const std::string& journal) {
  // The counter is read afresh for every game, as it always was.
  std::int64_t counted = 0;
  const std::string text = store_.ReadSetting(kGamesApplication, kGamesSection, kGamesKey, "0");
  if (auto value = LenientParseInt64(text)) counted = *value;
  bool counterAtLimit = false;
  const bool applied = Apply(true, [&](Session& s, MeterBook& m) -> std::string {
    if (s.gambleOpen) return "The win is on the gamble";
    if (stake < 0) return "A negative stake is not taken";
    if (!free) {
      if (s.percent) {
        if (!Add(s.balance, stake)) return AtLimit("The credits played");
      } else {
        if (s.balance < stake) return "The balance is below the stake";
        s.balance -= stake;
        if (!Add(m.credPlayed, stake)) return AtLimit("CredPlayed");
      }
    }
    s.doubleUpOffer = 0;
    // At its limit the counter stops; the game goes on.
    s.gameNumber = std::max(counted, s.gameNumber);
    counterAtLimit = !Add(s.gameNumber, 1);
    s.journal = journal;
    gamesPending_ = true;
    return {};
  });
  if (applied && counterAtLimit)
    Warn("the game counter GamesPlayed has reached its 64-bit limit and stays there");
  return applied;
}

bool Account::SettleGame(std::int64_t win, bool offerDoubleUp, const std::string& journal) {
  return Apply(false, [&](Session& s, MeterBook&) -> std::string {
    if (win < 0) return "A negative win is not settled";
    if (win > 0) {
      s.lastWin = win;
      AddStopping(s.scored, win);
    }
    s.doubleUpOffer = offerDoubleUp ? win : 0;
    s.journal = journal;
    return {};
  });
}

bool Account::StartGamble() {
  return Apply(true, [&](Session& s, MeterBook&) -> std::string {
    if (s.gambleOpen) return "A gamble is open already";
    if (s.doubleUpOffer <= 0) return "No win is offered for the double-up";
    AddStopping(s.scored, -s.doubleUpOffer);
    s.lastWin = s.doubleUpOffer;
    s.gambleOpen = true;
    s.gambleAmount = s.doubleUpOffer;
    s.doubleUpOffer = 0;
    s.card.reset();
    return {};
  });
}

bool Account::DrawCard(const DrawnCard& drawn) {
  return Apply(true, [&](Session& s, MeterBook&) -> std::string {
    if (!s.gambleOpen) return "No gamble is open";
    if (s.card) return "A card is showing";
    if (drawn.card < 0 || drawn.card > 3 || !ValidBet(drawn.bet)) return "No such bet";
    s.card = drawn;
    return {};
  });
}

bool Account::SettleCard() {
  return Apply(false, [&](Session& s, MeterBook&) -> std::string {
    if (!s.gambleOpen || !s.card) return "No card is waiting";
    // At most 4 to the power 5 times the stake of a game: far inside 64 bits.
    s.gambleAmount *= CardBetMultiplier(s.card->bet, s.card->card);
    s.gambles = std::min(s.gambles + 1, 5);
    s.card.reset();
    return {};
  });
}

bool Account::EndGamble(bool restartCount) {
  return Apply(false, [&](Session& s, MeterBook&) -> std::string {
    if (!s.gambleOpen) return "No gamble is open";
    if (s.card) return "A card is showing";
    AddStopping(s.scored, s.gambleAmount);
    if (!s.percent) s.lastWin = s.gambleAmount;
    s.gambleOpen = false;
    s.gambleAmount = 0;
    if (restartCount) s.gambles = 0;
    return {};
  });
}

// Everything in play leaves: credits of the Credits game type as a take-out
// (so the meters stay whole), and every counter starts at 0.
std::string Account::ClearPlay(Session& s, MeterBook& m) {
  if (s.gambleOpen) return "The win is on the gamble";
  if (!s.percent) {
    std::string why = BookTakeOut(s, m);
    if (!why.empty()) return why;
  }
  s.balance = 0;
  s.scored = 0;
  s.lastWin = 0;
  s.doubleUpOffer = 0;
  return {};
}

bool Account::SwitchType(bool percent) {
  return Apply(true, [&](Session& s, MeterBook& m) -> std::string {
    std::string why = ClearPlay(s, m);
    if (why.empty()) s.percent = percent;
    return why;
  });
}

bool Account::EndSession() {
  return Apply(true, [&](Session& s, MeterBook& m) -> std::string {
    std::string why = ClearPlay(s, m);
    if (!why.empty()) return why;
    s.percent = false;
    s.gambles = 0;
    s.journal.clear();
    return {};
  });
}

std::vector<SettingChange> Account::Record() const {
  const Session& s = session_;
  const char* S = kSession;
  std::vector<SettingChange> r = {
      {kMeters, "CredIn", PlainForm(meters_.credIn)},
      {kMeters, "CredOut", PlainForm(meters_.credOut)},
      {kMeters, "CredPlayed", PlainForm(meters_.credPlayed)},
      {kMeters, "CredWon", PlainForm(meters_.credWon)},
      {S, "GameType", s.percent ? "Percent" : "Credits"},
      {S, "Balance", PlainForm(s.balance)},
      {S, "Scored", PlainForm(s.scored)},
      {S, "LastWin", PlainForm(s.lastWin)},
      {S, "DoubleUpOffer", PlainForm(s.doubleUpOffer)},
      {S, "Gamble", s.gambleOpen ? PlainForm(s.gambleAmount) : ""},
      {S, "Gambles", PlainForm(s.gambles)},
      {S, "Card", s.card ? kSuitNames[s.card->card] : ""},
      {S, "Bet", s.card ? BetName(s.card->bet) : ""},
      {S, "GameNumber", PlainForm(s.gameNumber)},
      {kGame, "Journal", s.journal},
  };
  r.insert(r.end(), aside_.begin(), aside_.end());
  return r;
}

bool Account::Save() {
  StoreWrite w = store_.WriteSettings(kApplication, Record());
  if (w) {
    aside_.clear();
    written_ = true;
    if (gamesPending_ || !gamesAside_.empty()) {
      std::vector<SettingChange> games = gamesAside_;
      games.push_back({kGamesSection, kGamesKey, SignedForm(session_.gameNumber)});
      w = store_.WriteSettings(kGamesApplication, games);
      if (w) {
        gamesPending_ = false;
        gamesAside_.clear();
        gamesPlayed_ = session_.gameNumber;
      }
    }
  }
  if (w) {
    if (!saved_) Warn("the records are saved again");
    saved_ = true;
    saveError_.clear();
    return true;
  }
  if (saved_ || w.error != saveError_) Warn("the records cannot be saved: " + w.error);
  saved_ = false;
  saveError_ = w.error;
  return false;
}

bool Account::Retry() {
  return saved_ || Save();
}

}  // namespace tindora
