#include "tools/sim/reel_tables.h"

#include <cstring>
#include <memory>

#include "engine/pay_lines.h"
#include "engine/reel_windows.h"
#include "engine/scoring.h"

namespace tindora::sim {

namespace {

std::unique_ptr<ReelTables> Build() {
  auto t = std::make_unique<ReelTables>();
  for (int reel = 1; reel <= kReels; ++reel) {
    const int length = kStripLengths[reel];
    for (int stop = 1; stop <= length; ++stop) {
      // The engine's own view of each resting reel.
      std::memcpy(t->rows[reel][stop], kReelWindows.rows[reel][stop], sizeof t->rows[reel][stop]);
      t->scatters[reel][stop] = kReelWindows.scatters[reel][stop];
      if (t->scatters[reel][stop] > 0) t->scatterStops[reel].push_back(stop);
    }
  }

  for (int reel = 1; reel <= kReels; ++reel)
    for (int start = 1; start <= kStripLengths[reel]; ++start)
      t->restingStop[reel][start] = static_cast<std::int16_t>(RestingStop(reel, start));

  t->lineWin.resize(kTuples5);
  ReelValues s{};
  int i = 0;
  for (s[1] = 0; s[1] < kSymbols; ++s[1])
    for (s[2] = 0; s[2] < kSymbols; ++s[2])
      for (s[3] = 0; s[3] < kSymbols; ++s[3])
        for (s[4] = 0; s[4] < kSymbols; ++s[4])
          for (s[5] = 0; s[5] < kSymbols; ++s[5]) t->lineWin[i++] = LineWin(s);

  // A prefix settles the line when every continuation pays the same.
  auto settled = [&](int prefix, int continuations) -> std::int16_t {
    const std::int16_t* w = &t->lineWin[static_cast<std::size_t>(prefix) * continuations];
    for (int j = 1; j < continuations; ++j)
      if (w[j] != w[0]) return -1;
    return w[0];
  };
  for (int p = 0; p < kTuples3; ++p) t->settled3[p] = settled(p, kTuples2);
  for (int p = 0; p < kTuples2; ++p) t->settled2[p] = settled(p, kTuples3);
  return t;
}

}  // namespace

const ReelTables& Tables() {
  static const std::unique_ptr<ReelTables> tables = Build();
  return *tables;
}

}  // namespace tindora::sim
