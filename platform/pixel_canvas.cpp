/*
 * Draws into a width by height grid of ARGB words held in a shared vector. Copies of a canvas
 * share one vector until one of them writes, and then Bits gives the writer a private copy. A
 * drawing method clips to the canvas and writes through Bits or FillSpan. It then calls Drawn,
 * repeats the operation on mirror_ when one is attached and reports the changed rectangle through
 * Changed, in that order. LineSpans, OutlineOf and FillBand compute pixel sets from geometry, a
 * clip rectangle and a span callback alone, with no canvas of their own.
 */
#include "platform/pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tindora {

namespace {

// Clamps a coordinate into [lo, hi] before it becomes an int, so far-off
// geometry never overflows.
int ClampToInt(double v, int lo, int hi) {
  // -infinity also goes to lo and +infinity to hi.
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
  // A zero in either dimension makes both zero, so a canvas is either a real grid or has no pixels
  // at all; a negative size counts as zero.
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  pixels_ = std::make_shared<std::vector<std::uint32_t>>(
      static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill.Argb());
}

// The copy shares the pixel vector, to be separated in Bits on the first write; mirror_ is not
// copied.
PixelCanvas::PixelCanvas(const PixelCanvas& other)
    : onChanged(other.onChanged),
      width_(other.width_),
      height_(other.height_),
      penWidth_(other.penWidth_),
      pixels_(other.pixels_),
      origin_(other.origin_) {}

PixelCanvas& PixelCanvas::operator=(const PixelCanvas& other) {
  if (this == &other) return *this;
  onChanged = other.onChanged;
  width_ = other.width_;
  height_ = other.height_;
  penWidth_ = other.penWidth_;
  pixels_ = other.pixels_;
  origin_ = other.origin_;
  mirror_.reset();  // it repeated the drawing of pixels that are gone
  return *this;
}

PixelCanvas::~PixelCanvas() = default;

// Every write goes through here. When another canvas shares the vector (use_count above 1), this
// one copies it first, so the others keep their pixels.
std::uint32_t* PixelCanvas::Bits() {
  if (!pixels_) return nullptr;
  if (pixels_.use_count() > 1) pixels_ = std::make_shared<std::vector<std::uint32_t>>(*pixels_);
  return pixels_->data();
}

bool operator==(const PixelCanvas& a, const PixelCanvas& b) {
  if (a.width_ != b.width_ || a.height_ != b.height_) return false;
  // The same vector means equal pixels. When a is Null and the sizes match, the pixels are not
  // compared.
  if (a.pixels_ == b.pixels_ || a.Null()) return true;
  return *a.pixels_ == *b.pixels_;
}

Rgb PixelCanvas::Pixel(int x, int y) const {
  // A point outside the canvas gives a default Rgb.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return Rgb::FromArgb((*pixels_)[static_cast<std::size_t>(y) * width_ + x]);
}

void PixelCanvas::SetPixel(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // The grid is row-major. The index is computed in size_t, so a large canvas cannot overflow int.
  Bits()[static_cast<std::size_t>(y) * width_ + x] = colour.Argb();
  Drawn();
  if (mirror_) mirror_->PixelSet(x, y, colour);
  Changed({x, y, 1, 1});
}

void PixelCanvas::Fill(Rgb colour) {
  if (Null()) return;
  std::uint32_t* bits = Bits();
  std::fill(bits, bits + static_cast<std::size_t>(width_) * height_, colour.Argb());
  Drawn();
  if (mirror_) mirror_->Filled(colour);
  Changed({0, 0, width_, height_});
}

// Fills the half-open span [x0, x1) on row y after clipping. It leaves Drawn, mirror_ and Changed
// to the caller, which reports a whole shape once.
void PixelCanvas::FillSpan(int y, int x0, int x1, std::uint32_t argb) {
  if (y < 0 || y >= height_) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width_);
  if (x0 >= x1) return;
  std::uint32_t* row = Bits() + static_cast<std::size_t>(y) * width_;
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
  // The destination is clipped after the source, carrying from.x and from.y along, so the final
  // rectangle fits both canvases.
  clip(dx, w, from.x, width_);
  clip(dy, h, from.y, height_);
  if (w <= 0 || h <= 0) return;
  const bool within = &src == this;
  // Sharing needs equal sizes and the whole area; the vector is shared, and the next write to
  // either canvas copies it.
  if (!within && from.x == 0 && from.y == 0 && dx == 0 && dy == 0 && w == width_ && h == height_ &&
      src.width_ == width_ && src.height_ == height_) {
    // The whole picture onto a canvas of its size: the canvas becomes that
    // picture, sharing its pixels.
    pixels_ = src.pixels_;
    origin_ = src.origin_;
  } else {
    const std::size_t rowBytes = static_cast<std::size_t>(w) * sizeof(std::uint32_t);
    std::uint32_t* bits = Bits();
    // Within one canvas the source is taken from bits after Bits() has made the buffer private, so
    // both pointers address the same storage.
    const std::uint32_t* source = within ? bits : src.Bits();
    auto srcRow = [&](int r) {
      return source + static_cast<std::size_t>(from.y + r) * src.width_ + from.x;
    };
    auto dstRow = [&](int r) { return bits + static_cast<std::size_t>(dy + r) * width_ + dx; };
    // Within one canvas, walk the rows away from the overlap (a move); memmove
    // takes care of overlap inside a row.
    if (within && dy > from.y) {
      for (int r = h - 1; r >= 0; --r) std::memmove(dstRow(r), srcRow(r), rowBytes);
    } else {
      for (int r = 0; r < h; ++r) std::memmove(dstRow(r), srcRow(r), rowBytes);
    }
    Drawn();
  }
  if (mirror_) mirror_->Copied(src, within, {from.x, from.y, w, h}, dx, dy);
  Changed({dx, dy, w, h});
}

// The line is the rectangle of the segment widened by half the pen on each
// side and lengthened by half the pen at each end (square caps). The set
// depends on the geometry alone, so drawing the same line in the background
// colour erases it without a fringe.
void LineSpans(double x1, double y1, double x2, double y2, double width, Rect clip,
               const std::function<void(int row, int from, int to)>& span) {
  // Non-finite coordinates draw nothing, which also keeps NaN out of the arithmetic below.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  if (clip.Empty()) return;
  const double half = width / 2.0;
  double ux = x2 - x1, uy = y2 - y1;
  double len = std::hypot(ux, uy);
  if (len > 0) {
    ux /= len;
    uy /= len;
  } else {
    ux = 1;  // a point: a square of the pen's width
    uy = 0;
  }
  // n is u turned a quarter. For (0,5) to (10,5) with a pen of 2, u is (1,0) and n is (0,1), and
  // the corners are (-1,6), (11,6), (11,4) and (-1,4).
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
  const int clipRight = clip.x + clip.w, clipBottom = clip.y + clip.h;
  // Rows run from ceil(minY) up to but not including ceil(maxY), clamped to the clip; the
  // example's minY 4 and maxY 6 give rows 4 and 5, as thick as the pen.
  const int rowFirst = ClampToInt(std::ceil(minY), clip.y, clipBottom);
  const int rowEnd = ClampToInt(std::ceil(maxY), clip.y, clipBottom);
  for (int y = rowFirst; y < rowEnd; ++y) {
    double left = 0, right = 0;
    bool hit = false;
    // The leftmost and rightmost crossings of row y with the quad's edges bound its span. A
    // horizontal edge has no single crossing and is skipped; a corner met by two edges only
    // repeats a value that min and max absorb.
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
    // The columns from ceil(left) up to ceil(right) hold exactly the pixels x with left <= x <
    // right. The example's left -1 and right 11 give 12 columns, the length plus the pen, before
    // clamping.
    const int spanX0 = ClampToInt(std::ceil(left), clip.x, clipRight);
    const int spanX1 = ClampToInt(std::ceil(right), clip.x, clipRight);
    if (spanX0 < spanX1) span(y, spanX0, spanX1);
  }
}

void PixelCanvas::DrawLine(float x1, float y1, float x2, float y2, Rgb colour) {
  if (Null()) return;
  const std::uint32_t argb = colour.Argb();
  // Starts as an empty box, its minimum above its maximum, that each span widens. If no span is
  // drawn it stays empty, and the method returns before Drawn.
  int changedX0 = width_, changedX1 = 0, changedY0 = height_, changedY1 = 0;
  LineSpans(x1, y1, x2, y2, penWidth_, {0, 0, width_, height_}, [&](int y, int spanX0, int spanX1) {
    FillSpan(y, spanX0, spanX1, argb);
    changedX0 = std::min(changedX0, spanX0);
    changedX1 = std::max(changedX1, spanX1);
    changedY0 = std::min(changedY0, y);
    changedY1 = std::max(changedY1, y + 1);
  });
  if (changedX0 >= changedX1) return;
  Drawn();
  if (mirror_) mirror_->LineDrawn(x1, y1, x2, y2, penWidth_, colour);
  Changed({changedX0, changedY0, changedX1 - changedX0, changedY1 - changedY0});
}

OutlineBand OutlineOf(int x1, int y1, int x2, int y2, int penWidth) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int outer = penWidth / 2;        // ceil(x - w/2) = x - floor(w/2)
  const int inner = (penWidth + 1) / 2;  // ceil(x + w/2) = x + ceil(w/2)
  // Far-off geometry must not overflow.
  auto at = [](long long v) {
    // Clamping to plus or minus 2^30 leaves room to add and subtract widths and edges later
    // without overflowing int.
    return static_cast<int>(std::clamp<long long>(v, -(1LL << 30), 1LL << 30));
  };
  auto span = [&](int lo, int hi, int grow, int shrink) {
    return std::pair{at(static_cast<long long>(lo) - grow),
                     at(static_cast<long long>(hi) + shrink)};
  };
  // For corners (10,10) and (20,20) with a pen of 3, outer is 1 and inner is 2. The outer box then
  // runs from 9 to 22 and the hole from 12 to 19, a band 3 pixels thick on each side.
  const auto [ox0, ox1] = span(x1, x2, outer, inner);
  const auto [oy0, oy1] = span(y1, y2, outer, inner);
  const auto [ix0, ix1] = span(x1, x2, -inner, -outer);
  const auto [iy0, iy1] = span(y1, y2, -inner, -outer);
  OutlineBand band{{ox0, oy0, ox1 - ox0, oy1 - oy0}, {}};
  // When the pen covers the whole rectangle the hole is empty, and the band is filled solid.
  if (ix0 < ix1 && iy0 < iy1) band.inner = {ix0, iy0, ix1 - ix0, iy1 - iy0};
  return band;
}

void FillBand(const OutlineBand& band, Rect clip,
              const std::function<void(int row, int from, int to)>& span) {
  const int cx1 = clip.x + clip.w, cy1 = clip.y + clip.h;
  auto clampX = [&](int v) { return std::clamp(v, clip.x, cx1); };
  auto clampY = [&](int v) { return std::clamp(v, clip.y, cy1); };
  const Rect& o = band.outer;
  const Rect& i = band.inner;
  // Rows through the hole get two spans, one either side of it, and other rows get one full span.
  // Both ends of each span are clamped to the clip, and an empty result is dropped.
  for (int y = clampY(o.y); y < clampY(o.y + o.h); ++y) {
    if (!i.Empty() && y >= i.y && y < i.y + i.h) {
      if (clampX(o.x) < clampX(i.x)) span(y, clampX(o.x), clampX(i.x));
      if (clampX(i.x + i.w) < clampX(o.x + o.w)) span(y, clampX(i.x + i.w), clampX(o.x + o.w));
    } else if (clampX(o.x) < clampX(o.x + o.w)) {
      span(y, clampX(o.x), clampX(o.x + o.w));
    }
  }
}

// The pen is centred on the rectangle's edges: the outline is the band of
// pixels within half a pen of them, the pen's width thick, corners full.
void PixelCanvas::DrawRectOutline(int x1, int y1, int x2, int y2, Rgb colour) {
  if (Null()) return;
  const OutlineBand band = OutlineOf(x1, y1, x2, y2, penWidth_);
  const std::uint32_t argb = colour.Argb();
  FillBand(band, {0, 0, width_, height_},
           [&](int row, int from, int to) { FillSpan(row, from, to, argb); });
  // The changed area is the outer box clipped to the canvas. An outline wholly off the canvas
  // returns before Drawn.
  const int l = std::clamp(band.outer.x, 0, width_), t = std::clamp(band.outer.y, 0, height_);
  const int r = std::clamp(band.outer.x + band.outer.w, 0, width_);
  const int b = std::clamp(band.outer.y + band.outer.h, 0, height_);
  Rect area{l, t, r - l, b - t};
  if (area.Empty()) return;
  Drawn();
  if (mirror_) mirror_->OutlineDrawn(x1, y1, x2, y2, penWidth_, colour);
  Changed(area);
}

}  // namespace tindora
