#pragma once
// The two sets of line colours the player chooses between: the standard
// colours, and an accessible set of nine colours that stay apart from each
// other, from the tiles' cream and from the maroon background for players
// who see red, green or blue weakly. In the accessible set each line also
// carries its own pattern of markers, so lines are told apart without
// colour. The choice is kept in the preferences: [lines] Palette.
#include <array>

#include "platform/colour.h"
#include "platform/settings_store.h"

namespace tindora {

enum class LinePalette { Standard, Accessible };

// The accessible set, lines 1..9 (slot 0 unused).
inline constexpr std::array<Rgb, 10> kAccessibleLineColours{{
    {0, 0, 0},
    {239, 137, 5},    // orange
    {255, 162, 248},  // light pink
    {11, 0, 199},     // blue
    {111, 255, 136},  // light green
    {138, 0, 144},    // purple
    {115, 165, 125},  // sage
    {168, 112, 255},  // violet
    {92, 68, 83},     // grey plum
    {11, 0, 46},      // night blue
}};

// The colour of line 1..9 in a palette; the standard one is LineColour's.
Rgb PaletteColour(LinePalette palette, int line);

// The accessible set's markers: groups of as many short dashes as the
// line's number, dark on a light line and light on a dark one.
Rgb MarkerColour(int line);
inline constexpr int kMarkerDash = 6;       // pixels of a dash along the line
inline constexpr int kMarkerSpace = 6;      // between the dashes of a group
inline constexpr int kMarkerGroupGap = 26;  // between groups
inline constexpr int kMarkerPenWidth = 3;

inline constexpr const char* kLinePaletteSection = "lines";
inline constexpr const char* kLinePaletteKey = "Palette";
// "Standard" (also when absent or unreadable) or "Accessible".
LinePalette ReadLinePalette(SettingsStore& store);
void WriteLinePalette(SettingsStore& store, LinePalette palette);

}  // namespace tindora
