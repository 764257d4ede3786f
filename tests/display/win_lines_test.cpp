// Win lines on a real reel window.
#include "display/win_lines.h"

#include <gtest/gtest.h>

#include "platform/pixel_canvas.h"

namespace tindora {
namespace {

constexpr Rgb kBackground{128, 0, 0};

class WinLinesTest : public ::testing::Test {
 protected:
  // A reel window with a picture on it, so erasing shows what it restores.
  WinLinesTest() : target(728, 384, kBackground) {
    for (int x = 0; x < 128; ++x)
      for (int y = 0; y < 384; ++y) target.SetPixel(x, y, Rgb{10, 20, 30});
  }
  Rgb background = kBackground;
  PixelCanvas target;
  WinLines lines{target, background};
};

TEST(LineColourTest, ColoursByLineNumberAndBlackOutsideTheTable) {
  struct Case {
    int line;
    Rgb colour;
  };
  const Case cases[] = {{1, {251, 64, 183}}, {3, {251, 64, 183}}, {4, {62, 210, 7}},
                        {7, {0, 247, 204}},  {9, {247, 246, 89}}, {20, {44, 29, 255}},
                        {0, {0, 0, 0}},      {21, {0, 0, 0}},     {-1, {0, 0, 0}}};
  for (const Case& c : cases) EXPECT_EQ(LineColour(c.line), c.colour) << c.line;
}

TEST_F(WinLinesTest, LinesTwoAndFourWithTheVOnTopWhereTheyCross) {
  lines.DrawWinLine(2);
  lines.DrawWinLine(4);
  const Rgb pink = LineColour(2), green = LineColour(4);
  // Line 2 is horizontal at y 34, 7 pixels thick.
  EXPECT_EQ(target.Pixel(600, 34), pink);
  EXPECT_EQ(target.Pixel(600, 31), pink);
  EXPECT_EQ(target.Pixel(600, 37), pink);
  EXPECT_EQ(target.Pixel(600, 30), kBackground);
  EXPECT_EQ(target.Pixel(600, 38), kBackground);
  // The V runs from (32, 0) down to (363, 334); where it crosses y 34 it lies on top.
  const int crossX = 32 + (363 - 32) * 34 / 334;
  EXPECT_EQ(target.Pixel(crossX, 34), green);
  EXPECT_EQ(target.Pixel(363, 330), green);
  EXPECT_EQ(target.PenWidth(), 7);
  EXPECT_TRUE(lines.Shown(2));
  EXPECT_TRUE(lines.Shown(4));
}

TEST_F(WinLinesTest, DrawingAShownLineAgainChangesNothing) {
  lines.DrawWinLine(6);
  const PixelCanvas once = target;
  lines.DrawWinLine(6);
  EXPECT_TRUE(target == once);
  EXPECT_TRUE(lines.Shown(6));
}

TEST_F(WinLinesTest, ErasingPaintsTheTrackInTheBackgroundWithoutFringe) {
  const PixelCanvas before = target;
  for (int line = 1; line <= 9; ++line) lines.DrawWinLine(line);
  lines.EraseWinLines();
  for (int line = 1; line <= 9; ++line) EXPECT_FALSE(lines.Shown(line));
  // Between the columns the window is background again, pixel for pixel;
  // over a reel picture the track is background until the reel is redrawn.
  for (int y = 0; y < 384; ++y)
    for (int x = 128; x < 728; ++x)
      ASSERT_EQ(target.Pixel(x, y), before.Pixel(x, y)) << x << "," << y;
  EXPECT_EQ(target.Pixel(64, 191), kBackground);
  // Nothing shown: a redraw draws nothing.
  const PixelCanvas erased = target;
  lines.RedrawWinLines();
  EXPECT_TRUE(target == erased);
}

TEST_F(WinLinesTest, EraseUsesTheBackgroundColourReadAtTheTime) {
  lines.DrawWinLine(1);
  background = Rgb{0, 0, 255};
  lines.EraseWinLine(1);
  EXPECT_EQ(target.Pixel(400, 191), (Rgb{0, 0, 255}));
}

TEST_F(WinLinesTest, RedrawDrawsExactlyTheShownLines) {
  lines.DrawWinLine(3);
  lines.DrawWinLine(8);
  target.Fill(kBackground);
  lines.RedrawWinLines();
  PixelCanvas expected(728, 384, kBackground);
  Rgb bg = kBackground;
  WinLines fresh(expected, bg);
  fresh.DrawWinLine(3);
  fresh.DrawWinLine(8);
  EXPECT_TRUE(target == expected);
}

}  // namespace
}  // namespace tindora
