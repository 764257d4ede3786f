/*
 * Tests PixelCanvas copying, line and outline drawing, clipping and change reports. Three helpers
 * support them: one fills a canvas with position-coded colours, one collects the positions holding
 * a given colour, and one computes a copy that reads every source pixel before writing any. Each
 * test compares CopyFrom or a drawing call against these helpers or against exact pixel counts.
 * Every test builds its own canvases, so tests share no state.
 */
#include "platform/pixel_canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace tindora {
namespace {

constexpr Rgb kBack{128, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// A canvas whose every pixel is different, so a wrong copy shows.
PixelCanvas Numbered(int w, int h) {
  // Red holds x and green holds y, each cast to uint8, so both wrap at 256; rows 44 and 300 of the
  // 150x384 canvas get the same colour.
  PixelCanvas c(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      c.SetPixel(x, y, Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7});
  return c;
}

// The result is an ordered set, so two colours drawn along the same path compare equal exactly
// when they cover the same positions.
std::set<std::pair<int, int>> PixelsOf(const PixelCanvas& c, Rgb colour) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.Pixel(x, y) == colour) out.insert({x, y});
  return out;
}

// The copy as if the source were read whole first.
PixelCanvas ReferenceCopy(const PixelCanvas& canvas, Rect from, int dx, int dy) {
  // Reads come only from the untouched `canvas`, so an overlapping copy never rereads a pixel it
  // has already written. A pixel is skipped when either its source or its target is off the
  // canvas; with from.x = -5, the first five columns are skipped.
  PixelCanvas result = canvas;
  for (int y = 0; y < from.h; ++y)
    for (int x = 0; x < from.w; ++x) {
      int sx = from.x + x, sy = from.y + y, tx = dx + x, ty = dy + y;
      if (sx < 0 || sy < 0 || sx >= canvas.Width() || sy >= canvas.Height()) continue;
      if (tx < 0 || ty < 0 || tx >= canvas.Width() || ty >= canvas.Height()) continue;
      result.SetPixel(tx, ty, canvas.Pixel(sx, sy));
    }
  return result;
}

// Each case copies a canvas onto itself, so a copy that runs in the wrong direction smears pixels
// it has already moved.
TEST(PixelCanvas, OverlappingCopyWithinOneCanvasIsAMove) {
  const struct {
    Rect from;
    int dx, dy;
  } cases[] = {
      {{0, 0, 128, 352}, 0, 32},    // the reel scroll: a band moved down
      {{0, 32, 128, 352}, 0, 0},    // and up
      {{10, 10, 50, 50}, 13, 10},   // sideways within rows
      {{20, 20, 50, 50}, 11, 9},    // diagonally back
      {{-5, -5, 200, 400}, 3, -7},  // clipped on every side
  };
  for (const auto& c : cases) {
    // A fresh canvas for each case, since the copy below changes it in place.
    PixelCanvas canvas = Numbered(150, 384);
    const PixelCanvas expected = ReferenceCopy(canvas, c.from, c.dx, c.dy);
    canvas.CopyFrom(canvas, c.from, c.dx, c.dy);
    EXPECT_TRUE(canvas == expected) << c.from.x << "," << c.from.y << " -> " << c.dx << "," << c.dy;
  }
}

TEST(PixelCanvas, CopyBetweenCanvasesIsClippedAndReportsTheChangedArea) {
  const PixelCanvas stop = Numbered(128, 128);
  PixelCanvas target(728, 384, kBack);
  std::vector<Rect> changes;
  target.onChanged = [&](Rect r) { changes.push_back(r); };
  // The 128x128 stop placed at (650, -28) covers columns 650..777 and rows -28..99. Clipping to
  // 728x384 leaves 78 columns and 100 rows, taken from source rows 28 onward, and produces a
  // single report.
  target.CopyFrom(stop, {0, 0, 128, 128}, 650, -28);
  EXPECT_EQ(changes, (std::vector<Rect>{{650, 0, 78, 100}}));
  EXPECT_EQ(target.Pixel(650, 0), stop.Pixel(0, 28));
  EXPECT_EQ(target.Pixel(727, 99), stop.Pixel(77, 127));
  EXPECT_EQ(target.Pixel(649, 0), kBack);
  EXPECT_EQ(target.Pixel(650, 100), kBack);
  // dx equals the width, so no pixel lands and no change is reported.
  target.CopyFrom(stop, {0, 0, 128, 128}, 728, 0);  // wholly outside
  EXPECT_EQ(changes.size(), 1u);
}

TEST(PixelCanvas, ALineCoversTheSamePixelsInAnyColour) {
  const std::vector<std::vector<float>> polylines = {
      {0, 192, 150, 64, 300, 320, 450, 64, 600, 320, 728, 192},  // a zigzag across the reels
      {10.5f, 10.25f, 700, 370},
      {364, 0, 364, 384},
      {100, 100, 100, 100},
  };
  for (int width : {1, 2, 3, 7}) {
    for (const auto& line : polylines) {
      PixelCanvas canvas(728, 384, kBack);
      canvas.SetPenWidth(width);
      auto draw = [&](Rgb colour) {
        // Each step takes two consecutive points as one segment; the last polyline is a single
        // repeated point.
        for (std::size_t i = 0; i + 3 < line.size(); i += 2)
          canvas.DrawLine(line[i], line[i + 1], line[i + 2], line[i + 3], colour);
      };
      draw(kRed);
      const auto red = PixelsOf(canvas, kRed);
      EXPECT_FALSE(red.empty());
      // Blue must cover exactly the red pixels, so which pixels a line covers cannot depend on its
      // colour.
      draw(kBlue);
      EXPECT_EQ(PixelsOf(canvas, kBlue), red) << "width " << width;
      draw(kBack);  // erasing leaves no fringe
      EXPECT_TRUE(canvas == PixelCanvas(728, 384, kBack)) << "width " << width;
    }
  }
}

TEST(PixelCanvas, ThickLinesHaveThePenWidthAndSquareCaps) {
  PixelCanvas canvas(200, 200, kBack);
  canvas.SetPenWidth(7);
  // A pen of 7 at y = 100 covers rows 97..103. The square caps reach 3 pixels past x = 20 and x =
  // 180.
  canvas.DrawLine(20, 100, 180, 100, kRed);
  std::set<int> rows, columns;
  for (auto [x, y] : PixelsOf(canvas, kRed)) {
    rows.insert(y);
    columns.insert(x);
  }
  EXPECT_EQ(rows, (std::set<int>{97, 98, 99, 100, 101, 102, 103}));
  EXPECT_EQ(*columns.begin(), 17);  // half the pen beyond each end
  EXPECT_EQ(*columns.rbegin(), 183);

  PixelCanvas thin(20, 20, kBack);
  // With the default pen of 1, x from 2 to 10 inclusive gives 9 pixels. A pen width of 0 reads
  // back as 1.
  thin.DrawLine(2, 5, 10, 5, kRed);
  EXPECT_EQ(PixelsOf(thin, kRed).size(), 9u);  // both end points included
  EXPECT_EQ(thin.PenWidth(), 1);
  thin.SetPenWidth(0);
  EXPECT_EQ(thin.PenWidth(), 1);
}

TEST(PixelCanvas, ADiagonalLineHasNoGaps) {
  PixelCanvas canvas(400, 400, kBack);
  PixelCanvas steep(400, 400, kBack);
  // A shallow line must touch every column and a steep one every row.
  canvas.DrawLine(0, 0, 399, 137, kRed);
  steep.DrawLine(0, 399, 137, 0, kBlue);
  std::set<int> redColumns, blueRows;
  for (auto [x, y] : PixelsOf(canvas, kRed)) redColumns.insert(x);
  for (auto [x, y] : PixelsOf(steep, kBlue)) blueRows.insert(y);
  EXPECT_EQ(redColumns.size(), 400u);
  EXPECT_EQ(blueRows.size(), 400u);
}

TEST(PixelCanvas, RectangleOutlineIsCentredOnTheEdges) {
  PixelCanvas canvas(300, 300, kBack);
  canvas.SetPenWidth(10);
  std::vector<Rect> changes;
  canvas.onChanged = [&](Rect r) { changes.push_back(r); };
  // The corners are sorted to 50..200 by 40..220. A pen of 10 reaches 5 outside, giving the
  // reported area 45..204 by 35..224, or 160 by 190.
  canvas.DrawRectOutline(200, 220, 50, 40, kRed);  // corners in any order
  EXPECT_EQ(changes, (std::vector<Rect>{{45, 35, 160, 190}}));
  // Ten pixels thick on every side, five outside the edge and five inside.
  auto run = [&](int x, int y, int dx, int dy) {
    // Counts consecutive red pixels from a start point along one direction.
    int n = 0;
    while (canvas.Pixel(x, y) == kRed) {
      ++n;
      x += dx;
      y += dy;
    }
    return n;
  };
  EXPECT_EQ(run(45, 130, 1, 0), 10);
  EXPECT_EQ(run(204, 130, -1, 0), 10);
  EXPECT_EQ(run(120, 35, 0, 1), 10);
  EXPECT_EQ(run(120, 224, 0, -1), 10);
  EXPECT_EQ(canvas.Pixel(44, 130), kBack);
  EXPECT_EQ(canvas.Pixel(55, 130), kBack);
  EXPECT_EQ(canvas.Pixel(45, 35), kRed);  // full corners

  PixelCanvas thin(20, 20, kBack);
  // Columns 2..6 and rows 3..8 give top and bottom rows of 5 pixels and sides of 4 more each,
  // which makes 18.
  thin.DrawRectOutline(2, 3, 6, 8, kRed);
  EXPECT_EQ(PixelsOf(thin, kRed).size(), 2u * 5 + 2u * 4);
  EXPECT_EQ(thin.Pixel(2, 3), kRed);
  EXPECT_EQ(thin.Pixel(6, 8), kRed);
  EXPECT_EQ(thin.Pixel(3, 4), kBack);
}

TEST(PixelCanvas, DrawingOffTheCanvasIsClipped) {
  PixelCanvas canvas(10, 10, kBack);
  canvas.SetPenWidth(3);
  // A pen of 3 at y = 5 covers rows 4..6 across all 10 columns, which gives 30 pixels.
  canvas.DrawLine(-1e9f, 5, 1e9f, 5, kRed);
  EXPECT_EQ(PixelsOf(canvas, kRed).size(), 30u);
  // Every edge of this rectangle lies well outside the 10x10 canvas, so none of its pixels land.
  canvas.DrawRectOutline(-100, -100, 100, 100, kBlue);
  EXPECT_EQ(PixelsOf(canvas, kBlue).size(), 0u);
  // x = 10 is past the last column. A read at -1 gives a default Rgb.
  canvas.SetPixel(10, 0, kBlue);
  EXPECT_EQ(canvas.Pixel(-1, 0), Rgb{});
  // A zero width makes the canvas Null; drawing on it must still return.
  PixelCanvas none(0, 5);
  EXPECT_TRUE(none.Null());
  none.DrawLine(0, 0, 5, 5, kRed);
}

}  // namespace
}  // namespace tindora
