#pragma once
// A canvas drawn again at a screen's resolution: every drawing on the
// canvas is repeated, scaled, from pictures made for that resolution, so the
// reel window stays sharp on a large screen.
//
// The scale is whole device rows per cell of `cellHeight` canvas rows (the
// 32-row slices the reels move by), so a slice and every move of one lands on
// whole device pixels. The canvas is kept as cells, one per slice of each
// column the copies have drawn, each naming its picture and where in it the
// cell lies, with the lines and outlines drawn over it: a reel step moves
// cells and names a new picture slice, and no pixel is copied until the
// window is shown. Pixels the cells cannot name (a copy that is not a whole
// slice, a picture the front end has not made) are kept as pixels.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/pixel_canvas.h"

namespace tindora {

class ScaledCanvas : public CanvasMirror {
 public:
  // A picture by asset key made for a device size; null when there is none.
  using Pictures = std::function<std::shared_ptr<const PixelCanvas>(const std::string& key,
                                                                    int width, int height)>;

  // Repeats the drawing of `canvas` from now on; its pixels now, enlarged
  // pixel by pixel, are the start (shared with the canvas, not copied).
  ScaledCanvas(const PixelCanvas& canvas, int cellHeight, int deviceCellHeight, Pictures pictures);
  ~ScaledCanvas() override;

  double Scale() const { return double(deviceCell_) / cell_; }
  // The device pixel where a canvas coordinate falls (rounded to nearest).
  int ToDevice(int canvasCoordinate) const;
  int Width() const { return ToDevice(width_); }
  int Height() const { return ToDevice(height_); }

  // Writes the device pixels of `area` (device coordinates, clipped to the
  // canvas) to `out`, whose first pixel stands for `area`'s top left and
  // whose rows are `stride` pixels apart.
  void Paint(Rect area, std::uint32_t* out, std::ptrdiff_t stride) const;
  PixelCanvas Snapshot() const;

  // How many cells keep pixels of their own (for tests).
  int CellsWithPixels() const;

  // CanvasMirror
  void Copied(const PixelCanvas& source, bool withinItself, Rect from, int dx, int dy) override;
  void LineDrawn(float x1, float y1, float x2, float y2, int penWidth, Rgb colour) override;
  void OutlineDrawn(int x1, int y1, int x2, int y2, int penWidth, Rgb colour) override;
  void PixelSet(int x, int y, Rgb colour) override;
  void Filled(Rgb colour) override;

 private:
  struct Overlay;
  struct Cell;
  struct Span;

  Rect DeviceRect(Rect canvasRect) const;
  int Rows() const;
  Rect CellRect(const Span& span, int row) const;
  // Splits the columns so that one begins at canvas x.
  void SplitAt(int x);
  void PaintCell(const Cell& cell, Rect cellRect, Rect part, std::uint32_t* out,
                 std::ptrdiff_t stride) const;
  void Settle(Cell& cell, Rect cellRect) const;
  // The canvas pixel a device pixel shows when the canvas is enlarged.
  int Back(int device) const;
  // The cell keeps pixels of its own, not shared with another cell.
  void OwnPixels(Cell& cell, Rect cellRect);
  void AddOverlay(const Overlay& overlay, Rect bounds);
  // Device pixels written into whatever cells they cover.
  void Write(Rect area, const std::uint32_t* pixels, std::ptrdiff_t stride);
  bool OnCellRows(int y, int h) const;

  int width_, height_;  // canvas pixels
  int cell_, deviceCell_;
  Pictures pictures_;
  std::vector<Span> spans_;
};

}  // namespace tindora
