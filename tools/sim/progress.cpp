/*
 * Draws a one-line progress bar on an output stream and runs worker threads while the calling
 * thread polls a shared counter to redraw it. ProgressBar measures rate and time left from its own
 * construction, and RunWorkers feeds it the counter's value until every worker has finished.
 */
#include "tools/sim/progress.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace tindora::sim {

// Total is raised to at least 1, so the share never divides by zero.
ProgressBar::ProgressBar(std::ostream& out, std::string what, std::int64_t total, bool enabled)
    : out_(out),
      what_(std::move(what)),
      total_(std::max<std::int64_t>(total, 1)),
      enabled_(enabled) {}

ProgressBar::~ProgressBar() {
  // Erases the bar with a carriage return and clear-to-end-of-line, only if it was ever drawn.
  if (drawn_) out_ << "\r\033[K" << std::flush;
}

void ProgressBar::Update(std::int64_t done) {
  if (!enabled_) return;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  const double share = std::clamp(static_cast<double>(done) / total_, 0.0, 1.0);
  const double rate = seconds > 0 ? done / seconds : 0;
  // Example: 250 of 1000 done after 5 s gives a rate of 50 per second and 15 s left.
  const double left = rate > 0 ? (total_ - done) / rate : 0;
  constexpr int kWidth = 30;
  const int filled = static_cast<int>(share * kWidth);
  char text[160];
  // The precision takes `filled` marks from the 30-mark string and the width pads the rest with
  // spaces; a share of 0.5 gives 15 marks and 15 spaces.
  std::snprintf(text, sizeof text, "\r%s [%.*s%*s] %5.1f%%  %.3g %s/s  %.0f s left\033[K",
                what_.c_str(), filled, "##############################", kWidth - filled, "",
                100 * share, rate, what_.c_str(), left);
  out_ << text << std::flush;
  drawn_ = true;
}

void RunWorkers(int threads, const std::function<void(int)>& work,
                const std::function<void(std::int64_t)>& progress,
                const std::atomic<std::int64_t>& done) {
  int finished = 0;
  std::mutex mutex;
  std::condition_variable wake;
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      work(t);
      {
        std::lock_guard lock(mutex);
        ++finished;
      }
      wake.notify_all();
    });
  }
  if (progress) {
    std::unique_lock lock(mutex);
    while (finished < threads) {
      // Wakes when a worker finishes or after 200 ms at most; finished is read under the mutex.
      wake.wait_for(lock, std::chrono::milliseconds(200));
      progress(done.load(std::memory_order_relaxed));
    }
  }
  for (std::thread& w : workers) w.join();
}

bool StandardErrorIsTerminal() {
  return ::isatty(2) == 1;
}

}  // namespace tindora::sim
