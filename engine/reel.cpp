#include "engine/reel.h"

#include <cmath>

#include "engine/failure.h"
#include "engine/pay_line_rows.h"
#include "platform/picture_catalogue.h"

namespace tindora {

namespace {

// Whole pixels from single precision, halves to the even neighbour.
int Pixels(float value) {
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace

void Reel::AddSymbol(std::int16_t index, const PixelCanvas& pic) {
  if (stripLength_ >= kStripCapacity) return;
  ++stripLength_;
  StripStop& stop = strip_[stripLength_];
  stop.picture = PixelCanvas(pic.Width(), pic.Height());
  stop.picture.CopyFrom(pic, Rect{0, 0, pic.Width(), pic.Height()}, 0, 0);
  stop.symbol = index;
  const float quarter = static_cast<float>(pic.Height()) / 4.0f;
  for (int i = 1; i <= 4; ++i)
    stop.slices[i] =
        Rect{0, Pixels(quarter * static_cast<float>(i - 1)), pic.Width(), Pixels(quarter)};
}

std::int16_t Reel::EndMod(std::int16_t symbolsToGo, std::int16_t rowOrder) {
  return tindora::EndMod(symbolsToGo, rowOrder);
}

std::int16_t Reel::GetResult(std::int16_t offset) const {
  if (offset < 1 || offset > 3 || stripLength_ < 1) {
    FailAndEnd(services_.messages, services_.program,
               "GetResult(offset): offset out of range (0->3)");
    return 0;
  }
  // C++'s % keeps the sign of the dividend: a stop short of the offset
  // wraps round to the strip's end.
  int r = (currentStop_ - offset) % stripLength_;
  if (r < 1) r += stripLength_;
  return strip_[r].symbol;
}

int Reel::EnterStop() {
  // A fresh blur picture for every stop that starts to enter.
  if (currentQuarter_ % 4 == 0)
    blurStop_ = static_cast<std::int16_t>(UniformWhole(services_.random, stripLength_));
  if (symbolsToAnimate_ > 3) return blurStop_;
  // The last three stops enter as real strip stops, in the game's row order.
  lastQuarter_ = currentQuarter_;
  lastStop_ = currentStop_;
  return Wrap(currentStop_ + EndMod(symbolsToAnimate_, services_.rowOrder));
}

void Reel::Advance() {
  if (--currentQuarter_ < 1) {
    currentQuarter_ = 4;
    ++currentStop_;
    --symbolsToAnimate_;
  }
  if (currentStop_ > stripLength_) currentStop_ = 1;
}

bool Reel::EndTick() {
  const bool moving = symbolsToAnimate_ >= 1;
  if (symbolsToAnimate_ != 0) {
    stopSoundPlayed_ = false;
  } else if (!stopSoundPlayed_) {
    services_.sound.PlaySoundFile(kReelStopSound, true);
    stopSoundPlayed_ = true;
  }
  return moving;
}

void Reel::PlaceIfNeverSpun() {
  if (stripLength_ <= 0 || lastStop_ != 0 || lastQuarter_ != 0) return;
  lastStop_ = static_cast<std::int16_t>(UniformWhole(services_.random, stripLength_));
  lastQuarter_ = 1;
}

}  // namespace tindora
