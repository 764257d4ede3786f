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
// The record, "Tindora.ini":
//   [meters]   CredIn, CredOut, CredPlayed, CredWon
//   [session]  GameType (Credits or Percent), Balance, Scored, LastWin,
//              DoubleUpOffer, Gamble (the amount while a gamble is open,
//              else empty), Gambles (gambles made, carried over), Card and
//              Bet (a card drawn for a bet not yet settled, else empty),
//              GameNumber (the count of the last game started)
//   [game]     Journal: the last game as the game records it, written by the
//              stake before the reels move and by the settlement (the
//              account keeps it as text and does not read it)
// and the game counter where it always was: "Games.ini" [Porvanel]
// GamesPlayed, written after the record, so a record whose GameNumber is
// ahead of it brings it up at the next start.
//
// When the store cannot take a write nothing is dropped: the account keeps
// the change, reports the reason, refuses new games, credits and payouts
// until a write succeeds, and writes everything at the next try.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/card_bet.h"
#include "platform/settings_store.h"

namespace tindora {

struct MeterBook {
  std::int64_t credIn = 0, credOut = 0, credPlayed = 0, credWon = 0;
  friend bool operator==(const MeterBook&, const MeterBook&) = default;
};

struct DrawnCard {
  int card = 0;  // 0..3
  CardBet bet;
  friend bool operator==(const DrawnCard&, const DrawnCard&) = default;
};

struct Session {
  bool percent = false;
  // Credits: the player's credits. Percent: the credits played.
  std::int64_t balance = 0;
  // Credits won, as the Percent game type shows them.
  std::int64_t scored = 0;
  std::int64_t lastWin = 0;
  std::int64_t doubleUpOffer = 0;
  bool gambleOpen = false;
  std::int64_t gambleAmount = 0;
  int gambles = 0;
  std::optional<DrawnCard> card;
  std::int64_t gameNumber = 0;
  // The last game's journal, empty after Quit.
  std::string journal;
  friend bool operator==(const Session&, const Session&) = default;
};

class Account {
 public:
  static constexpr const char* kApplication = "Tindora";
  static constexpr const char* kMeters = "meters";
  static constexpr const char* kSession = "session";
  static constexpr const char* kGame = "game";
  static constexpr const char* kGamesApplication = "Games";
  static constexpr const char* kGamesSection = "Porvanel";
  static constexpr const char* kGamesKey = "GamesPlayed";

  explicit Account(SettingsStore& store);
  Account(const Account&) = delete;
  Account& operator=(const Account&) = delete;

  // Reads the record: the meters and what the last run left in play. Values
  // that cannot be read are kept aside (each under a key of its own) and
  // count from 0; a game counter behind the record is brought up.
  void Load();

  const Session& State() const { return session_; }
  const MeterBook& Meters() const { return meters_; }

  // The actions. Each returns whether it was applied; a refused one changes
  // nothing. While the store cannot be written, those that start something
  // (marked *) first try to write again and are refused if that fails.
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
  bool EndSession();              // * Quit: everything in play goes out

  // The store took the last write.
  bool Saved() const { return saved_; }
  const std::string& SaveError() const { return saveError_; }
  // Writes what is not yet stored; true once it is.
  bool Retry();

  // Why the last action was refused, in the game's words ("" if it was not).
  const std::string& Refusal() const { return refusal_; }

  // Lines for standard error: faults of the store, limits, unreadable values.
  std::function<void(const std::string&)> warn;

  // The record as stored, read without changing anything (for checks).
  struct Stored {
    MeterBook meters;
    Session session;
    std::int64_t gamesPlayed = 0;
  };
  static Stored Peek(SettingsStore& store);

 private:
  template <class Change>
  bool Apply(bool starts, Change&& change);
  bool Refuse(std::string why);
  // Warns that a total would pass its limit; the refusal's text.
  std::string AtLimit(const char* what);
  std::string BookTakeOut(Session& s, MeterBook& m);
  std::string ClearPlay(Session& s, MeterBook& m);
  void Warn(const std::string& line);
  bool Save();
  std::vector<SettingChange> Record() const;

  SettingsStore& store_;
  Session session_;
  MeterBook meters_;
  // Unreadable values to keep with the next write, of each file.
  std::vector<SettingChange> aside_, gamesAside_;
  std::int64_t gamesPlayed_ = 0;  // the counter as Games.ini holds it
  bool gamesPending_ = false;     // Games.ini is behind the record
  bool written_ = false;          // the record was written in this run
  bool saved_ = true;
  std::string saveError_;
  std::string refusal_;
};

}  // namespace tindora
