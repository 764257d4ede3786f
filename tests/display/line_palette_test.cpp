// The two sets of line colours, the accessible set's distances for players
// who see colours differently, and its markers drawn on a real reel window.
#include "display/line_palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "display/win_lines.h"
#include "platform/pixel_canvas.h"
#include "platform/preferences.h"

namespace tindora {
namespace {

constexpr Rgb kMaroon{128, 0, 0};     // the reel window's background
constexpr Rgb kCream{247, 242, 229};  // the symbol tiles' face

using Matrix = std::array<std::array<double, 3>, 3>;

// Dichromat simulations at full severity (Machado, Oliveira and Fernandes
// 2009), applied to linear RGB.
struct Simulation {
  const char* name;
  Matrix m;
};
const Simulation kSimulations[] = {
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

double Linear(std::uint8_t c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

struct Lab {
  double l, a, b;
};

// sRGB under a simulation to CIELAB (D65 white).
Lab Seen(Rgb colour, const Matrix& m) {
  const double in[3] = {Linear(colour.r), Linear(colour.g), Linear(colour.b)};
  double s[3];
  for (int i = 0; i < 3; ++i)
    s[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  const double x = 0.4124564 * s[0] + 0.3575761 * s[1] + 0.1804375 * s[2];
  const double y = 0.2126729 * s[0] + 0.7151522 * s[1] + 0.0721750 * s[2];
  const double z = 0.0193339 * s[0] + 0.1191920 * s[1] + 0.9503041 * s[2];
  auto f = [](double t) {
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
  };
  const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// CIE76: the straight distance in CIELAB.
double DeltaE(const Lab& p, const Lab& q) {
  return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                   (p.b - q.b) * (p.b - q.b));
}

// The smallest distance among the nine lines and between each line and the
// tiles or the background, as a player with the simulated sight sees them.
double SmallestDistance(LinePalette palette, const Matrix& m) {
  std::vector<Rgb> lines;
  for (int line = 1; line <= 9; ++line) lines.push_back(PaletteColour(palette, line));
  double smallest = 1e9;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Lab p = Seen(lines[i], m);
    for (std::size_t j = i + 1; j < lines.size(); ++j)
      smallest = std::min(smallest, DeltaE(p, Seen(lines[j], m)));
    for (Rgb around : {kCream, kMaroon}) smallest = std::min(smallest, DeltaE(p, Seen(around, m)));
  }
  return smallest;
}

TEST(LinePalette, AccessibleLinesStayApartUnderEverySimulation) {
  const Matrix identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  EXPECT_GE(SmallestDistance(LinePalette::Accessible, identity), 20.0) << "normal sight";
  for (const Simulation& s : kSimulations) {
    const double accessible = SmallestDistance(LinePalette::Accessible, s.m);
    std::printf("%-13s smallest dE76: accessible %.1f, standard %.1f\n", s.name, accessible,
                SmallestDistance(LinePalette::Standard, s.m));
    EXPECT_GE(accessible, 20.0) << s.name;
  }
  // The standard set shares colours between lines: it is what the choice is for.
  EXPECT_LT(SmallestDistance(LinePalette::Standard, kSimulations[1].m), 20.0);
}

TEST(LinePalette, TheStandardSetIsTheLinesOwnColours) {
  for (int line = 1; line <= 9; ++line)
    EXPECT_EQ(PaletteColour(LinePalette::Standard, line), LineColour(line)) << line;
  EXPECT_EQ(PaletteColour(LinePalette::Accessible, 3), (Rgb{11, 0, 199}));
}

TEST(LinePalette, TheChoiceIsKeptInThePreferences) {
  MemorySettingsStore store;
  EXPECT_EQ(ReadLinePalette(store), LinePalette::Standard);
  WriteLinePalette(store, LinePalette::Accessible);
  EXPECT_EQ(store.ReadSetting(kPreferences, "lines", "Palette", ""), "Accessible");
  EXPECT_EQ(ReadLinePalette(store), LinePalette::Accessible);
  WriteLinePalette(store, LinePalette::Standard);
  EXPECT_EQ(ReadLinePalette(store), LinePalette::Standard);
  store.WriteSetting(kPreferences, "lines", "Palette", "accessible ");
  EXPECT_EQ(ReadLinePalette(store), LinePalette::Standard);
}

// The dashes along a straight line's middle, as runs of the marker colour:
// how many dashes each group holds.
std::vector<int> DashGroups(const PixelCanvas& target, int y, Rgb marker) {
  std::vector<int> groups;
  int dashes = 0, gap = 0;
  bool inDash = false;
  for (int x = 40; x < 690; ++x) {
    const bool dash = target.Pixel(x, y) == marker;
    if (dash && !inDash) {
      if (gap > kMarkerSpace + 4 && dashes > 0) {
        groups.push_back(dashes);
        dashes = 0;
      }
      ++dashes;
    }
    gap = dash ? 0 : gap + 1;
    inDash = dash;
  }
  return groups;  // the last, perhaps cut, group left out
}

TEST(LinePalette, AccessibleLinesCarryTheirNumberInDashGroups) {
  const Rgb background = kMaroon;
  PixelCanvas target(728, 384, kMaroon);
  WinLines lines(target, background);
  lines.SetPalette(LinePalette::Accessible);
  struct Case {
    int line, y;
  };
  for (const Case c : {Case{1, 191}, Case{2, 34}, Case{3, 355}}) {
    lines.DrawWinLine(c.line);
    const Rgb colour = PaletteColour(LinePalette::Accessible, c.line);
    // The line's own colour at its edges, the markers inside it.
    EXPECT_EQ(target.Pixel(300, c.y - 3), colour) << c.line;
    EXPECT_EQ(target.Pixel(300, c.y + 3), colour) << c.line;
    const std::vector<int> groups = DashGroups(target, c.y, MarkerColour(c.line));
    ASSERT_GE(groups.size(), 3u) << c.line;
    for (int n : groups) EXPECT_EQ(n, c.line) << "line " << c.line;
  }
  // Erasing leaves no marker behind between the reels.
  lines.EraseWinLines();
  for (int x = 128; x < 150; ++x)
    for (int y = 0; y < 384; ++y) ASSERT_EQ(target.Pixel(x, y), kMaroon) << x << "," << y;
}

}  // namespace
}  // namespace tindora
