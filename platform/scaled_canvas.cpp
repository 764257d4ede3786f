/*
 * Repeats a pixel canvas's drawings at a device resolution, receiving the calls a canvas mirror
 * hears. The canvas is cut into column spans, and each span into rows of cell_ canvas rows, each
 * deviceCell_ device rows tall. A cell has a base (one colour, a picture fetched at device size,
 * pixels of its own, or the starting canvas enlarged) and lines and bands kept as geometry over
 * it. A scroll by whole cells moves cell records rather than pixels; other copies, and cells with
 * too many drawings, turn into pixels. Paint puts base and drawings together into device pixels
 * only when asked.
 */
#include "platform/scaled_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tindora {

namespace {

// More drawings than this over one cell and it keeps them as pixels.
constexpr std::size_t kMaxOverlays = 24;

// Rounds towards minus infinity for a positive b: FloorDiv(-3, 2) is -2, where plain division
// gives -1.
long long FloorDiv(long long a, long long b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Edges are half-open, so rectangles that only touch give the empty Rect.
Rect Intersect(Rect a, Rect b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x0 >= x1 || y0 >= y1) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// A line or a band drawn over a cell, in device coordinates as drawn; `dy`
// device rows down since, as the cell moved.
struct ScaledCanvas::Overlay {
  // Chooses whether the line fields or the band is drawn.
  bool line = true;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 0;  // line
  OutlineBand band;                                  // band
  std::uint32_t argb = 0;
  int dy = 0;

  // Shifts the clip up by dy to the rows the drawing was made on and moves each run back down:
  // with dy 40, clip row 100 asks for drawn row 60 and paints it at 100.
  void Spans(Rect clip, const std::function<void(int y, int x0, int x1)>& span) const {
    const Rect source{clip.x, clip.y - dy, clip.w, clip.h};
    auto moved = [&](int row, int from, int to) { span(row + dy, from, to); };
    if (line)
      LineSpans(x1, y1, x2, y2, width, source, moved);
    else
      FillBand(band, source, moved);
  }
};

struct ScaledCanvas::Cell {
  enum class Base { Solid, Picture, Pixels, Enlarged };
  Base base = Base::Solid;
  // Read only by a Solid cell; opaque black until set.
  std::uint32_t colour = 0xff000000u;
  // Picture: where the cell's top left lies in it. Pixels: the cell's own.
  // Enlarged: the canvas as it was at the start, and the device pixels the
  // cell moved since.
  std::shared_ptr<const PixelCanvas> picture;
  int px = 0, py = 0;
  // Painted in order over the base, the later one on top.
  std::vector<Overlay> overlays;
};

// The canvas columns [x0, x1), one cell per row of `cell_` canvas rows.
struct ScaledCanvas::Span {
  int x0 = 0, x1 = 0;
  std::vector<Cell> cells;
};

// Each row's cell starts Enlarged from one shared copy of the canvas and settles to one colour
// where it shows a single colour; a null canvas leaves every cell Solid black.
ScaledCanvas::ScaledCanvas(const PixelCanvas& canvas, int cellHeight, int deviceCellHeight,
                           Pictures pictures)
    : width_(canvas.Width()),
      height_(canvas.Height()),
      cell_(std::max(cellHeight, 1)),
      deviceCell_(std::max(deviceCellHeight, 1)),
      pictures_(std::move(pictures)) {
  Span all{0, width_, std::vector<Cell>(static_cast<std::size_t>(Rows()))};
  spans_.push_back(std::move(all));
  if (canvas.Null()) return;
  const auto start = std::make_shared<const PixelCanvas>(canvas);
  for (int r = 0; r < Rows(); ++r) {
    Cell& cell = spans_[0].cells[static_cast<std::size_t>(r)];
    cell.base = Cell::Base::Enlarged;
    cell.picture = start;
    Settle(cell, CellRect(spans_[0], r));
  }
}

// The canvas pixel under a device pixel's centre, floor((d + 0.5) * cell_ / deviceCell_): with
// cell_ 10 and deviceCell_ 25, device 12 gives canvas 5.
int ScaledCanvas::Back(int device) const {
  return int(FloorDiv(2LL * device * cell_ + cell_, 2LL * deviceCell_));
}

ScaledCanvas::~ScaledCanvas() = default;

// Rounds v * deviceCell_ / cell_ to the nearest whole number, halves up: v 3 with cell_ 10 and
// deviceCell_ 25 is 7.5, giving 8.
int ScaledCanvas::ToDevice(int v) const {
  return int(FloorDiv(2LL * v * deviceCell_ + cell_, 2LL * cell_));
}

// The last row may be short: a height of 95 with cell_ 10 gives 10 rows, the last of 5.
int ScaledCanvas::Rows() const {
  return (height_ + cell_ - 1) / cell_;
}

// Sizes come from the difference of mapped edges, so rectangles that share a canvas edge share a
// device edge, leaving no gap or overlap.
Rect ScaledCanvas::DeviceRect(Rect r) const {
  const int x0 = ToDevice(r.x), y0 = ToDevice(r.y);
  return {x0, y0, ToDevice(r.x + r.w) - x0, ToDevice(r.y + r.h) - y0};
}

Rect ScaledCanvas::CellRect(const Span& span, int row) const {
  const int y0 = row * cell_, y1 = std::min(height_, y0 + cell_);
  return DeviceRect({span.x0, y0, span.x1 - span.x0, y1 - y0});
}

// True when rows [y, y + h) start on a cell boundary and end on one or at the canvas's bottom;
// height 95 with cell_ 10 makes y 90, h 5 true.
bool ScaledCanvas::OnCellRows(int y, int h) const {
  return y % cell_ == 0 && ((y + h) % cell_ == 0 || y + h == height_);
}

// Splits the span holding canvas column x into two; an x on a span edge or outside every span
// changes nothing.
void ScaledCanvas::SplitAt(int x) {
  for (std::size_t i = 0; i < spans_.size(); ++i) {
    Span& span = spans_[i];
    if (x <= span.x0 || x >= span.x1) continue;
    Span right{x, span.x1, span.cells};
    // Device columns of the left half; a Picture cell on the right starts that much further into
    // its picture.
    const int cut = ToDevice(x) - ToDevice(span.x0);
    for (int r = 0; r < Rows(); ++r) {
      Cell& left = span.cells[static_cast<std::size_t>(r)];
      Cell& other = right.cells[static_cast<std::size_t>(r)];
      if (left.base == Cell::Base::Picture) {
        other.px += cut;
      } else if (left.base == Cell::Base::Pixels) {
        // Each half keeps its own part of the pixels.
        const PixelCanvas& whole = *left.picture;
        auto part = [&](int from, int w) {
          auto p = std::make_shared<PixelCanvas>(w, whole.Height());
          p->CopyFrom(whole, {from, 0, w, whole.Height()}, 0, 0);
          return p;
        };
        other.picture = part(cut, whole.Width() - cut);
        left.picture = part(0, cut);
      }
      // Either half may now show one colour, so both are settled.
      Settle(left, CellRect(Span{span.x0, x, {}}, r));
      Settle(other, CellRect(right, r));
    }
    span.x1 = x;
    spans_.insert(spans_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(right));
    return;
  }
}

// out points at part's top left, part lying inside cellRect. Enlarged and overlay positions use
// absolute device coordinates, so they stay right after a split.
void ScaledCanvas::PaintCell(const Cell& cell, Rect cellRect, Rect part, std::uint32_t* out,
                             std::ptrdiff_t stride) const {
  const std::size_t rowBytes = static_cast<std::size_t>(part.w) * 4;
  std::vector<int> columns;
  // The column map is the same for every row, so it is worked out once.
  if (cell.base == Cell::Base::Enlarged) {
    columns.resize(static_cast<std::size_t>(part.w));
    for (int x = 0; x < part.w; ++x)
      columns[static_cast<std::size_t>(x)] = std::clamp(Back(part.x + x - cell.px), 0, width_ - 1);
  }
  for (int y = 0; y < part.h; ++y) {
    std::uint32_t* row = out + y * stride;
    if (cell.base == Cell::Base::Solid) {
      std::fill(row, row + part.w, cell.colour);
      continue;
    }
    if (cell.base == Cell::Base::Enlarged) {
      const PixelCanvas& start = *cell.picture;
      const int sy = std::clamp(Back(part.y + y - cell.py), 0, height_ - 1);
      const std::uint32_t* from = start.Bits() + static_cast<std::size_t>(sy) * width_;
      for (int x = 0; x < part.w; ++x) row[x] = from[columns[static_cast<std::size_t>(x)]];
      continue;
    }
    const PixelCanvas& pic = *cell.picture;
    const int sx = cell.px + part.x - cellRect.x, sy = cell.py + part.y - cellRect.y + y;
    if (sy >= 0 && sy < pic.Height() && sx >= 0 && sx + part.w <= pic.Width()) {
      std::memcpy(row, pic.Bits() + static_cast<std::size_t>(sy) * pic.Width() + sx, rowBytes);
    } else {
      for (int x = 0; x < part.w; ++x) {
        const Rgb c = pic.Pixel(sx + x, sy);  // black beyond the picture
        row[x] = c.Argb();
      }
    }
  }
  for (const Overlay& o : cell.overlays) {
    o.Spans(part, [&](int y, int x0, int x1) {
      // Offset by -part.x so the runs' device columns index the row directly.
      std::uint32_t* row = out + (y - part.y) * stride - part.x;
      std::fill(row + x0, row + x1, o.argb);
    });
  }
}

// out is the top left of area, not of its clipped part; pixels of area beyond the device are left
// as they are.
void ScaledCanvas::Paint(Rect area, std::uint32_t* out, std::ptrdiff_t stride) const {
  const Rect clipped = Intersect(area, {0, 0, Width(), Height()});
  if (clipped.Empty()) return;
  for (const Span& span : spans_) {
    for (int r = 0; r < Rows(); ++r) {
      const Rect cellRect = CellRect(span, r);
      const Rect part = Intersect(cellRect, clipped);
      if (part.Empty()) continue;
      PaintCell(span.cells[static_cast<std::size_t>(r)], cellRect, part,
                out + (part.y - area.y) * stride + (part.x - area.x), stride);
    }
  }
}

PixelCanvas ScaledCanvas::Snapshot() const {
  PixelCanvas shot(Width(), Height());
  if (!shot.Null()) Paint({0, 0, Width(), Height()}, shot.Bits(), Width());
  return shot;
}

// Cells that are read pixel by pixel: their own pixels or the enlarged start.
int ScaledCanvas::CellsWithPixels() const {
  int n = 0;
  for (const Span& span : spans_)
    for (const Cell& cell : span.cells)
      n += cell.base == Cell::Base::Pixels || cell.base == Cell::Base::Enlarged;
  return n;
}

// A cell whose pixels are all one colour becomes that colour.
void ScaledCanvas::Settle(Cell& cell, Rect cellRect) const {
  // Only a Pixels or Enlarged cell with no drawings over it is checked; a Picture cell keeps its
  // picture.
  if (!cell.overlays.empty() || !cell.picture || cell.picture->Null()) return;
  const PixelCanvas& p = *cell.picture;
  std::uint32_t first = 0;
  bool one = true;
  auto same = [&](const std::uint32_t* from, const std::uint32_t* to) {
    if (from == to) return;
    if (!one) return;
    first = first ? first : *from;
    one = std::all_of(from, to, [&](std::uint32_t c) { return c == first; });
  };
  if (cell.base == Cell::Base::Pixels) {
    same(p.Bits(), p.Bits() + static_cast<std::size_t>(p.Width()) * p.Height());
  } else if (cell.base == Cell::Base::Enlarged) {
    // The canvas pixels the cell shows.
    const int x0 = std::clamp(Back(cellRect.x - cell.px), 0, width_ - 1);
    // Enlarged: only the canvas pixels that the cell's device rectangle maps back to, ends
    // included.
    const int x1 = std::clamp(Back(cellRect.x + cellRect.w - 1 - cell.px), 0, width_ - 1);
    const int y0 = std::clamp(Back(cellRect.y - cell.py), 0, height_ - 1);
    const int y1 = std::clamp(Back(cellRect.y + cellRect.h - 1 - cell.py), 0, height_ - 1);
    for (int y = y0; y <= y1 && one; ++y) {
      const std::uint32_t* row = p.Bits() + static_cast<std::size_t>(y) * p.Width();
      same(row + x0, row + x1 + 1);
    }
  } else {
    return;
  }
  // The picture is let go, and the cell paints as a plain fill from now on.
  if (one) cell = Cell{Cell::Base::Solid, first, nullptr, 0, 0, {}};
}

// Bakes the base and drawings into a canvas the cell's device size. Early return only when it is
// already sole owner without drawings: a scroll copies cells, so two cells can hold one canvas and
// a write would change both.
void ScaledCanvas::OwnPixels(Cell& cell, Rect cellRect) {
  if (cell.base == Cell::Base::Pixels && cell.overlays.empty() && cell.picture.use_count() == 1)
    return;
  auto own = std::make_shared<PixelCanvas>(cellRect.w, cellRect.h);
  if (!own->Null()) PaintCell(cell, cellRect, cellRect, own->Bits(), cellRect.w);
  cell.base = Cell::Base::Pixels;
  cell.picture = std::move(own);
  cell.px = cell.py = 0;
  cell.overlays.clear();
}

// Each cell the area touches gets pixels of its own first, then takes its part row by row; stride
// counts pixels, not bytes.
void ScaledCanvas::Write(Rect area, const std::uint32_t* pixels, std::ptrdiff_t stride) {
  for (Span& span : spans_) {
    for (int r = 0; r < Rows(); ++r) {
      const Rect cellRect = CellRect(span, r);
      const Rect part = Intersect(cellRect, area);
      if (part.Empty()) continue;
      Cell& cell = span.cells[static_cast<std::size_t>(r)];
      OwnPixels(cell, cellRect);
      auto own = std::const_pointer_cast<PixelCanvas>(cell.picture);
      std::uint32_t* bits = own->Bits();
      for (int y = 0; y < part.h; ++y) {
        const std::uint32_t* from = pixels + (part.y - area.y + y) * stride + (part.x - area.x);
        std::memcpy(bits + static_cast<std::size_t>(part.y - cellRect.y + y) * cellRect.w +
                        (part.x - cellRect.x),
                    from, static_cast<std::size_t>(part.w) * 4);
      }
    }
  }
}

void ScaledCanvas::Copied(const PixelCanvas& source, bool withinItself, Rect from, int dx, int dy) {
  const Rect to = DeviceRect({dx, dy, from.w, from.h});
  if (withinItself) {
    // Same columns, and whole cell rows at both ends.
    if (from.x == dx && OnCellRows(from.y, from.h) && OnCellRows(dy, from.h)) {
      // A column moved by whole cells (the reel scroll): its cells move.
      SplitAt(dx);
      SplitAt(dx + from.w);
      // With cell_ 10 and deviceCell_ 25, from.y 0, dy 20, h 60 gives first 0, target 2, count 6
      // and shift 50 device rows.
      const int first = from.y / cell_, target = dy / cell_;
      const int count = (from.h + cell_ - 1) / cell_;
      const int shift = (target - first) * deviceCell_;
      for (Span& span : spans_) {
        if (span.x0 < dx || span.x1 > dx + from.w) continue;
        // Read from a copy, so overlapping source and target rows take the old cells; source rows
        // outside the target keep theirs.
        const std::vector<Cell> before = span.cells;
        for (int i = 0; i < count; ++i) {
          Cell& cell = span.cells[static_cast<std::size_t>(target + i)];
          cell = before[static_cast<std::size_t>(first + i)];
          if (cell.base == Cell::Base::Enlarged) cell.py += shift;
          for (Overlay& o : cell.overlays) o.dy += shift;
        }
      }
      return;
    }
    // Anything else: the device pixels, read whole first.
    const Rect src = DeviceRect(from);
    // Rounding can make the two device rectangles differ by a pixel; only the common size moves.
    const Rect moved{to.x, to.y, std::min(src.w, to.w), std::min(src.h, to.h)};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(moved.w) * moved.h);
    Paint({src.x, src.y, moved.w, moved.h}, pixels.data(), moved.w);
    Write(moved, pixels.data(), moved.w);
    return;
  }
  std::shared_ptr<const PixelCanvas> picture;
  // Only an undrawn picture has an origin, so it can be fetched made for the device size.
  if (!source.Origin().empty() && pictures_)
    picture = pictures_(source.Origin(), ToDevice(source.Width()), ToDevice(source.Height()));
  const Rect src = DeviceRect(from);
  // Same device size and target rows on cell boundaries: the cells can point into the picture with
  // no pixels copied.
  if (picture && src.w == to.w && src.h == to.h && OnCellRows(dy, from.h)) {
    // Whole cells of a picture: they name it.
    SplitAt(dx);
    SplitAt(dx + from.w);
    for (Span& span : spans_) {
      if (span.x0 < dx || span.x1 > dx + from.w) continue;
      for (int r = dy / cell_; r * cell_ < dy + from.h; ++r) {
        const Rect cellRect = CellRect(span, r);
        Cell& cell = span.cells[static_cast<std::size_t>(r)];
        cell = Cell{Cell::Base::Picture,       0, picture, src.x + cellRect.x - to.x,
                    src.y + cellRect.y - to.y, {}};
      }
    }
    return;
  }
  // Pixels: from the picture made for this size, or the canvas's own
  // pixels enlarged.
  const Rect moved{to.x, to.y, std::min(src.w, to.w), std::min(src.h, to.h)};
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(moved.w) * moved.h);
  for (int y = 0; y < moved.h; ++y) {
    for (int x = 0; x < moved.w; ++x) {
      Rgb c;
      if (picture) {
        c = picture->Pixel(src.x + x, src.y + y);
      } else {
        // The canvas pixel under each device pixel's centre, as in Back, capped at the source
        // rectangle's last column and row.
        const int sx = int(FloorDiv(2LL * (src.x + x) * cell_ + cell_, 2LL * deviceCell_));
        const int sy = int(FloorDiv(2LL * (src.y + y) * cell_ + cell_, 2LL * deviceCell_));
        c = source.Pixel(std::min(sx, from.x + from.w - 1), std::min(sy, from.y + from.h - 1));
      }
      pixels[static_cast<std::size_t>(y) * moved.w + x] = c.Argb();
    }
  }
  Write(moved, pixels.data(), moved.w);
}

void ScaledCanvas::AddOverlay(const Overlay& overlay, Rect bounds) {
  for (Span& span : spans_) {
    for (int r = 0; r < Rows(); ++r) {
      const Rect cellRect = CellRect(span, r);
      if (Intersect(cellRect, bounds).Empty()) continue;
      Cell& cell = span.cells[static_cast<std::size_t>(r)];
      // A cell full of drawings is flattened to pixels and may settle back to one colour.
      if (cell.overlays.size() >= kMaxOverlays) {
        OwnPixels(cell, cellRect);
        Settle(cell, cellRect);  // lines drawn and erased again over a plain colour
      }
      // A cell with pixels and no drawings takes the drawing straight into its pixels; OwnPixels
      // first makes sure the canvas is not shared.
      if (cell.base == Cell::Base::Pixels && cell.overlays.empty()) {
        // Pixels of its own take the drawing at once.
        OwnPixels(cell, cellRect);
        std::uint32_t* bits = std::const_pointer_cast<PixelCanvas>(cell.picture)->Bits();
        overlay.Spans(cellRect, [&](int y, int x0, int x1) {
          std::uint32_t* row = bits + static_cast<std::size_t>(y - cellRect.y) * cellRect.w;
          std::fill(row + (x0 - cellRect.x), row + (x1 - cellRect.x), overlay.argb);
        });
      } else {
        cell.overlays.push_back(overlay);
      }
    }
  }
}

void ScaledCanvas::LineDrawn(float x1, float y1, float x2, float y2, int penWidth, Rgb colour) {
  // A canvas pixel's centre is its integer point; so is a device pixel's.
  const double s = Scale();
  // Maps pixel centre to pixel centre: with s 2.5, canvas x 4 becomes 4.5 * 2.5 - 0.5 = 10.75.
  auto at = [s](float v) { return (static_cast<double>(v) + 0.5) * s - 0.5; };
  Overlay o;
  o.x1 = at(x1);
  o.y1 = at(y1);
  o.x2 = at(x2);
  o.y2 = at(y2);
  o.width = penWidth * s;
  o.argb = colour.Argb();
  // Bounds reach a width and two pixels past the ends, covering the widened line's square caps. A
  // line wholly beyond the device is dropped, and the bounds are clamped to it.
  const double reach = o.width + 2;
  const double left = std::min(o.x1, o.x2) - reach, right = std::max(o.x1, o.x2) + reach;
  const double top = std::min(o.y1, o.y2) - reach, bottom = std::max(o.y1, o.y2) + reach;
  const Rect device{0, 0, Width(), Height()};
  if (!(left < device.w && right > 0 && top < device.h && bottom > 0)) return;
  const int l = int(std::max(0.0, std::floor(left))), t = int(std::max(0.0, std::floor(top)));
  const int r = int(std::min(double(device.w), std::ceil(right)));
  const int b = int(std::min(double(device.h), std::ceil(bottom)));
  AddOverlay(o, {l, t, r - l, b - t});
}

void ScaledCanvas::OutlineDrawn(int x1, int y1, int x2, int y2, int penWidth, Rgb colour) {
  // The band is worked out in canvas pixels before its rectangles are mapped, so it covers the
  // device pixels of exactly the canvas pixels the canvas drew.
  const OutlineBand band = OutlineOf(x1, y1, x2, y2, penWidth);
  Overlay o;
  o.line = false;
  o.band.outer = DeviceRect(band.outer);
  if (!band.inner.Empty()) o.band.inner = DeviceRect(band.inner);
  o.argb = colour.Argb();
  AddOverlay(o, o.band.outer);
}

void ScaledCanvas::PixelSet(int x, int y, Rgb colour) {
  Overlay o;
  o.line = false;
  // One canvas pixel becomes the block of device pixels it maps to.
  o.band.outer = DeviceRect({x, y, 1, 1});
  o.argb = colour.Argb();
  AddOverlay(o, o.band.outer);
}

// Every cell becomes one colour, dropping pictures and drawings; the spans stay as split.
void ScaledCanvas::Filled(Rgb colour) {
  for (Span& span : spans_)
    for (Cell& cell : span.cells) cell = Cell{Cell::Base::Solid, colour.Argb(), nullptr, 0, 0, {}};
}

}  // namespace tindora
