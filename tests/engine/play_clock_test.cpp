// The session's playing time counts on from what the record held, on the
// counter; without a counter it stands rather than guess.
#include "engine/play_clock.h"

#include <gtest/gtest.h>

#include "platform/virtual_event_loop.h"

namespace tindora {
namespace {

TEST(PlayClock, CountsOnFromTheRecordedTime) {
  VirtualEventLoop loop;
  PlayClock clock(loop);
  clock.Start(90'000);
  EXPECT_EQ(clock.Ms(), 90'000);
  loop.RunFor(2'500);
  EXPECT_EQ(clock.Ms(), 92'500);
  clock.Start(0);  // a new session
  loop.RunFor(1'000);
  EXPECT_EQ(clock.Ms(), 1'000);
}

TEST(PlayClock, WithoutACounterTheTimeStands) {
  VirtualEventLoop loop;
  loop.SetHasCounter(false);
  PlayClock clock(loop);
  clock.Start(5'000);
  loop.RunFor(60'000);
  EXPECT_EQ(clock.Ms(), 5'000);
}

}  // namespace
}  // namespace tindora
