// The scaled canvas shows exactly what one canvas of device pixels would,
// whatever is drawn: the reel steps, whole slices and odd copies, lines,
// outlines, pixels, fills.
#include "platform/scaled_canvas.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "tests/platform/reference_mirror.h"

namespace tindora {
namespace {

constexpr Rgb kBack{128, 0, 0};

// A picture whose every pixel differs, tagged with its key.
PixelCanvas Picture(const std::string& key, int w, int h, int seed) {
  PixelCanvas c(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      c.Bits()[y * w + x] =
          Rgb{std::uint8_t(x * 3 + seed), std::uint8_t(y * 5), std::uint8_t(seed * 40)}.Argb();
  c.SetOrigin(key);
  return c;
}

// Pictures "made for the device size": a pattern of their own at that size,
// so a cell that names the wrong place in them shows.
class DevicePictures {
 public:
  ScaledCanvas::Pictures Source() {
    return [this](const std::string& key, int w, int h) -> std::shared_ptr<const PixelCanvas> {
      if (key == "unknown") return nullptr;
      auto& slot = made_[key + ":" + std::to_string(w) + "x" + std::to_string(h)];
      if (!slot)
        slot = std::make_shared<const PixelCanvas>(Picture(key, w, h, int(key.size()) * 7));
      return slot;
    };
  }

 private:
  std::map<std::string, std::shared_ptr<const PixelCanvas>> made_;
};

struct Rig {
  Rig(int deviceCell) : canvas(728, 384, kBack) {
    auto scaled = std::make_unique<ScaledCanvas>(canvas, 32, deviceCell, pictures.Source());
    auto reference =
        std::make_unique<test::ReferenceMirror>(canvas, 32, deviceCell, pictures.Source());
    scaledView = scaled.get();
    referenceView = reference.get();
    owned.push_back(std::move(scaled));
    owned.push_back(std::move(reference));
    canvas.SetMirror(std::make_unique<test::TeeMirror>(*scaledView, *referenceView));
  }
  ::testing::AssertionResult Same() const {
    const PixelCanvas shot = scaledView->Snapshot();
    const PixelCanvas& want = referenceView->Device();
    if (shot.Width() != want.Width() || shot.Height() != want.Height())
      return ::testing::AssertionFailure() << "size " << shot.Width() << "x" << shot.Height();
    if (shot == want) return ::testing::AssertionSuccess();
    for (int y = 0; y < want.Height(); ++y)
      for (int x = 0; x < want.Width(); ++x)
        if (shot.Pixel(x, y) != want.Pixel(x, y))
          return ::testing::AssertionFailure() << "first difference at " << x << "," << y;
    return ::testing::AssertionSuccess();
  }

  DevicePictures pictures;
  PixelCanvas canvas;
  std::vector<std::unique_ptr<CanvasMirror>> owned;
  ScaledCanvas* scaledView;
  test::ReferenceMirror* referenceView;
};

class ScaledCanvasTest : public ::testing::TestWithParam<int> {};

// 32 device rows a slice is the canvas itself; the others are the scales of
// 1.8, 2.7 and 3.6 times the scene, brought down to whole rows a slice.
INSTANTIATE_TEST_SUITE_P(DeviceRowsPerSlice, ScaledCanvasTest, ::testing::Values(32, 57, 86));

TEST_P(ScaledCanvasTest, ReelStepsAndTheirDrawingsMatchOneCanvasOfDevicePixels) {
  Rig rig(GetParam());
  std::vector<PixelCanvas> stops;
  for (int s = 0; s < 6; ++s) stops.push_back(Picture("symbol-" + std::to_string(s), 128, 128, s));
  std::mt19937 random(GetParam());
  auto pick = [&](int n) { return int(random() % unsigned(n)); };
  const int lefts[] = {0, 150, 300, 450, 600};
  for (int step = 0; step < 150; ++step) {
    const int left = lefts[pick(5)];
    switch (pick(10)) {
      case 0:
      case 1:
      case 2:  // a reel step: the column down a slice, a new slice on top
        rig.canvas.CopyFrom(rig.canvas, {left, 0, 128, 352}, left, 32);
        rig.canvas.CopyFrom(stops[pick(6)], {0, 32 * pick(4), 128, 32}, left, 0);
        break;
      case 3:  // a whole column at rest
        for (int row = 0; row < 12; ++row)
          rig.canvas.CopyFrom(stops[pick(6)], {0, 32 * (row % 4), 128, 32}, left, row * 32);
        break;
      case 4:  // a win line, later erased in the background colour
        rig.canvas.SetPenWidth(7);
        rig.canvas.DrawLine(32, float(pick(384)), 695, float(pick(384)),
                            pick(2) ? Rgb{62, 210, 7} : kBack);
        break;
      case 5:  // a held-scatter frame
        rig.canvas.SetPenWidth(10);
        rig.canvas.DrawRectOutline(left + 5, 128 * pick(3) + 5, left + 123, 128 * pick(3) + 123,
                                   {255, 0, 0});
        break;
      case 6:  // copies that are no whole slices, within and from outside
        rig.canvas.CopyFrom(rig.canvas, {pick(700), pick(380), 1 + pick(100), 1 + pick(100)},
                            pick(728) - 50, pick(384) - 50);
        rig.canvas.CopyFrom(stops[pick(6)], {pick(100), pick(100), 40, 50}, pick(728), pick(384));
        // whole slices off the columns: they cut the columns' cells
        rig.canvas.CopyFrom(stops[pick(6)], {pick(64), 32 * pick(4), 64, 32}, pick(700),
                            32 * pick(12));
        break;
      case 7: {  // a picture there is no device picture for, and an untagged one
        PixelCanvas unknown = Picture("unknown", 128, 128, 9);
        rig.canvas.CopyFrom(unknown, {0, 0, 128, 32}, left, 32 * pick(12));
        PixelCanvas drawn = Picture("", 128, 128, 11);
        rig.canvas.CopyFrom(drawn, {0, 64, 128, 32}, left, 32 * pick(12));
        break;
      }
      case 8:
        rig.canvas.SetPixel(pick(728), pick(384), {1, 2, 3});
        break;
      case 9:
        if (pick(20) == 0) rig.canvas.Fill(kBack);
        break;
    }
    ASSERT_TRUE(rig.Same()) << "after step " << step;
  }
}

TEST_P(ScaledCanvasTest, AReelStepNamesPicturesAndKeepsNoPixels) {
  Rig rig(GetParam());
  const PixelCanvas stop = Picture("symbol-1", 128, 128, 1);
  for (int left : {0, 150, 300, 450, 600})
    for (int row = 0; row < 12; ++row)
      rig.canvas.CopyFrom(stop, {0, 32 * (row % 4), 128, 32}, left, row * 32);
  for (int tick = 0; tick < 50; ++tick)
    for (int left : {0, 150, 300, 450, 600}) {
      rig.canvas.CopyFrom(rig.canvas, {left, 0, 128, 352}, left, 32);
      rig.canvas.CopyFrom(stop, {0, 32 * (3 - tick % 4), 128, 32}, left, 0);
    }
  EXPECT_EQ(rig.scaledView->CellsWithPixels(), 0);
  EXPECT_TRUE(rig.Same());
}

TEST(ScaledCanvas, StartsFromTheCanvasAndMapsItsEdgesToWholeDevicePixels) {
  PixelCanvas canvas(728, 384, kBack);
  canvas.SetPixel(727, 383, {9, 9, 9});
  const ScaledCanvas scaled(canvas, 32, 57, {});
  EXPECT_DOUBLE_EQ(scaled.Scale(), 57.0 / 32);
  EXPECT_EQ(scaled.Width(), 1297);  // 728 * 1.78125 = 1296.75
  EXPECT_EQ(scaled.Height(), 684);
  EXPECT_EQ(scaled.ToDevice(150), 267);
  const PixelCanvas shot = scaled.Snapshot();
  EXPECT_EQ(shot.Pixel(0, 0), kBack);
  EXPECT_EQ(shot.Pixel(1296, 683), (Rgb{9, 9, 9}));
  EXPECT_EQ(scaled.CellsWithPixels(), 1);  // only the bottom row has more than one colour
}

}  // namespace
}  // namespace tindora
