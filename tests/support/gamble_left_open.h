#pragma once
// A gamble the last run would have left open, written into the store as the
// game's own sealed record and taken up as a start takes it up.
#include "engine/account_record.h"
#include "engine/game.h"
#include "platform/settings_store.h"

namespace tindora {

// A gamble on `amount` as the last run would have left it open, taken up
// by the game as a start does (the gamble screen is not shown): true when
// the game is gambling.
inline bool GambleLeftOpen(Game& game, SettingsStore& store, std::int64_t amount) {
  Session s = game.Money().State();
  s.gambleOpen = true;
  s.gambleAmount = amount;
  s.doubleUpOffer = 0;
  const std::int64_t sequence =
      ParseRecordWhole(store.ReadSetting("Tindora", "record", "Sequence", "0")).value_or(0) + 1;
  store.WriteSettings("Tindora", EncodeRecord(Account::Peek(store).meters, s, sequence));
  game.RestoreAccount();
  return game.ResumeGamble();
}

}  // namespace tindora
