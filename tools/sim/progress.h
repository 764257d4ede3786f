#pragma once
// A progress bar on standard error for long runs: how far, how fast, how long
// still. Drawn only when standard error is a terminal.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace tindora::sim {

class ProgressBar {
 public:
  ProgressBar(std::ostream& out, std::string what, std::int64_t total, bool enabled);
  ~ProgressBar();
  void Update(std::int64_t done);

 private:
  std::ostream& out_;
  std::string what_;
  std::int64_t total_;
  bool enabled_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Runs work(0) .. work(threads - 1), each on a thread of its own; meanwhile
// calls progress (when given) with `done` from the calling thread every 200 ms.
void RunWorkers(int threads, const std::function<void(int)>& work,
                const std::function<void(std::int64_t)>& progress,
                const std::atomic<std::int64_t>& done);

// Whether standard error is a terminal.
bool StandardErrorIsTerminal();

}  // namespace tindora::sim
