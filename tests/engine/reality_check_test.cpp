// Reality checks fall due at the chosen interval of playing time, one at a
// time, and say where the player stands.
#include "engine/reality_check.h"

#include <gtest/gtest.h>

namespace tindora {
namespace {

constexpr std::int64_t kMinute = 60'000;

TEST(RealityCheck, FallsDueAtEachIntervalCountedFromTheAnswer) {
  RealityCheck check;
  check.SetInterval(15, 0);
  EXPECT_FALSE(check.Due(15 * kMinute - 1));
  EXPECT_TRUE(check.Due(15 * kMinute));
  // Answered late, after a long game: the next is 15 minutes after the answer.
  check.Answered(17 * kMinute);
  // Counted from the answer at 17 minutes, not from the due time at 15: 17 + 15 = 32, so minute 31
  // is still early.
  EXPECT_FALSE(check.Due(31 * kMinute));
  EXPECT_TRUE(check.Due(32 * kMinute));
}

TEST(RealityCheck, OffOrAnIntervalNotOfferedNeverFallsDue) {
  // 7 is not an offered interval, and like 0 and a negative it reads back as 0 and leaves the
  // check off, even after a whole day.
  for (const int minutes : {0, 7, -15}) {
    RealityCheck check;
    check.SetInterval(minutes, 0);
    EXPECT_EQ(check.IntervalMinutes(), 0) << minutes;
    EXPECT_FALSE(check.Due(24 * 60 * kMinute)) << minutes;
  }
}

TEST(RealityCheck, ChosenMidSessionCountsFromTheChoice) {
  RealityCheck check;
  // Chosen at minute 50 with 30 minutes: due at 80, counted from the choice, not from zero.
  check.SetInterval(30, 50 * kMinute);
  EXPECT_FALSE(check.Due(79 * kMinute));
  EXPECT_TRUE(check.Due(80 * kMinute));
}

TEST(RealityCheck, TellsTimeAndNetWithItsSign) {
  // 61 minutes and 59,999 ms still reads 61, since whole minutes are rounded down; net is won
  // minus staked, 300 - 450 = -150, with a plus sign only above zero.
  EXPECT_EQ(RealityCheckText(61 * kMinute + 59'999, 450, 300),
            "You have played 61 minutes. Staked 450, won 300, net -150.");
  EXPECT_EQ(RealityCheckText(15 * kMinute, 90, 120),
            "You have played 15 minutes. Staked 90, won 120, net +30.");
  EXPECT_EQ(RealityCheckText(0, 0, 0), "You have played 0 minutes. Staked 0, won 0, net 0.");
}

TEST(RealityCheck, AShortenedIntervalServesOnlyAChosenOne) {
  RealityCheck check;
  // Shortening serves only a chosen interval: with 60 minutes the check falls due at 3000 ms, and
  // once switched off with 0, nothing falls due.
  check.Shorten(3000);
  check.SetInterval(60, 0);
  EXPECT_FALSE(check.Due(2999));
  EXPECT_TRUE(check.Due(3000));
  check.SetInterval(0, 0);
  EXPECT_FALSE(check.Due(24 * 60 * kMinute));
}

TEST(SessionLine, TellsHoursAndMinutesAndTheNetWithItsSign) {
  struct Case {
    std::int64_t playedMs;
    const char* time;
  };
  // 125 minutes reads 2:05, the minutes padded to two digits; a negative time reads 0:00.
  const Case cases[] = {{0, "Session 0:00"},
                        {12 * kMinute + 59'999, "Session 0:12"},
                        {60 * kMinute, "Session 1:00"},
                        {125 * kMinute, "Session 2:05"},
                        {-5, "Session 0:00"}};
  for (const Case& c : cases) EXPECT_EQ(SessionTimeText(c.playedMs), c.time) << c.playedMs;
  EXPECT_EQ(SessionNetText(-30), "net -30");
  EXPECT_EQ(SessionNetText(12), "net +12");
  EXPECT_EQ(SessionNetText(0), "net 0");
}

}  // namespace
}  // namespace tindora
