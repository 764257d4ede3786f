#pragma once
// What the last run would have left in play, written into the store as the
// game's own sealed record and taken up as a start takes it up.
#include "engine/account_record.h"
#include "engine/game.h"
#include "platform/settings_store.h"

namespace tindora {

// `session` as the last run would have left it: a record of the game's own,
// sealed and newer than the one stored (the meters kept as stored), read
// back by the game as a start reads it.
inline void SessionLeft(Game& game, SettingsStore& store, const Session& session) {
  const std::int64_t sequence =
      ParseRecordWhole(store.ReadSetting("Tindora", "record", "Sequence", "0")).value_or(0) + 1;
  store.WriteSettings("Tindora", EncodeRecord(Account::Peek(store).meters, session, sequence));
  game.RestoreAccount();
}

// A gamble on `amount` as the last run would have left it open, taken up
// by the game as a start does (the gamble screen is not shown): true when
// the game is gambling.
inline bool GambleLeftOpen(Game& game, SettingsStore& store, std::int64_t amount) {
  Session s = game.Money().State();
  s.gambleOpen = true;
  s.gambleAmount = amount;
  s.doubleUpOffer = 0;
  SessionLeft(game, store, s);
  return game.ResumeGamble();
}

}  // namespace tindora
