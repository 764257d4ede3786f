/*
 * Turns a meter book and session into the ordered settings of one copy of the record, sealed with
 * a sequence and a checksum, and reads a copy back and judges it. Values fixes the keys and their
 * order. Canonical and ChecksumOf hash that list, leaving out the seal and an empty
 * HistoryPending. ReadValues parses each key that is present and keeps the list exactly as read,
 * so ReadRecordCopy can count it and hash it the way the writer did. ReadRecordCopy runs its
 * checks in a fixed order and names the first failure. PeekRecord reuses ReadValues and skips the
 * checks.
 */
#include "engine/account_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "platform/record_log.h"

namespace tindora {

namespace {

// Indices follow card_bet.h: a suit is written as kSuitNames[card] and a colour as
// kColourNames[choice], and IndexOf maps a name back to that index.
constexpr std::array<const char*, 4> kSuitNames = {"spades", "clubs", "hearts", "diamonds"};
constexpr std::array<const char*, 2> kColourNames = {"black", "red"};
// Read in place of a key the copy does not hold: no value can be this.
const std::string kAbsent = "\x01";

// A suit bet on 2 is written "hearts" and a colour bet on 1 is written "red". The reader tells the
// two kinds apart only by which table holds the name.
std::string BetName(const CardBet& bet) {
  return bet.on == CardBet::On::Suit ? kSuitNames[bet.choice] : kColourNames[bet.choice];
}

// Uses an exact, case-sensitive match, so "Hearts" or "" gives nullopt.
template <std::size_t N>
std::optional<int> IndexOf(const std::array<const char*, N>& names, const std::string& name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<int>(i);
  return std::nullopt;
}

// No name is in both tables, so each name maps to exactly one bet.
std::optional<CardBet> BetNamed(const std::string& name) {
  if (auto suit = IndexOf(kSuitNames, name)) return CardBet{CardBet::On::Suit, *suit};
  if (auto colour = IndexOf(kColourNames, name)) return CardBet{CardBet::On::Colour, *colour};
  return std::nullopt;
}

std::string Whole(std::int64_t value) {
  return std::to_string(value);
}

// An empty HistoryPending is written only to clear the key. Leaving it out of the checksum keeps
// the hash equal to that of a copy without the key, and the reader, which skips it, agrees.
bool EmptyHistoryPending(const SettingChange& c) {
  return c.section == record::kGame && c.key == record::kHistoryPending && c.value.empty();
}

// The values the checksum covers, each as "section/key=value" on a line.
std::string Canonical(const std::vector<SettingChange>& values) {
  std::string text;
  for (const SettingChange& c : values) {
    // The seal's own values cannot be covered by the checksum they hold. ChecksumOf appends the
    // sequence separately.
    if (c.section == record::kSeal || EmptyHistoryPending(c)) continue;
    text += c.section + "/" + c.key + "=" + c.value + "\n";
  }
  return text;
}

// {"a","b"} becomes "a\nb" with no trailing newline, and an empty list becomes "".
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// Splits on '\n' and drops empty lines: "a\n\nb\n" becomes {"a","b"}. A last line with no newline
// ends at text.size().
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    if (end > 0) lines.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// The session's facts came later: a copy from before holds none of them.
constexpr std::size_t kFactKeys = 3;
// True if any one of the three keys was read. A copy holding only some of them is then expected to
// hold all three, and fails the count as cut short.
bool HasFacts(const std::vector<SettingChange>& read) {
  return std::any_of(read.begin(), read.end(), [](const SettingChange& c) {
    return c.section == record::kSession &&
           (c.key == "PlayTime" || c.key == "Staked" || c.key == "Won");
  });
}

// The buffer of 16 holds 8 hex digits plus the terminator, and "%08x" pads so that 0x1a2b becomes
// "00001a2b". Because the sequence is hashed in, the same values under another sequence give
// another checksum.
std::string ChecksumOf(const std::vector<SettingChange>& values, std::int64_t sequence) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%08x",
                static_cast<unsigned>(Crc32(Canonical(values) + "sequence=" + Whole(sequence))));
  return hex;
}

// This order is both the order written and the order ReadValues reads. There are 18 entries, plus
// HistoryPending when it is present. A closed gamble writes an empty Gamble, and no card writes
// empty Card and Bet.
std::vector<SettingChange> Values(const MeterBook& m, const Session& s,
                                  const std::vector<std::string>& historyPending = {},
                                  bool clearHistoryPending = false) {
  using namespace record;
  std::vector<SettingChange> values = {
      {kMeters, "CredIn", Whole(m.credIn)},
      {kMeters, "CredOut", Whole(m.credOut)},
      {kMeters, "CredPlayed", Whole(m.credPlayed)},
      {kMeters, "CredWon", Whole(m.credWon)},
      {kSession, "GameType", s.percent ? "Percent" : "Credits"},
      {kSession, "Balance", Whole(s.balance)},
      {kSession, "Scored", Whole(s.scored)},
      {kSession, "LastWin", Whole(s.lastWin)},
      {kSession, "DoubleUpOffer", Whole(s.doubleUpOffer)},
      {kSession, "Gamble", s.gambleOpen ? Whole(s.gambleAmount) : ""},
      {kSession, "Gambles", Whole(s.gambles)},
      {kSession, "Card", s.card ? kSuitNames[s.card->card] : ""},
      {kSession, "Bet", s.card ? BetName(s.card->bet) : ""},
      {kSession, "GameNumber", Whole(s.gameNumber)},
      {kSession, "PlayTime", Whole(s.facts.playedMs)},
      {kSession, "Staked", Whole(s.facts.staked)},
      {kSession, "Won", Whole(s.facts.won)},
      {kGame, "Journal", s.journal},
  };
  // Clearing with no lines adds HistoryPending with the value "".
  if (!historyPending.empty() || clearHistoryPending)
    values.push_back({kGame, kHistoryPending, JoinLines(historyPending)});
  return values;
}

// Reads the values of a copy into `m` and `s` and gives them back as they
// were read (absent keys left out); `why` names the first value that is not
// what its key holds.
std::vector<SettingChange> ReadValues(SettingsStore& store, const std::string& application,
                                      MeterBook& m, Session& s, std::vector<std::string>& pending,
                                      std::string& why) {
  std::vector<SettingChange> read;
  // The kAbsent default tells a missing key from an empty value. Every present key goes into
  // `read`, even one that later fails to parse, so the count and the checksum see it.
  const auto text = [&](const char* section, const char* key) -> std::optional<std::string> {
    std::string value = store.ReadSetting(application, section, key, kAbsent);
    if (value == kAbsent) return std::nullopt;
    read.push_back({section, key, value});
    return value;
  };
  // Only the first bad value is kept.
  const auto bad = [&](const char* key, const std::string& value) {
    if (why.empty()) why = key + std::string(" holds \"") + value + "\", which cannot be read";
  };
  // An absent key or an unparsable value leaves `out` unchanged.
  const auto whole = [&](const char* section, const char* key, std::int64_t& out,
                         bool signedValue = false) {
    const auto value = text(section, key);
    if (!value) return;
    if (auto n = ParseRecordWhole(*value, signedValue)) {
      out = *n;
    } else {
      bad(key, *value);
    }
  };
  using namespace record;
  whole(kMeters, "CredIn", m.credIn);
  whole(kMeters, "CredOut", m.credOut);
  whole(kMeters, "CredPlayed", m.credPlayed);
  whole(kMeters, "CredWon", m.credWon);
  // Any value other than the two is bad and leaves `percent` false.
  if (const auto type = text(kSession, "GameType")) {
    s.percent = *type == "Percent";
    if (*type != "Credits" && *type != "Percent") bad("GameType", *type);
  }
  whole(kSession, "Balance", s.balance);
  whole(kSession, "Scored", s.scored, true);
  whole(kSession, "LastWin", s.lastWin);
  whole(kSession, "DoubleUpOffer", s.doubleUpOffer);
  // An empty Gamble means no gamble is open, matching what Values writes.
  if (const auto gamble = text(kSession, "Gamble"); gamble && !gamble->empty()) {
    if (auto amount = ParseRecordWhole(*gamble)) {
      s.gambleOpen = true;
      s.gambleAmount = *amount;
    } else {
      bad("Gamble", *gamble);
    }
  }
  // Read into a local so that a count above 5 never reaches s.gambles. A negative count cannot
  // parse, because the key is read unsigned.
  std::int64_t gambles = 0;
  whole(kSession, "Gambles", gambles);
  if (gambles <= 5) {
    s.gambles = static_cast<int>(gambles);
  } else {
    bad("Gambles", Whole(gambles));
  }
  const std::string card = text(kSession, "Card").value_or("");
  const std::string bet = text(kSession, "Bet").value_or("");
  // Both values must name table entries and a gamble must be open. Card "hearts" with Bet "", for
  // example, is bad.
  if (!card.empty() || !bet.empty()) {
    const auto drawn = IndexOf(kSuitNames, card);
    const auto on = BetNamed(bet);
    if (drawn && on && s.gambleOpen) {
      s.card = DrawnCard{*drawn, *on};
    } else {
      // This shapes the message as: Card holds "hearts" and Bet "", which cannot be read.
      bad("Card", card + "\" and Bet \"" + bet);
    }
  }
  whole(kSession, "GameNumber", s.gameNumber);
  whole(kSession, "PlayTime", s.facts.playedMs);
  whole(kSession, "Staked", s.facts.staked);
  // Signed, as Scored is: the double-up takes a win off and gives back what
  // the gamble ends with.
  whole(kSession, "Won", s.facts.won, true);
  s.journal = text(kGame, "Journal").value_or("");
  // An empty one holds no line and counts as absent.
  if (std::string lines = store.ReadSetting(application, kGame, kHistoryPending, "");
      !lines.empty()) {
    // Pushed last, where Values places it, so the order read matches the order hashed.
    pending = SplitLines(lines);
    read.push_back({kGame, kHistoryPending, std::move(lines)});
  }
  return read;
}

}  // namespace

// "12" gives 12. "-3" gives nullopt unless signed. "", "+1" and " 1" are rejected by the
// first-character checks. "1.5" stops at '.', leaving end before last. A value outside int64 makes
// from_chars fail.
std::optional<std::int64_t> ParseRecordWhole(const std::string& text, bool signedValue) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '-' && !signedValue) return std::nullopt;
  if (first == last || (*first != '-' && (*first < '0' || *first > '9'))) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
}

// Overflow at any step counts as not reconciling. With in 100, out 20, played 50 and won 30, the
// result is 60, which must equal a Credits balance of 60, or 0 in Percent.
bool MetersReconcile(const MeterBook& m, const Session& s) {
  std::int64_t held = 0;
  if (__builtin_sub_overflow(m.credIn, m.credOut, &held) ||
      __builtin_sub_overflow(held, m.credPlayed, &held) ||
      __builtin_add_overflow(held, m.credWon, &held))
    return false;
  return held == (s.percent ? 0 : s.balance);
}

std::vector<SettingChange> EncodeRecord(const MeterBook& meters, const Session& session,
                                        std::int64_t sequence,
                                        const std::vector<std::string>& historyPending,
                                        bool clearHistoryPending) {
  std::vector<SettingChange> values = Values(meters, session, historyPending, clearHistoryPending);
  // The checksum is taken before the seal is appended, so it covers only the values.
  const std::string checksum = ChecksumOf(values, sequence);
  values.push_back({record::kSeal, "Sequence", Whole(sequence)});
  values.push_back({record::kSeal, "Checksum", checksum});
  return values;
}

RecordCopy ReadRecordCopy(SettingsStore& store, const std::string& application) {
  RecordCopy copy;
  const std::string file = application + ".ini";
  // A file the store cannot read is damaged with the store's own reason, and nothing is parsed.
  if (std::string why = store.Unreadable(application); !why.empty()) {
    copy.state = RecordCopy::State::Damaged;
    copy.why = why;
    return copy;
  }
  std::string why;
  const std::vector<SettingChange> read =
      ReadValues(store, application, copy.meters, copy.session, copy.historyPending, why);
  const std::string sequence = store.ReadSetting(application, record::kSeal, "Sequence", kAbsent);
  const std::string checksum = store.ReadSetting(application, record::kSeal, "Checksum", kAbsent);
  // Either seal key alone counts as sealed, so a lone key fails as incomplete.
  const bool sealed = sequence != kAbsent || checksum != kAbsent;
  // Nothing read and no seal leaves the default Missing state.
  if (read.empty() && !sealed) return copy;  // no record: a first start
  // The copy stays damaged unless every later check passes.
  copy.state = RecordCopy::State::Damaged;
  if (sealed) {
    const auto n = ParseRecordWhole(sequence);
    if (!n || checksum == kAbsent) {
      copy.why = "its seal is incomplete";
      return copy;
    }
    // Counts what the writer would have written for these values: 18, plus 1 with pending lines,
    // minus 3 for a copy without facts. A facts-less copy with no pending lines expects 15.
    const std::size_t expected = Values(copy.meters, copy.session, copy.historyPending).size() -
                                 (HasFacts(read) ? 0 : kFactKeys);
    if (read.size() != expected) {
      copy.why = "values are missing (it was cut short)";
      return copy;
    }
    // Hashes the values as read, under the sequence read.
    if (ChecksumOf(read, *n) != checksum) {
      copy.why = "its checksum does not match its values";
      return copy;
    }
    copy.sequence = *n;
    copy.sealed = true;
  }
  // Parse errors are reported only after the seal checks. An unsealed copy comes here directly.
  if (!why.empty()) {
    copy.why = why;
    return copy;
  }
  if (!MetersReconcile(copy.meters, copy.session)) {
    copy.why = "its meters do not add up to its balance";
    return copy;
  }
  copy.state = RecordCopy::State::Good;
  return copy;
}

void PeekRecord(SettingsStore& store, const std::string& application, MeterBook& meters,
                Session& session, std::vector<std::string>* historyPending) {
  std::string why;
  std::vector<std::string> pending;
  // Bad values leave the fields as they were. Both the reason and the read list are dropped.
  ReadValues(store, application, meters, session, pending, why);
  if (historyPending) *historyPending = std::move(pending);
}

}  // namespace tindora
