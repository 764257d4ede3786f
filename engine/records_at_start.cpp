/*
 * Chooses at start which of the two record copies to use, the main one or the previous one, and
 * reports what it finds as warnings and a notice. ReadRecordsAtStart reads both copies and treats
 * an unsealed main copy beside a good previous one as damaged. It prefers the main copy unless the
 * previous one is newer, and it moves a damaged copy aside. The games-played count is read on its
 * own, and an unreadable count is kept under a fresh key.
 */
#include "engine/records_at_start.h"

#include "platform/conversions.h"

namespace tindora {

namespace {

// Moves a damaged copy aside; the line that says so.
std::string KeepDamagedAside(SettingsStore& store, const char* application, const std::string& why,
                             RecordsAtStart& found) {
  const std::string kept = store.KeepAside(application, "damaged");
  std::string line = std::string(application) + ".ini is damaged (" + why + "); " +
                     (kept.empty() ? "it could not be moved aside" : "kept as " + kept);
  found.warnings.push_back(line);
  return line;
}

}  // namespace

RecordsAtStart ReadRecordsAtStart(SettingsStore& store) {
  using State = RecordCopy::State;
  RecordsAtStart found;
  RecordCopy main = ReadRecordCopy(store, record::kApplication);
  const RecordCopy previous = ReadRecordCopy(store, record::kPrevious);
  // Once the game keeps two copies the newest has a seal: one without it
  // beside a good previous copy was cut short before its seal.
  if (main.state == State::Good && !main.sealed && previous.state == State::Good) {
    main.state = State::Damaged;
    main.why = "its seal is missing";
  }
  found.historyPending = !main.historyPending.empty() || !previous.historyPending.empty();
  const bool mainGood = main.state == State::Good, previousGood = previous.state == State::Good;
  // Equal sequences go to the main copy; the previous copy is used only when its sequence is
  // higher or when the main copy is not good.
  if (mainGood && (!previousGood || main.sequence >= previous.sequence)) {
    found.used = main;
  } else if (previousGood) {
    found.used = previous;
    found.usedPrevious = true;
  }
  // With neither copy good and at least one damaged, play stops; if both copies are merely
  // missing, nothing is used and no damage is reported.
  if (!found.used && (main.state == State::Damaged || previous.state == State::Damaged)) {
    found.damaged = "The records are damaged: no play. Tindora.ini: " +
                    (main.state == State::Damaged ? main.why : std::string("missing")) +
                    "; Tindora-previous.ini: " +
                    (previous.state == State::Damaged ? previous.why : std::string("missing")) +
                    ".";
    found.warnings.push_back(found.damaged);
    return found;
  }
  if (found.usedPrevious) {
    if (main.state == State::Damaged) {
      found.notice = KeepDamagedAside(store, record::kApplication, main.why, found);
    } else {
      found.notice = main.state == State::Missing ? "Tindora.ini is missing"
                                                  : "Tindora.ini is older than its previous copy";
      found.warnings.push_back(found.notice);
    }
    found.notice += "; the previous copy of the records is used.";
  } else if (previous.state == State::Damaged) {
    KeepDamagedAside(store, record::kPrevious, previous.why, found);
  }
  // -1 when there is no good previous copy.
  found.previousSequence = previousGood ? previous.sequence : -1;
  return found;
}

std::optional<std::int64_t> ReadGamesPlayed(SettingsStore& store, std::string& text) {
  text =
      store.ReadSetting(record::kGamesApplication, record::kGamesSection, record::kGamesKey, "0");
  if (auto count = LenientParseInt64(text)) return *count;
  // A blank or whitespace-only value counts as 0 games; any other text that does not parse is
  // unreadable.
  if (text.find_first_not_of(" \t") == std::string::npos) return 0;
  return std::nullopt;
}

SettingChange GamesPlayedAside(SettingsStore& store, const std::string& text) {
  std::string name;
  for (int n = 1;; ++n) {
    name = std::string(record::kGamesKey) + "_unreadable" + (n == 1 ? "" : std::to_string(n));
    // Tries the key name with _unreadable, then _unreadable2, _unreadable3 and so on, until a read
    // returns the default, which marks a key not yet written.
    if (store.ReadSetting(record::kGamesApplication, record::kGamesSection, name, "\x01") == "\x01")
      break;
  }
  return {record::kGamesSection, name, text};
}

}  // namespace tindora
