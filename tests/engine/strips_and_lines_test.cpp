#include <gtest/gtest.h>

#include <algorithm>

#include "engine/pay_line_rows.h"
#include "engine/strips.h"

namespace tindora {
namespace {

// Stops of each symbol on reels 1..5, as the game's strips are laid out: a
// slipped entry in a strip shows here.
TEST(Strips, HoldEachSymbolAsOftenAsTheReelsAreLaidOut) {
  const int counts[15][5] = {{2, 3, 4, 1, 1}, {1, 4, 6, 3, 2}, {1, 2, 2, 1, 1}, {8, 4, 1, 2, 2},
                             {5, 5, 3, 2, 3}, {1, 4, 1, 4, 1}, {1, 6, 1, 2, 1}, {5, 4, 1, 3, 1},
                             {8, 4, 2, 1, 5}, {1, 2, 1, 1, 1}, {7, 5, 2, 1, 1}, {1, 1, 1, 1, 1},
                             {3, 2, 1, 3, 3}, {4, 3, 1, 1, 4}, {2, 1, 1, 2, 1}};
  for (int reel = 1; reel <= kReels; ++reel) {
    const auto first = kStrips[reel].begin() + 1;
    const auto last = first + kStripLengths[reel];
    for (int symbol = 0; symbol < 15; ++symbol)
      EXPECT_EQ(std::count(first, last, symbol), counts[symbol][reel - 1])
          << "reel " << reel << " symbol " << symbol;
    EXPECT_EQ(kStrips[reel][1], kSubstitute) << "reel " << reel;
    EXPECT_TRUE(std::all_of(last, kStrips[reel].end(), [](auto s) { return s == 0; }));
  }
}

TEST(PayLines, RowOffsetIsZeroOutsideItsTable) {
  EXPECT_EQ(RowOffset(2, 2), 1);
  EXPECT_EQ(RowOffset(1, 2), 2);
  const int outside[][2] = {{0, 1}, {4, 1}, {1, 0}, {2, 7}, {-1, 3}, {3, -1}};
  for (const auto& c : outside) EXPECT_EQ(RowOffset(c[0], c[1]), 0) << c[0] << "," << c[1];
}

// Each order shows the three result stops once each, and the reels' drawing
// shift puts in row k the stop that RowOffset reads there: row k shows the
// stop k places behind the rest stop, moved by EndMod.
TEST(PayLines, RowOffsetAndEndModDescribeTheSameSixOrders) {
  for (int order = 1; order <= 6; ++order) {
    int seen = 0;
    for (int row = 1; row <= 3; ++row) {
      const int offset = RowOffset(row, order);
      ASSERT_GE(offset, 1);
      ASSERT_LE(offset, 3);
      seen |= 1 << offset;
      EXPECT_EQ(row - EndMod(row, order), offset) << "order " << order << " row " << row;
    }
    EXPECT_EQ(seen, 0b1110) << "order " << order;
  }
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(RowOffset(row, 1), row);
}

}  // namespace
}  // namespace tindora
