#include "display/reel_drawing.h"

#include "engine/pay_line_rows.h"
#include "engine/strips.h"

namespace tindora {

namespace {

void DrawSlice(const Reel& reel, int stop, int quarter, PixelCanvas& target, int y) {
  const Reel::StripStop& s = reel.Stop(stop);
  target.CopyFrom(s.picture, s.slices[quarter], reel.Left(), reel.Top() + y);
}

// The slice below (stop, quarter) in a column at rest: quarters run 1..4 down
// a picture, and the stop above a picture is the next one on the strip.
void NextSliceDown(int& stop, int& quarter, int stripLength) {
  if (++quarter > 4) {
    quarter = 1;
    --stop;
  }
  if (stop < 1) stop = stripLength;
}

void ScrollStep(Reel& reel, PixelCanvas& target) {
  if (target.Null()) {
    // Nothing to draw on (the simulator's headless game): the strip still
    // moves on by the same stops.
    reel.EnterStop();
    reel.Advance();
    return;
  }
  const Rect& slice = reel.Stop(reel.CurrentStop()).slices[reel.CurrentQuarter()];
  const int left = reel.Left(), top = reel.Top();
  const int source = reel.EnterStop();
  target.CopyFrom(target, Rect{left, top, slice.w, 11 * slice.h}, left, top + slice.h);
  DrawSlice(reel, source, reel.CurrentQuarter(), target, 0);
  reel.Advance();
}

}  // namespace

bool AnimateReel(Reel& reel, PixelCanvas& target) {
  if (reel.Spinning()) ScrollStep(reel, target);
  return reel.EndTick();
}

void RepaintReel(Reel& reel, std::int16_t rowOrder, PixelCanvas& target) {
  if (reel.StripLength() <= 0) return;
  reel.PlaceIfNeverSpun();
  const int length = reel.StripLength();
  int p = reel.LastStop(), q = reel.LastQuarter(), row = 1;
  for (int i = 1; i <= 12; ++i) {
    const int source = WrapStop(p + Reel::EndMod(static_cast<std::int16_t>(row), rowOrder), length);
    DrawSlice(reel, source, q, target, (i - 1) * reel.Stop(p).slices[q].h);
    NextSliceDown(p, q, length);
    if (i == 4 || i == 8) ++row;
  }
}

void FrameHeldScatters(const GameState& state, GameControls& controls, const ReelSet& reels) {
  if (state.bestScatterCount < 2) return;
  PixelCanvas* target = controls.reelWindow.Surface();
  if (target == nullptr) return;
  constexpr int kInset = 10, kSide = 108;
  for (int reel = 1; reel <= kReels; ++reel) {
    if (!state.holdFlags[reel]) continue;
    for (int row = 1; row <= 3; ++row) {
      const auto offset = RowOffset(row, state.holdRowOrders[reel]);
      if (reels(reel).GetResult(offset) != kScatter) continue;
      const int x = (reel - 1) * 150 + kInset, y = (row - 1) * 128 + kInset;
      target->SetPenWidth(10);
      target->DrawRectOutline(x, y, x + kSide, y + kSide, Rgb{255, 0, 0});
    }
  }
}

}  // namespace tindora
