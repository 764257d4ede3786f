/*
 * Scripted draws come out in the order queued; once they run out, each draw is the seeded engine's
 * next value through ToUnit.
 */
#include "tests/support/scripted_random.h"

namespace tindora {

double ScriptedRandom::NextRandom() {
  if (!draws_.empty()) {
    double d = draws_.front();
    draws_.pop_front();
    return d;
  }
  return Mt19937Random::ToUnit(engine_());
}

}  // namespace tindora
