#pragma once
// One reel: a circular strip of stops, each with its own copy of its symbol's
// picture, and the movement of a spin, a quarter stop per tick. Its column on
// the reel window is 128 wide and 384 high at (Left, Top); three stops show
// at a time, one per 128-pixel row. The column is drawn by
// display/reel_drawing.h.
#include <array>
#include <cstdint>

#include "engine/strips.h"
#include "platform/colour.h"
#include "platform/messages.h"
#include "platform/pixel_canvas.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace tindora {

// What a reel takes from the game: the shared random generator (the blur
// pictures and the first repaint), the stop sound, the failure path, and the
// game's rowOrder, read whenever the last three stops of a spin enter.
struct ReelServices {
  RandomGenerator& random;
  SoundPlayer& sound;
  MessageService& messages;
  ProgramControl& program;
  const std::int16_t& rowOrder;
};

class Reel {
 public:
  static constexpr int kSliceHeight = 32;
  static constexpr int kColumnHeight = 384;

  struct StripStop {
    std::array<Rect, 5> slices{};  // 1..4, the quarters of the picture, 1 on top
    PixelCanvas picture;
    std::int16_t symbol = 0;
  };

  explicit Reel(const ReelServices& services) : services_(services) {}
  Reel(Reel&&) = default;
  Reel(const Reel&) = delete;
  Reel& operator=(const Reel&) = delete;

  // Appends a stop showing symbol `index` with its own copy of `pic`.
  // Stops beyond the capacity of 50 are ignored.
  void AddSymbol(std::int16_t index, const PixelCanvas& pic);

  void Left(std::int32_t x) { left_ = x; }
  void Top(std::int32_t y) { top_ = y; }
  // Starts the next spin at strip index `stop` (1..StripLength), bottom
  // quarter first.
  void StartSymbol(std::int16_t stop) {
    currentStop_ = stop;
    currentQuarter_ = 4;
  }
  // At rest on `stop` as a spin would have left it, without spinning (a
  // game finished after a restart).
  void RestAt(std::int16_t stop) {
    currentStop_ = stop;
    currentQuarter_ = 4;
    symbolsToAnimate_ = 0;
    lastStop_ = static_cast<std::int16_t>(Wrap(stop - 1));
    lastQuarter_ = 1;
    stopSoundPlayed_ = true;
  }
  // Stops the next spin scrolls in; 0 leaves the reel at rest.
  void SymbolsToAnimate(std::int16_t count) { symbolsToAnimate_ = count; }

  // A tick of a spin, in three parts around its drawing: while Spinning(),
  // EnterStop() gives the stop whose CurrentQuarter() enters the column's
  // top (a fresh blur stop at random as each stop starts to enter; the last
  // three stops as real strip stops in the game's row order), then Advance()
  // moves a quarter on. EndTick() is true while the reel still moves; the
  // tick that brings it to rest plays the stop sound.
  bool Spinning() const { return symbolsToAnimate_ > 0; }
  int EnterStop();
  void Advance();
  bool EndTick();

  // The symbol of the stop `offset` (1..3) places behind CurrentStop. Any
  // other offset is an internal failure that ends the program; it then
  // gives 0.
  std::int16_t GetResult(std::int16_t offset) const;

  // The strip shift of a stop entering with `symbolsToGo` stops to go.
  static std::int16_t EndMod(std::int16_t symbolsToGo, std::int16_t rowOrder);

  // A reel that never finished a spin is placed at random, three
  // consecutive stops; the first repaint of its column does this.
  void PlaceIfNeverSpun();

  // Read side, for the game's tables and tests.
  std::int32_t Left() const { return left_; }
  std::int32_t Top() const { return top_; }
  std::int16_t StripLength() const { return stripLength_; }
  std::int16_t CurrentStop() const { return currentStop_; }
  std::int16_t CurrentQuarter() const { return currentQuarter_; }
  std::int16_t SymbolsToAnimate() const { return symbolsToAnimate_; }
  std::int16_t BlurStop() const { return blurStop_; }
  bool StopSoundPlayed() const { return stopSoundPlayed_; }
  std::int16_t LastStop() const { return lastStop_; }
  std::int16_t LastQuarter() const { return lastQuarter_; }
  // Stop 1..StripLength.
  const StripStop& Stop(int stop) const { return strip_[stop]; }

 private:
  int Wrap(int stop) const { return WrapStop(stop, stripLength_); }

  ReelServices services_;
  std::int32_t left_ = 0;
  std::int32_t top_ = 0;
  std::array<StripStop, kStripCapacity + 1> strip_{};  // slot 0 unused
  std::int16_t stripLength_ = 0;
  std::int16_t currentStop_ = 1;
  std::int16_t currentQuarter_ = 4;
  std::int16_t symbolsToAnimate_ = 0;
  std::int16_t blurStop_ = 0;
  bool stopSoundPlayed_ = false;
  std::int16_t lastStop_ = 0;
  std::int16_t lastQuarter_ = 0;
};

}  // namespace tindora
