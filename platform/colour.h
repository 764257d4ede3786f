/*
 * Value types for a colour and a rectangle, with equality so setters can skip unchanged values.
 */
#pragma once
#include <cstdint>

namespace tindora {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  // Alpha is always opaque: {255, 255, 0} gives 0xffffff00, and FromArgb drops the alpha byte
  // again.
  constexpr std::uint32_t Argb() const { return 0xff000000u | (r << 16) | (g << 8) | b; }
  static constexpr Rgb FromArgb(std::uint32_t p) {
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p)};
  }
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  // Half-open: a rect 29 wide at x 359 holds x 359 through 387.
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
  friend constexpr bool operator==(Rect, Rect) = default;
};

}  // namespace tindora
