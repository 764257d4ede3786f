#include "platform/pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tindora {

namespace {

// Clamps a coordinate into [lo, hi] before it becomes an int, so far-off
// geometry never overflows.
int ClampToInt(double v, int lo, int hi) {
  if (!(v >= lo)) return lo;  // also NaN
  if (v > hi) return hi;
  return static_cast<int>(v);
}

struct Point {
  double x, y;
};

}  // namespace

PixelCanvas::PixelCanvas(int width, int height, Rgb fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill.Argb());
}

Rgb PixelCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return Rgb::FromArgb(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void PixelCanvas::SetPixel(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = colour.Argb();
  Changed({x, y, 1, 1});
}

void PixelCanvas::Fill(Rgb colour) {
  std::fill(pixels_.begin(), pixels_.end(), colour.Argb());
  if (!Null()) Changed({0, 0, width_, height_});
}

void PixelCanvas::FillSpan(int y, int x0, int x1, std::uint32_t argb) {
  if (y < 0 || y >= height_) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width_);
  if (x0 >= x1) return;
  std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
  std::fill(row + x0, row + x1, argb);
}

void PixelCanvas::CopyFrom(const PixelCanvas& src, Rect from, int dx, int dy) {
  // Clip to the source, then to this canvas, moving the destination along.
  auto clip = [](int& pos, int& len, int& other, int limit) {
    if (pos < 0) {
      len += pos;
      other -= pos;
      pos = 0;
    }
    if (pos + len > limit) len = limit - pos;
  };
  int w = from.w, h = from.h;
  clip(from.x, w, dx, src.width_);
  clip(from.y, h, dy, src.height_);
  clip(dx, w, from.x, width_);
  clip(dy, h, from.y, height_);
  if (w <= 0 || h <= 0) return;

  const std::size_t rowBytes = static_cast<std::size_t>(w) * sizeof(std::uint32_t);
  auto srcRow = [&](int r) {
    return src.pixels_.data() + static_cast<std::size_t>(from.y + r) * src.width_ + from.x;
  };
  auto dstRow = [&](int r) {
    return pixels_.data() + static_cast<std::size_t>(dy + r) * width_ + dx;
  };
  // Within one canvas, walk the rows away from the overlap (a move); memmove
  // takes care of overlap inside a row.
  if (&src == this && dy > from.y) {
    for (int r = h - 1; r >= 0; --r) std::memmove(dstRow(r), srcRow(r), rowBytes);
  } else {
    for (int r = 0; r < h; ++r) std::memmove(dstRow(r), srcRow(r), rowBytes);
  }
  Changed({dx, dy, w, h});
}

// The line is the rectangle of the segment widened by half the pen on each
// side and lengthened by half the pen at each end (square caps). A pixel is
// covered when its centre, the integer point (x, y), lies in that shape,
// edges half-open. The set depends on the geometry alone, so drawing the
// same line in the background colour erases it without a fringe.
void PixelCanvas::DrawLine(float x1, float y1, float x2, float y2, Rgb colour) {
  if (Null()) return;
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  const double half = penWidth_ / 2.0;
  double ux = static_cast<double>(x2) - x1, uy = static_cast<double>(y2) - y1;
  double len = std::hypot(ux, uy);
  if (len > 0) {
    ux /= len;
    uy /= len;
  } else {
    ux = 1;  // a point: a square of the pen's width
    uy = 0;
  }
  const double nx = -uy, ny = ux;
  const Point a{x1 - ux * half, y1 - uy * half};
  const Point b{x2 + ux * half, y2 + uy * half};
  const Point quad[4] = {{a.x + nx * half, a.y + ny * half},
                         {b.x + nx * half, b.y + ny * half},
                         {b.x - nx * half, b.y - ny * half},
                         {a.x - nx * half, a.y - ny * half}};

  double minY = quad[0].y, maxY = quad[0].y;
  for (const Point& p : quad) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const int rowFirst = ClampToInt(std::ceil(minY), 0, height_);
  const int rowEnd = ClampToInt(std::ceil(maxY), 0, height_);
  const std::uint32_t argb = colour.Argb();
  int changedX0 = width_, changedX1 = 0, changedY0 = height_, changedY1 = 0;
  for (int y = rowFirst; y < rowEnd; ++y) {
    double left = 0, right = 0;
    bool hit = false;
    for (int i = 0; i < 4; ++i) {
      const Point& p = quad[i];
      const Point& q = quad[(i + 1) % 4];
      if (p.y == q.y) continue;
      const double lo = std::min(p.y, q.y), hi = std::max(p.y, q.y);
      if (y < lo || y > hi) continue;
      const double x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
      if (!hit) {
        left = right = x;
        hit = true;
      } else {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    if (!hit) continue;
    const int spanX0 = ClampToInt(std::ceil(left), 0, width_);
    const int spanX1 = ClampToInt(std::ceil(right), 0, width_);
    if (spanX0 >= spanX1) continue;
    FillSpan(y, spanX0, spanX1, argb);
    changedX0 = std::min(changedX0, spanX0);
    changedX1 = std::max(changedX1, spanX1);
    changedY0 = std::min(changedY0, y);
    changedY1 = std::max(changedY1, y + 1);
  }
  if (changedX0 < changedX1)
    Changed({changedX0, changedY0, changedX1 - changedX0, changedY1 - changedY0});
}

// The pen is centred on the rectangle's edges: the outline is the band of
// pixels within half a pen of them, the pen's width thick, corners full.
void PixelCanvas::DrawRectOutline(int x1, int y1, int x2, int y2, Rgb colour) {
  if (Null()) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int outer = penWidth_ / 2;        // ceil(x - w/2) = x - floor(w/2)
  const int inner = (penWidth_ + 1) / 2;  // ceil(x + w/2) = x + ceil(w/2)
  const long long ox0 = static_cast<long long>(x1) - outer;
  const long long ox1 = static_cast<long long>(x2) + inner;  // exclusive
  const long long oy0 = static_cast<long long>(y1) - outer;
  const long long oy1 = static_cast<long long>(y2) + inner;
  const long long ix0 = static_cast<long long>(x1) + inner;
  const long long ix1 = static_cast<long long>(x2) - outer;  // exclusive
  const long long iy0 = static_cast<long long>(y1) + inner;
  const long long iy1 = static_cast<long long>(y2) - outer;
  auto clampX = [&](long long v) { return static_cast<int>(std::clamp<long long>(v, 0, width_)); };
  auto clampY = [&](long long v) { return static_cast<int>(std::clamp<long long>(v, 0, height_)); };
  const std::uint32_t argb = colour.Argb();
  const bool hole = ix0 < ix1 && iy0 < iy1;
  for (int y = clampY(oy0); y < clampY(oy1); ++y) {
    if (hole && y >= iy0 && y < iy1) {
      FillSpan(y, clampX(ox0), clampX(ix0), argb);
      FillSpan(y, clampX(ix1), clampX(ox1), argb);
    } else {
      FillSpan(y, clampX(ox0), clampX(ox1), argb);
    }
  }
  Rect area{clampX(ox0), clampY(oy0), clampX(ox1) - clampX(ox0), clampY(oy1) - clampY(oy0)};
  if (!area.Empty()) Changed(area);
}

}  // namespace tindora
