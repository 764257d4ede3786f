// A termination signal reaches the game as one call from the event loop.
#include "app/end_signals.h"

#include <gtest/gtest.h>

#include <csignal>

#include "tests/app/offscreen_app.h"

namespace tindora {
namespace {

TEST(EndSignalsTest, EachSignalBecomesACallFromTheEventLoopNotFromTheHandler) {
  test::OffscreenApp();
  int calls = 0;
  int last = 0;
  EndSignals watch([&](int signal) {
    ++calls;
    last = signal;
  });
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    const int before = calls;
    std::raise(signal);
    EXPECT_EQ(calls, before);
    ASSERT_TRUE(test::RunUntil([&] { return calls == before + 1; })) << signal;
    EXPECT_EQ(last, signal);
  }
}

}  // namespace
}  // namespace tindora
