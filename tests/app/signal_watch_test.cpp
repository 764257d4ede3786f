// A termination signal reaches the game as one call from the event loop.
#include "app/signal_watch.h"

#include <gtest/gtest.h>

#include <csignal>

#include "tests/app/offscreen_app.h"

namespace tindora {
namespace {

TEST(SignalWatchTest, EachSignalBecomesACallFromTheEventLoopNotFromTheHandler) {
  test::OffscreenApp();
  int calls = 0;
  SignalWatch watch([&] { ++calls; });
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    const int before = calls;
    std::raise(signal);
    EXPECT_EQ(calls, before);
    ASSERT_TRUE(test::RunUntil([&] { return calls == before + 1; })) << signal;
  }
}

}  // namespace
}  // namespace tindora
