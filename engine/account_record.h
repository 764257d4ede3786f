#pragma once
// The account's record as the store keeps it: the money in play and the
// meter book, with a seal. Each copy of the record carries its sequence
// number and a checksum of every value it holds, so a copy cut short,
// changed by hand or overwritten with junk is known as damaged, and of two
// copies the newer good one is known.
//
// A copy, "<application>.ini":
//   [meters]   CredIn, CredOut, CredPlayed, CredWon
//   [session]  GameType, Balance, Scored, LastWin, DoubleUpOffer, Gamble,
//              Gambles, Card, Bet, GameNumber, PlayTime (milliseconds),
//              Staked, Won (the session's facts)
//   [game]     Journal, and HistoryPending only while the history's file
//              refused lines: those lines, one a line, oldest first (an
//              empty HistoryPending, left by an earlier one, holds none and
//              is outside the checksum)
//   [record]   Sequence (the count of the copy's writes), Checksum (CRC-32
//              of the values above and the sequence, 8 hex digits)
// A copy is good when it is sealed and its checksum matches, every value is
// a whole decimal number where one belongs (no fraction, exponent or sign
// where none belongs: such a value is unreadable, never rounded), and the
// meters reconcile: CredIn - CredOut - CredPlayed + CredWon is the balance
// (0 in the Percent game type), with the last win and the gamble beside it.
// A copy without a seal (written before seals, or by hand) is good when its
// values read and its meters reconcile; it is used only where no sealed copy
// is good. A copy written before the session's facts were kept has none of
// their three values: it reads as a session of nothing so far.
#include <cstdint>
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

// The player's session: its playing time and what it staked and won (the
// games' wins with the double-up's outcome), whatever the game type. A
// session starts at launch; a game cut off and resumed keeps its session.
struct SessionFacts {
  std::int64_t playedMs = 0;
  std::int64_t staked = 0;
  std::int64_t won = 0;
  std::int64_t Net() const { return won - staked; }
  friend bool operator==(const SessionFacts&, const SessionFacts&) = default;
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
  SessionFacts facts;
  // The last game's journal, empty after Quit.
  std::string journal;
  friend bool operator==(const Session&, const Session&) = default;
};

// The record's names.
namespace record {
inline constexpr const char* kApplication = "Tindora";
inline constexpr const char* kPrevious = "Tindora-previous";
// The game counter's file, "Games.ini" [Porvanel] GamesPlayed.
inline constexpr const char* kGamesApplication = "Games";
inline constexpr const char* kGamesSection = "Porvanel";
inline constexpr const char* kGamesKey = "GamesPlayed";
inline constexpr const char* kMeters = "meters";
inline constexpr const char* kSession = "session";
inline constexpr const char* kGame = "game";
inline constexpr const char* kSeal = "record";
inline constexpr const char* kHistoryPending = "HistoryPending";
}  // namespace record

// The values of a copy with its seal, in the order the file holds them. The
// history's lines its file refused ride along while there are any; an
// empty HistoryPending is written only to clear the key in a file that may
// still hold lines (`clearHistoryPending`), since a write never drops a key.
std::vector<SettingChange> EncodeRecord(const MeterBook& meters, const Session& session,
                                        std::int64_t sequence,
                                        const std::vector<std::string>& historyPending = {},
                                        bool clearHistoryPending = false);

struct RecordCopy {
  enum class State { Missing, Good, Damaged };
  State state = State::Missing;
  MeterBook meters;
  Session session;
  bool sealed = false;
  std::int64_t sequence = 0;  // 0 for a copy without a seal
  std::string why;            // what is wrong with a damaged copy
  // Lines of the history its file had refused when the copy was written.
  std::vector<std::string> historyPending;
};

// Reads and checks one copy, the file of `application`.
RecordCopy ReadRecordCopy(SettingsStore& store, const std::string& application);

// Reads a copy's values as they stand, without checking them: an unreadable
// value counts as 0 (for checks and reports).
void PeekRecord(SettingsStore& store, const std::string& application, MeterBook& meters,
                Session& session, std::vector<std::string>* historyPending = nullptr);

// A whole decimal number: digits, with a minus sign only where `signedValue`;
// nothing else (no blanks, fraction, exponent or plus sign).
std::optional<std::int64_t> ParseRecordWhole(const std::string& text, bool signedValue = false);

// CredIn - CredOut - CredPlayed + CredWon equals what the player holds (the
// balance, or 0 in the Percent game type), computed without wrapping.
bool MetersReconcile(const MeterBook& meters, const Session& session);

}  // namespace tindora
