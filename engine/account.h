#pragma once
// The one account of the game's money: the balance, the last win, the win
// offered for the double-up, the amount on the gamble, the Percent game
// type's counters and the meter book. Money moves only through its actions;
// each is checked, then applied, then written to the store before it
// returns, the account and the meters together in one replace of one file,
// so the file reconciles after every action: CredIn - CredOut - CredPlayed +
// CredWon is the balance, with the last win and the gamble's amount pending
// beside it.
//
// The record is kept as two sealed copies (engine/account_record.h):
// "Tindora.ini", the newest, and "Tindora-previous.ini", the one before it.
// Every action writes the previous copy (when it is behind) and then the new
// record, each by one atomic replace. At start the newer good copy is used;
// a damaged copy is kept aside under a name of its own and named on the
// screen and on standard error; with no good copy the game holds.
//
// The game counter has a file of its own, "Games.ini" [Porvanel]
// GamesPlayed; it is written after the record, so a record whose GameNumber
// is ahead of it brings it up at the next start. A counter or a history
// ahead of the record says the record is older than the games played (a
// backup put back): the start names it and new games are numbered after
// the newest known, so no number is used twice.
//
// Lines the history's file refused ride in the record until the file takes
// them (KeepHistoryPending), so a game's line outlives the journal that
// held it.
//
// Write first, then act: an action's new state becomes the account's only
// once the store has it. A write the store refuses leaves the account as it
// was, refuses the action and puts the game in the fault hold: every action
// is refused until a write succeeds (Retry writes the record again).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/account_record.h"
#include "platform/settings_store.h"

namespace tindora {

class Account {
 public:
  static constexpr const char* kApplication = record::kApplication;
  static constexpr const char* kPrevious = record::kPrevious;
  static constexpr const char* kMeters = record::kMeters;
  static constexpr const char* kSession = record::kSession;
  static constexpr const char* kGame = record::kGame;
  static constexpr const char* kGamesApplication = record::kGamesApplication;
  static constexpr const char* kGamesSection = record::kGamesSection;
  static constexpr const char* kGamesKey = record::kGamesKey;

  explicit Account(SettingsStore& store);
  Account(const Account&) = delete;
  Account& operator=(const Account&) = delete;

  // Reads the record: the meters and what the last run left in play, from
  // the newer good copy; a damaged copy is kept aside and named in
  // Notice(). With no good copy the account holds (Damaged()). A game
  // counter behind the record is brought up.
  void Load();

  const Session& State() const { return session_; }
  const MeterBook& Meters() const { return meters_; }

  // The actions. Each returns whether it was applied; a refused one changes
  // nothing. Each is written before it is applied; while the store refuses
  // writes every action is refused. (* marks those that start something.)
  bool PutIn(std::int64_t credits);  // * Credits only: "Add Credits"
  bool TakeOut();                    // * Credits only: the balance and the last win out
  bool CollectWin();                 // * Credits: the last win into the balance
  // * The stake of a game that starts, free or paid; counts the game. The
  // journal (its outcome, drawn already) is written with it.
  bool StakeGame(std::int64_t stake, bool free, const std::string& journal = {});
  // The win of a settled game; offered for the double-up when it may be.
  // The journal (the settled game) is written with it.
  bool SettleGame(std::int64_t win, bool offerDoubleUp, const std::string& journal = {});
  bool StartGamble();               // * the offer onto the gamble
  bool DrawCard(const DrawnCard&);  // * the card of a bet, before it shows
  bool SettleCard();                // the drawn card decides the bet
  // The gamble's amount back to the main window (take win); a gamble that
  // ended by a loss or its fifth bet also restarts the count of gambles.
  bool EndGamble(bool restartCount);
  bool SwitchType(bool percent);  // * credits in play go out first
  // A journal the start cannot read: kept aside under [game]
  // Journal_unreadable, and the stake it booked (when its text still says
  // it) handed back as by a game that never happened.
  bool VoidJournal(std::int64_t stake);
  bool EndSession();  // * Quit: everything in play goes out
  // A new session of play: its time, stakes and wins start from nothing. At
  // launch, unless the last run left a game in flight to resume.
  bool StartPlaySession();
  // The session's playing time in milliseconds, as the game keeps it: every
  // record written carries it, so it survives any end as the balance does.
  std::function<std::int64_t()> playClock;

  // The store took the last write: false in the fault hold.
  bool Saved() const { return saved_ && damaged_.empty(); }
  const std::string& SaveError() const { return saveError_; }
  // Writes the record again; true once the store takes it (the hold ends).
  bool Retry();

  // The history's lines its file refused, as the history has them now. A
  // line the record does not hold yet is written at once (the record as it
  // stands, with the lines); fewer lines wait for the next write. False
  // when the store refused it (the fault hold).
  bool KeepHistoryPending(const std::vector<std::string>& lines);
  // The lines the record in force holds: at start, those an earlier run
  // could not write to the history.
  const std::vector<std::string>& HistoryPending() const { return historyPendingInForce_; }
  // The newest game the history holds, told once it is read at start. A
  // record that counts fewer games than the history or Games.ini is older
  // than the games played: Notice() and standard error say so, and new games
  // are numbered after the newest known.
  void KnowNewestGame(std::int64_t number);
  // No copy of the record could be read: why, and the game holds for good.
  const std::string& Damaged() const { return damaged_; }
  // What the start found and did about a damaged copy or a record older
  // than the games played ("" if nothing), shown until the player's next
  // action is written.
  const std::string& Notice() const { return notice_; }

  // Why the last action was refused, in the game's words ("" if it was not).
  const std::string& Refusal() const { return refusal_; }

  // Lines for standard error: faults of the store, limits, unreadable values.
  std::function<void(const std::string&)> warn;
  // Told after every write, taken or refused, so the fault hold shows at
  // once whichever screen made the write.
  std::function<void()> written;

  // The record as stored, read without changing anything (for checks).
  struct Stored {
    MeterBook meters;
    Session session;
    std::int64_t gamesPlayed = 0;
    std::vector<std::string> historyPending;
  };
  static Stored Peek(SettingsStore& store);

 private:
  template <class Change>
  bool Apply(Change&& change);
  template <class Change>
  bool ApplyAtStart(Change&& change);
  bool Refuse(std::string why);
  // Warns that a total would pass its limit; the refusal's text.
  std::string AtLimit(const char* what);
  std::string BookTakeOut(Session& s, MeterBook& m);
  std::string ClearPlay(Session& s, MeterBook& m);
  void Warn(const std::string& line);
  // Writes a record (the previous copy first, when it is behind); false,
  // with the hold entered, when the store refuses it.
  bool Write(const Session& session, const MeterBook& meters);
  bool Failed(const std::string& error);
  // The notice of a record older than the games played, or of none.
  std::string OlderRecords() const;

  SettingsStore& store_;
  Session session_;
  MeterBook meters_;
  // Unreadable values of the game counter's file, kept with its next write.
  std::vector<SettingChange> gamesAside_;
  // Values beside the sealed record, written with the next one.
  std::vector<SettingChange> besideRecord_;
  std::int64_t gamesPlayed_ = 0;        // the counter as Games.ini holds it
  bool written_ = false;                // the record was written in this run
  std::int64_t sequence_ = 0;           // the sequence of the record in force
  std::int64_t previousSequence_ = -1;  // what the previous copy holds
  // The history's refused lines: what the next write carries, and what the
  // record in force holds. Once a copy held some, every write names the
  // key, so a copy never keeps lines the history has taken.
  std::vector<std::string> historyPending_, historyPendingInForce_;
  bool clearHistoryPending_ = false;
  bool usedPrevious_ = false;         // the start fell back on the previous copy
  std::int64_t newestInHistory_ = 0;  // new games are numbered after it
  std::string startNotice_;           // what the start found about the copies
  bool saved_ = true;
  std::string damaged_, notice_;
  std::string saveError_;
  std::string refusal_;
};

}  // namespace tindora
