/*
 * ReferenceMirror takes each drawing call a canvas forwards through CanvasMirror and repeats it on
 * one PixelCanvas of device size. It maps canvas coordinates by the ratio deviceCell_/cell_,
 * rounded to whole device pixels. The constructor samples the canvas's pixels at that moment, so
 * later calls must arrive in the order the canvas draws them. TeeMirror passes each call first to
 * `a` and then to `b`.
 */
#pragma once
// The plainest way to repeat a canvas's drawing at a scale: one canvas of
// device pixels, every drawing done on it at once. The scaled canvas must
// show exactly what this one holds.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/pixel_canvas.h"
#include "platform/scaled_canvas.h"

namespace tindora::test {

class ReferenceMirror : public CanvasMirror {
 public:
  ReferenceMirror(const PixelCanvas& canvas, int cell, int deviceCell,
                  ScaledCanvas::Pictures pictures)
      : cell_(cell), deviceCell_(deviceCell), pictures_(std::move(pictures)) {
    // Each device pixel takes the canvas pixel its centre maps back to. The clamp keeps a rounded
    // far-edge pixel inside the canvas.
    device_ = PixelCanvas(D(canvas.Width()), D(canvas.Height()));
    for (int y = 0; y < device_.Height(); ++y)
      for (int x = 0; x < device_.Width(); ++x)
        device_.Bits()[y * device_.Width() + x] = canvas
                                                      .Pixel(std::min(Back(x), canvas.Width() - 1),
                                                             std::min(Back(y), canvas.Height() - 1))
                                                      .Argb();
  }
  const PixelCanvas& Device() const { return device_; }

  void Copied(const PixelCanvas& source, bool within, Rect from, int dx, int dy) override {
    // The source and target rectangles are rounded separately and can differ by one pixel, so only
    // the smaller size is copied.
    const Rect src = DeviceRect(from), to = DeviceRect({dx, dy, from.w, from.h});
    const int w = std::min(src.w, to.w), h = std::min(src.h, to.h);
    if (within) {
      device_.CopyFrom(device_, {src.x, src.y, w, h}, to.x, to.y);
      return;
    }
    std::shared_ptr<const PixelCanvas> picture;
    // A tagged source with a picture callback is read from the picture made at device size. With
    // no tag, or a null picture, the source is sampled back and clamped to the last pixel of
    // `from`.
    if (!source.Origin().empty() && pictures_)
      picture = pictures_(source.Origin(), D(source.Width()), D(source.Height()));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Rgb c = picture ? picture->Pixel(src.x + x, src.y + y)
                              : source.Pixel(std::min(Back(src.x + x), from.x + from.w - 1),
                                             std::min(Back(src.y + y), from.y + from.h - 1));
        Set(to.x + x, to.y + y, c);
      }
  }
  void LineDrawn(float x1, float y1, float x2, float y2, int pen, Rgb colour) override {
    // `at` maps through pixel centres. For example, with s = 57/32, canvas 0 maps to 0.390625. The
    // pen is scaled by the same factor.
    const double s = double(deviceCell_) / cell_;
    auto at = [s](float v) { return (double(v) + 0.5) * s - 0.5; };
    LineSpans(at(x1), at(y1), at(x2), at(y2), pen * s, {0, 0, device_.Width(), device_.Height()},
              [&](int row, int from, int to) {
                for (int x = from; x < to; ++x) Set(x, row, colour);
              });
  }
  void OutlineDrawn(int x1, int y1, int x2, int y2, int pen, Rgb colour) override {
    // The band is computed in canvas pixels and then its rectangles are mapped. An empty inner
    // rectangle, meaning a solid band, stays empty.
    OutlineBand band = OutlineOf(x1, y1, x2, y2, pen);
    band.outer = DeviceRect(band.outer);
    if (!band.inner.Empty()) band.inner = DeviceRect(band.inner);
    Band(band, colour);
  }
  // One canvas pixel fills every device pixel it rounds to.
  void PixelSet(int x, int y, Rgb colour) override { Band({DeviceRect({x, y, 1, 1}), {}}, colour); }
  void Filled(Rgb colour) override {
    std::fill(device_.Bits(), device_.Bits() + device_.Width() * device_.Height(), colour.Argb());
  }

 private:
  // Rounds v * deviceCell_ / cell_ to the nearest whole number, with halves going up, and floors
  // for negative values. For v = 150 at 57/32, 17132 / 64 gives 267; for v = -1 the result is -2.
  int D(int v) const {
    const long long a = 2LL * v * deviceCell_ + cell_, b = 2LL * cell_;
    return int(a >= 0 ? a / b : -((-a + b - 1) / b));
  }
  // Maps a device pixel's centre back to a canvas pixel by truncating division. It is called only
  // with non-negative values.
  int Back(int v) const { return int((2LL * v * cell_ + cell_) / (2LL * deviceCell_)); }
  Rect DeviceRect(Rect r) const {
    return {D(r.x), D(r.y), D(r.x + r.w) - D(r.x), D(r.y + r.h) - D(r.y)};
  }
  // Writes outside the device canvas are dropped.
  void Set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < device_.Width() && y < device_.Height())
      device_.Bits()[y * device_.Width() + x] = c.Argb();
  }
  void Band(const OutlineBand& band, Rgb colour) {
    FillBand(band, {0, 0, device_.Width(), device_.Height()}, [&](int y, int x0, int x1) {
      for (int x = x0; x < x1; ++x) Set(x, y, colour);
    });
  }

  int cell_, deviceCell_;
  ScaledCanvas::Pictures pictures_;
  PixelCanvas device_;
};

// Hands every drawing to two mirrors.
class TeeMirror : public CanvasMirror {
 public:
  // Only references are held, so both mirrors must outlive the tee.
  TeeMirror(CanvasMirror& a, CanvasMirror& b) : a_(a), b_(b) {}
  void Copied(const PixelCanvas& s, bool w, Rect f, int x, int y) override {
    a_.Copied(s, w, f, x, y);
    b_.Copied(s, w, f, x, y);
  }
  void LineDrawn(float x1, float y1, float x2, float y2, int p, Rgb c) override {
    a_.LineDrawn(x1, y1, x2, y2, p, c);
    b_.LineDrawn(x1, y1, x2, y2, p, c);
  }
  void OutlineDrawn(int x1, int y1, int x2, int y2, int p, Rgb c) override {
    a_.OutlineDrawn(x1, y1, x2, y2, p, c);
    b_.OutlineDrawn(x1, y1, x2, y2, p, c);
  }
  void PixelSet(int x, int y, Rgb c) override {
    a_.PixelSet(x, y, c);
    b_.PixelSet(x, y, c);
  }
  void Filled(Rgb c) override {
    a_.Filled(c);
    b_.Filled(c);
  }

 private:
  CanvasMirror &a_, &b_;
};

}  // namespace tindora::test
