/*
 * Draws and erases the nine winning pay lines over the reel window. Each line's track of points is
 * turned into segments once, on first use, then traced with a 7-pixel pen in the palette's colour,
 * with dash markers added under the accessible palette. Erasing traces the same segments in the
 * background colour. The shown flag lets EraseWinLines and RedrawWinLines touch only the lines on
 * screen.
 */
#include "display/win_lines.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "platform/pixel_canvas.h"

namespace tindora {

namespace {

using Point = std::pair<float, float>;

// The drawn track of each line, in reel-window pixels, left to right.
const std::initializer_list<Point> kTracks[10] = {
    {},
    {{32, 191}, {695, 191}},
    {{32, 34}, {695, 34}},
    {{32, 355}, {695, 355}},
    {{32, 0}, {363, 334}, {695, 0}},
    {{32, 383}, {363, 49}, {695, 383}},
    {{32, 85}, {215, 85}, {363, 159}, {512, 159}, {695, 159}},
    {{32, 297}, {215, 297}, {363, 223}, {512, 223}, {695, 223}},
    {{32, 225}, {111, 225}, {166, 287}, {561, 287}, {616, 287}, {695, 287}},
    {{32, 159}, {111, 159}, {166, 97}, {561, 97}, {616, 97}, {695, 97}},
};

}  // namespace

Rgb LineColour(int line) {
  switch (line) {
    case 1:
    case 2:
    case 3:
      return {251, 64, 183};
    case 4:
    case 5:
      return {62, 210, 7};
    case 6:
    case 7:
      return {0, 247, 204};
    case 8:
    case 9:
      return {247, 246, 89};
    case 10:
      return {252, 66, 184};
    case 11:
      return {253, 77, 53};
    case 12:
      return {56, 238, 0};
    case 13:
      return {118, 77, 251};
    case 14:
      return {147, 4, 178};
    case 15:
      return {48, 104, 10};
    case 16:
      return {255, 5, 164};
    case 17:
      return {7, 133, 141};
    case 18:
      return {0, 250, 206};
    case 19:
      return {241, 76, 52};
    case 20:
      return {44, 29, 255};
    default:
      return {0, 0, 0};
  }
}

WinLines::WinLines(PixelCanvas& target, const Rgb& background)
    : target_(target), background_(background) {}

void WinLines::InitLineShapes() {
  if (filled_) return;
  for (int line = 1; line <= 9; ++line) {
    const Point* p = kTracks[line].begin();
    const int segments = static_cast<int>(kTracks[line].size()) - 1;
    for (int s = 1; s <= segments; ++s) {
      LineSegment& seg = lineShapes[line].segments[s];
      seg = {p[s - 1].first, p[s - 1].second, p[s].first, p[s].second, s == segments};
    }
  }
  filled_ = true;
}

// Walks at most the nine used slots and stops after the segment flagged last.
void WinLines::Trace(int line, Rgb colour) {
  InitLineShapes();
  target_.SetPenWidth(kPenWidth);
  for (int s = 1; s <= 9; ++s) {
    const LineSegment& seg = lineShapes[line].segments[s];
    target_.DrawLine(seg.x1, seg.y1, seg.x2, seg.y2, colour);
    if (seg.isLast) break;
  }
}

void WinLines::DrawMarkers(int line) {
  InitLineShapes();
  // One period holds `line` dashes with a space between each, plus the group gap, so the number of
  // dashes in a group tells which line it is.
  const float period =
      static_cast<float>(line * (kMarkerDash + kMarkerSpace) - kMarkerSpace + kMarkerGroupGap);
  const Rgb colour = MarkerColour(line);
  target_.SetPenWidth(kMarkerPenWidth);
  // Dashes are laid along the whole track, a segment's share of each drawn
  // on it, so a group runs on round a bend.
  float start = 0;  // the track's length before this segment
  for (int s = 1; s <= 9; ++s) {
    const LineSegment& seg = lineShapes[line].segments[s];
    const float dx = seg.x2 - seg.x1, dy = seg.y2 - seg.y1;
    const float length = std::hypot(dx, dy);
    // The first group that can reach into this segment starts at the largest multiple of the
    // period not after `start`. With start 700 and a period of 300, it starts at 600.
    const float firstGroup = std::floor(start / period) * period;
    for (float group = firstGroup; group < start + length; group += period) {
      for (int d = 0; d < line; ++d) {
        // Each dash starts half a gap into its group, then one dash plus one space further for
        // each dash before it.
        const float from = group + kMarkerGroupGap / 2.0F + d * (kMarkerDash + kMarkerSpace);
        // a and b clip the dash to this segment, measured from its first point, so a dash that
        // crosses a bend is drawn as two pieces, one on each segment.
        const float a = std::max(from, start) - start;
        const float b = std::min(from + kMarkerDash, start + length) - start;
        // Skips dashes clipped away entirely and zero-length segments, whose length would divide
        // below.
        if (b <= a || length <= 0) continue;
        target_.DrawLine(seg.x1 + dx * a / length, seg.y1 + dy * a / length,
                         seg.x1 + dx * b / length, seg.y1 + dy * b / length, colour);
      }
    }
    // Carries the track length on, so the next segment's groups continue the same pattern.
    start += length;
    if (seg.isLast) break;
  }
}

void WinLines::DrawWinLine(int line) {
  Trace(line, PaletteColour(palette_, line));
  if (palette_ == LinePalette::Accessible) DrawMarkers(line);
  // The flag marks the line for RedrawWinLines and EraseWinLines.
  lineShapes[line].shown = true;
}

void WinLines::EraseWinLine(int line) {
  Trace(line, background_);
  lineShapes[line].shown = false;
}

void WinLines::EraseWinLines() {
  for (int line = 1; line <= 9; ++line)
    if (lineShapes[line].shown) EraseWinLine(line);
}

// Draws every line still flagged in its current palette colour, as after the reel window was
// repainted; the flags stay set.
void WinLines::RedrawWinLines() {
  for (int line = 1; line <= 9; ++line)
    if (lineShapes[line].shown) DrawWinLine(line);
}

}  // namespace tindora
