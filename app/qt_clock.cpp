/*
 * Supplies the game's clock from Qt's time of day and the steady clock, whose count in
 * microseconds makes the reported frequency a fixed 1,000,000.
 */
#include "app/qt_clock.h"

#include <QTime>
#include <chrono>

namespace tindora {

float QtClock::SecondsSinceMidnight() {
  return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
}

bool QtClock::QueryFrequency(std::int64_t& frequency) {
  frequency = 1'000'000;
  return true;
}

std::int64_t QtClock::QueryCounter() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace tindora
