#pragma once
// A retained picture of 32-bit pixels (0xffRRGGBB, the layout of a
// QImage::Format_RGB32): the reel window, the stop pictures and every loaded
// picture. Copies are exact; nothing is blended.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/colour.h"

namespace tindora {

class PixelCanvas {
 public:
  PixelCanvas() = default;
  PixelCanvas(int width, int height, Rgb fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Null() const { return width_ == 0 || height_ == 0; }
  std::uint32_t* Bits() { return pixels_.data(); }
  const std::uint32_t* Bits() const { return pixels_.data(); }
  Rgb Pixel(int x, int y) const;
  void SetPixel(int x, int y, Rgb colour);
  void Fill(Rgb colour);

  // Copies src's rectangle to (dx, dy), clipped to both canvases. A copy
  // within one canvas behaves as if the source were read whole first.
  void CopyFrom(const PixelCanvas& src, Rect from, int dx, int dy);

  // The pen width stays as last set (1 at creation).
  void SetPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
  int PenWidth() const { return penWidth_; }
  // A solid line of the pen width, square caps; the same line in another
  // colour covers exactly the same pixels.
  void DrawLine(float x1, float y1, float x2, float y2, Rgb colour);
  // Rectangle outline from (x1, y1) to (x2, y2) with the pen width.
  void DrawRectOutline(int x1, int y1, int x2, int y2, Rgb colour);

  // Told of every change, with the changed area (for the front end).
  std::function<void(Rect)> onChanged;

  friend bool operator==(const PixelCanvas& a, const PixelCanvas& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
  }

 private:
  void Changed(Rect area) {
    if (onChanged) onChanged(area);
  }
  void FillSpan(int y, int x0, int x1, std::uint32_t argb);

  int width_ = 0, height_ = 0, penWidth_ = 1;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace tindora
