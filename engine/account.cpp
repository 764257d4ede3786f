#include "engine/account.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <utility>

#include "engine/records_at_start.h"
#include "platform/conversions.h"

namespace tindora {

namespace {

constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max();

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

}  // namespace

Account::Account(SettingsStore& store) : store_(store) {}

Account::Stored Account::Peek(SettingsStore& store) {
  Stored r;
  PeekRecord(store, kApplication, r.meters, r.session, &r.historyPending);
  std::string text;
  r.gamesPlayed = ReadGamesPlayed(store, text).value_or(0);
  return r;
}

void Account::Load() {
  gamesAside_.clear();
  meters_ = {};
  session_ = {};
  written_ = false;
  saved_ = true;
  saveError_.clear();
  damaged_.clear();
  notice_.clear();
  refusal_.clear();
  historyPending_.clear();
  historyPendingInForce_.clear();
  newestInHistory_ = 0;

  const RecordsAtStart found = ReadRecordsAtStart(store_);
  for (const std::string& line : found.warnings) Warn(line);
  if (!found.damaged.empty()) {
    damaged_ = found.damaged;
    return;
  }
  startNotice_ = found.notice;
  usedPrevious_ = found.usedPrevious;
  clearHistoryPending_ = found.historyPending;
  if (found.used) {
    meters_ = found.used->meters;
    session_ = found.used->session;
    sequence_ = found.used->sequence;
    historyPending_ = historyPendingInForce_ = found.used->historyPending;
  } else {
    sequence_ = 0;
  }
  previousSequence_ = found.previousSequence;

  std::string counter;
  if (auto count = ReadGamesPlayed(store_, counter)) {
    gamesPlayed_ = *count;
  } else {
    gamesPlayed_ = 0;
    gamesAside_.push_back(GamesPlayedAside(store_, counter));
    Warn(std::string(kGamesApplication) + ".ini [" + kGamesSection + "] " + kGamesKey + " held \"" +
         counter + "\", which cannot be read; kept as " + gamesAside_.back().key);
  }
  notice_ = startNotice_;
  if (const std::string older = OlderRecords(); !older.empty()) {
    Warn(older);
    notice_ += (notice_.empty() ? "" : " ") + older;
  }
  // The record counted a game that the counter missed (a run ended between
  // the two writes), or the newest copy is to be made again.
  if (session_.gameNumber > gamesPlayed_ || !gamesAside_.empty() || found.usedPrevious)
    Write(session_, meters_);
}

std::string Account::OlderRecords() const {
  // Losing the newest copy costs at most its action, and so one game.
  const std::int64_t counted = session_.gameNumber + (usedPrevious_ ? 1 : 0);
  if (std::max(gamesPlayed_, newestInHistory_) <= counted) return {};
  const auto games = [](std::int64_t n) {
    return std::to_string(n) + (n == 1 ? " game" : " games");
  };
  std::string line =
      "Tindora.ini is older than the games played: it counts " + games(session_.gameNumber);
  if (newestInHistory_ > counted)
    line += ", the history holds game " + std::to_string(newestInHistory_);
  if (gamesPlayed_ > counted)
    line += std::string(newestInHistory_ > counted ? " and " : ", ") + "Games.ini counts " +
            games(gamesPlayed_);
  const std::int64_t next = std::max(gamesPlayed_, newestInHistory_);
  return line + " (were older records put back?). New games are numbered from " +
         std::to_string(next < kLimit ? next + 1 : next) + ".";
}

void Account::KnowNewestGame(std::int64_t number) {
  if (!damaged_.empty() || number <= newestInHistory_) return;
  const std::string before = OlderRecords();
  newestInHistory_ = number;
  const std::string older = OlderRecords();
  if (older == before) return;
  Warn(older);
  notice_ = startNotice_ + (startNotice_.empty() ? "" : " ") + older;
  if (written) written();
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

// An action the start makes, not the player: what the start found stays
// shown until the player's first action.
template <class Change>
bool Account::ApplyAtStart(Change&& change) {
  const std::string notice = notice_;
  const bool applied = Apply(std::forward<Change>(change));
  notice_ = notice;
  return applied;
}

bool Account::Refuse(std::string why) {
  refusal_ = std::move(why);
  return false;
}

// Write first, then act: the new state becomes the account's once the
// store has it, so what the game shows is always what the records hold.
template <class Change>
bool Account::Apply(Change&& change) {
  refusal_.clear();
  if (!damaged_.empty()) return Refuse(damaged_);
  Session next = session_;
  MeterBook meters = meters_;
  std::string why = change(next, meters);
  if (!why.empty()) return Refuse(std::move(why));
  if (written_ && saved_ && next == session_ && meters == meters_ &&
      historyPending_ == historyPendingInForce_)
    return true;
  // Every record written carries the session's playing time as it stands.
  if (playClock) next.facts.playedMs = playClock();
  if (!Write(next, meters)) return Refuse("The records cannot be saved: " + saveError_);
  session_ = std::move(next);
  meters_ = meters;
  if (!notice_.empty()) {
    notice_.clear();
    if (written) written();
  }
  return true;
}

bool Account::PutIn(std::int64_t credits) {
  return Apply([&](Session& s, MeterBook& m) -> std::string {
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
  return Apply([&](Session& s, MeterBook& m) -> std::string {
    if (s.percent) return "Nothing is taken out while the game counts percent";
    if (s.gambleOpen) return "The win is on the gamble";
    return BookTakeOut(s, m);
  });
}

bool Account::CollectWin() {
  return Apply([&](Session& s, MeterBook& m) -> std::string {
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
  // The counter is read from its file for every game: the file, not the
  // account's memory, keeps the count of games.
  std::int64_t counted = 0;
  const std::string text = store_.ReadSetting(kGamesApplication, kGamesSection, kGamesKey, "0");
  if (auto value = LenientParseInt64(text)) counted = *value;
  bool counterAtLimit = false;
  const bool applied = Apply([&](Session& s, MeterBook& m) -> std::string {
    if (s.gambleOpen) return "The win is on the gamble";
    if (stake < 0) return "A negative stake is not taken";
    if (!free) {
      AddStopping(s.facts.staked, stake);
      if (s.percent) {
        if (!Add(s.balance, stake)) return AtLimit("The credits played");
      } else {
        if (s.balance < stake) return "The balance is below the stake";
        s.balance -= stake;
        if (!Add(m.credPlayed, stake)) return AtLimit("CredPlayed");
      }
    }
    s.doubleUpOffer = 0;
    // At its limit the counter stops; the game goes on. A record older than
    // the history numbers its games after the history's newest.
    s.gameNumber = std::max({counted, s.gameNumber, newestInHistory_});
    counterAtLimit = !Add(s.gameNumber, 1);
    s.journal = journal;
    return {};
  });
  if (applied && counterAtLimit)
    Warn("the game counter GamesPlayed has reached its 64-bit limit and stays there");
  return applied;
}

bool Account::SettleGame(std::int64_t win, bool offerDoubleUp, const std::string& journal) {
  return Apply([&](Session& s, MeterBook&) -> std::string {
    if (win < 0) return "A negative win is not settled";
    if (win > 0) {
      s.lastWin = win;
      AddStopping(s.scored, win);
      AddStopping(s.facts.won, win);
    }
    s.doubleUpOffer = offerDoubleUp ? win : 0;
    s.journal = journal;
    return {};
  });
}

bool Account::StartGamble() {
  return Apply([&](Session& s, MeterBook&) -> std::string {
    if (s.gambleOpen) return "A gamble is open already";
    if (s.doubleUpOffer <= 0) return "No win is offered for the double-up";
    AddStopping(s.scored, -s.doubleUpOffer);
    AddStopping(s.facts.won, -s.doubleUpOffer);
    s.lastWin = s.doubleUpOffer;
    s.gambleOpen = true;
    s.gambleAmount = s.doubleUpOffer;
    s.doubleUpOffer = 0;
    s.card.reset();
    return {};
  });
}

bool Account::DrawCard(const DrawnCard& drawn) {
  return Apply([&](Session& s, MeterBook&) -> std::string {
    if (!s.gambleOpen) return "No gamble is open";
    if (s.card) return "A card is showing";
    if (drawn.card < 0 || drawn.card > 3 || !ValidBet(drawn.bet)) return "No such bet";
    // The card is settled whatever it shows: its best pay must fit.
    std::int64_t best = 0;
    if (__builtin_mul_overflow(s.gambleAmount, kSuitPays, &best))
      return AtLimit("The gamble's amount");
    s.card = drawn;
    return {};
  });
}

bool Account::SettleCard() {
  return Apply([&](Session& s, MeterBook&) -> std::string {
    if (!s.gambleOpen || !s.card) return "No card is waiting";
    if (__builtin_mul_overflow(s.gambleAmount, CardBetMultiplier(s.card->bet, s.card->card),
                               &s.gambleAmount))
      return AtLimit("The gamble's amount");
    s.gambles = std::min(s.gambles + 1, 5);
    s.card.reset();
    return {};
  });
}

bool Account::EndGamble(bool restartCount) {
  return Apply([&](Session& s, MeterBook&) -> std::string {
    if (!s.gambleOpen) return "No gamble is open";
    if (s.card) return "A card is showing";
    AddStopping(s.scored, s.gambleAmount);
    AddStopping(s.facts.won, s.gambleAmount);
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
  return Apply([&](Session& s, MeterBook& m) -> std::string {
    std::string why = ClearPlay(s, m);
    if (why.empty()) s.percent = percent;
    return why;
  });
}

bool Account::VoidJournal(std::int64_t stake) {
  const std::string kept = session_.journal;
  std::string name;
  for (int n = 1;; ++n) {
    name = std::string("Journal_unreadable") + (n == 1 ? "" : std::to_string(n));
    if (store_.ReadSetting(kApplication, kGame, name, "\x01") == "\x01") break;
  }
  besideRecord_ = {{kGame, name, kept}};
  const bool applied = ApplyAtStart([&](Session& s, MeterBook& m) -> std::string {
    if (stake < 0) return "A negative stake is not handed back";
    if (s.percent) {
      s.balance = std::max<std::int64_t>(0, s.balance - stake);
    } else {
      if (!Add(s.balance, stake)) return AtLimit("The balance");
      m.credPlayed -= std::min(stake, m.credPlayed);
      if (!MetersReconcile(m, s)) return "The stake is not on the meters";
    }
    s.journal.clear();
    return {};
  });
  besideRecord_.clear();
  if (applied)
    Warn("the journal of the last game cannot be read; kept as [game] " + name + ", its stake of " +
         std::to_string(stake) + " handed back");
  return applied;
}

bool Account::StartPlaySession() {
  return ApplyAtStart([&](Session& s, MeterBook&) -> std::string {
    s.facts = {};
    return {};
  });
}

bool Account::EndSession() {
  return Apply([&](Session& s, MeterBook& m) -> std::string {
    std::string why = ClearPlay(s, m);
    if (!why.empty()) return why;
    s.percent = false;
    s.gambles = 0;
    s.journal.clear();
    return {};
  });
}

bool Account::Failed(const std::string& error) {
  if (saved_ || error != saveError_) Warn("the records cannot be saved: " + error);
  saved_ = false;
  saveError_ = error;
  if (written) written();
  return false;
}

bool Account::Write(const Session& s, const MeterBook& m) {
  // The previous copy is the record in force, so a damaged newest copy
  // costs at most this action.
  if (previousSequence_ != sequence_) {
    if (StoreWrite w = store_.WriteSettings(
            kPrevious, EncodeRecord(meters_, session_, sequence_, historyPendingInForce_,
                                    clearHistoryPending_));
        !w)
      return Failed(w.error);
    previousSequence_ = sequence_;
  }
  std::vector<SettingChange> record =
      EncodeRecord(m, s, sequence_ + 1, historyPending_, clearHistoryPending_);
  record.insert(record.end(), besideRecord_.begin(), besideRecord_.end());
  if (StoreWrite w = store_.WriteSettings(kApplication, record); !w) return Failed(w.error);
  ++sequence_;
  written_ = true;
  historyPendingInForce_ = historyPending_;
  clearHistoryPending_ = clearHistoryPending_ || !historyPending_.empty();
  if (s.gameNumber > gamesPlayed_ || !gamesAside_.empty()) {
    std::vector<SettingChange> games = gamesAside_;
    games.push_back({kGamesSection, kGamesKey, SignedForm(s.gameNumber)});
    // The record is written and the action stands; the counter follows at
    // the next write, or the next start.
    if (StoreWrite w = store_.WriteSettings(kGamesApplication, games); !w) {
      Failed(w.error);
      return true;
    }
    gamesAside_.clear();
    gamesPlayed_ = s.gameNumber;
  }
  if (!saved_) Warn("the records are saved again");
  saved_ = true;
  saveError_.clear();
  if (written) written();
  return true;
}

bool Account::Retry() {
  if (!damaged_.empty()) return false;
  return saved_ || Write(session_, meters_);
}

bool Account::KeepHistoryPending(const std::vector<std::string>& lines) {
  historyPending_ = lines;
  if (!damaged_.empty()) return false;
  // A line the record lacks is written at once: the journal that holds its
  // game goes with the next game's stake.
  const bool fresh = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
    return std::find(historyPendingInForce_.begin(), historyPendingInForce_.end(), line) ==
           historyPendingInForce_.end();
  });
  return !fresh || Write(session_, meters_);
}

}  // namespace tindora
