#pragma once
// A retained picture of 32-bit pixels (0xffRRGGBB, the layout of a
// QImage::Format_RGB32): the reel window, the stop pictures and every loaded
// picture. Copies are exact; nothing is blended.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/colour.h"

namespace tindora {

class PixelCanvas;

// Told of every drawing on a canvas, after clipping, to repeat it elsewhere
// (the front end draws the reel window again at the screen's resolution).
class CanvasMirror {
 public:
  virtual ~CanvasMirror() = default;
  // `source` is the canvas itself for a copy within it.
  virtual void Copied(const PixelCanvas& source, bool withinItself, Rect from, int dx, int dy) = 0;
  virtual void LineDrawn(float x1, float y1, float x2, float y2, int penWidth, Rgb colour) = 0;
  virtual void OutlineDrawn(int x1, int y1, int x2, int y2, int penWidth, Rgb colour) = 0;
  virtual void PixelSet(int x, int y, Rgb colour) = 0;
  virtual void Filled(Rgb colour) = 0;
};

class PixelCanvas {
 public:
  PixelCanvas() = default;
  PixelCanvas(int width, int height, Rgb fill = {});
  // A copy shares the pixels until either side draws; it takes no mirror.
  PixelCanvas(const PixelCanvas& other);
  PixelCanvas& operator=(const PixelCanvas& other);
  PixelCanvas(PixelCanvas&&) noexcept = default;
  PixelCanvas& operator=(PixelCanvas&&) noexcept = default;
  ~PixelCanvas();

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Null() const { return width_ == 0 || height_ == 0; }
  std::uint32_t* Bits();
  const std::uint32_t* Bits() const { return pixels_ ? pixels_->data() : nullptr; }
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

  // The picture these pixels are (its asset key), while nothing has been
  // drawn on them: set by the picture store, kept by copies of the whole
  // picture, so a front end can fetch the same picture made for its
  // resolution. Empty for anything drawn.
  const std::string& Origin() const { return origin_; }
  void SetOrigin(std::string key) { origin_ = std::move(key); }

  // The mirror repeats every drawing from now on; it goes with the canvas.
  void SetMirror(std::unique_ptr<CanvasMirror> mirror) { mirror_ = std::move(mirror); }
  CanvasMirror* Mirror() const { return mirror_.get(); }

  // Told of every change, with the changed area (for the front end).
  std::function<void(Rect)> onChanged;

  friend bool operator==(const PixelCanvas& a, const PixelCanvas& b);

 private:
  void Changed(Rect area) {
    if (onChanged) onChanged(area);
  }
  void Drawn() { origin_.clear(); }
  void FillSpan(int y, int x0, int x1, std::uint32_t argb);

  int width_ = 0, height_ = 0, penWidth_ = 1;
  // Shared between copies until one of them draws.
  std::shared_ptr<std::vector<std::uint32_t>> pixels_;
  std::string origin_;
  std::unique_ptr<CanvasMirror> mirror_;
};

// The rows of a solid line of width `width` from (x1, y1) to (x2, y2) with
// square caps: a pixel is covered when its centre, the integer point (x, y),
// lies in the widened rectangle, edges half-open. Each covered run is handed
// to `span(y, x0, x1)` (x1 exclusive), clipped to `clip`. The runs depend on
// the geometry alone.
void LineSpans(double x1, double y1, double x2, double y2, double width, Rect clip,
               const std::function<void(int row, int from, int to)>& span);

// The pixels a rectangle outline covers: `outer` less `inner` (`inner` is
// empty when the pen fills the whole rectangle).
struct OutlineBand {
  Rect outer, inner;
};
OutlineBand OutlineOf(int x1, int y1, int x2, int y2, int penWidth);
// The rows of a band, clipped, as runs `span(y, x0, x1)`.
void FillBand(const OutlineBand& band, Rect clip,
              const std::function<void(int row, int from, int to)>& span);

}  // namespace tindora
