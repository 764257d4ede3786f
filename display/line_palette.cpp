/*
 * Chooses line colours from either the accessible table or LineColour, picks a contrasting marker
 * colour by luma, and stores the palette choice as "Standard" or "Accessible" text in the
 * preferences.
 */
#include "display/line_palette.h"

#include "display/win_lines.h"
#include "platform/preferences.h"

namespace tindora {

Rgb PaletteColour(LinePalette palette, int line) {
  // Under the Standard palette, and for line numbers outside 1..9, the colour falls through to
  // LineColour.
  if (palette == LinePalette::Accessible && line >= 1 && line <= 9)
    return kAccessibleLineColours[static_cast<std::size_t>(line)];
  return LineColour(line);
}

Rgb MarkerColour(int line) {
  const Rgb c = PaletteColour(LinePalette::Accessible, line);
  // Rec. 601 luma: a light line takes black dashes, a dark one white.
  const int luma = (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
  // Orange (239,137,5) gives (71461 + 80419 + 570) / 1000 = 152, so its markers are black; night
  // blue (11,0,46) gives 8, so its markers are white.
  return luma >= 110 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

LinePalette ReadLinePalette(SettingsStore& store) {
  const std::string text =
      store.ReadSetting(kPreferences, kLinePaletteSection, kLinePaletteKey, "Standard");
  // Any other text, including a different letter case, reads as Standard.
  return text == "Accessible" ? LinePalette::Accessible : LinePalette::Standard;
}

void WriteLinePalette(SettingsStore& store, LinePalette palette) {
  store.WriteSetting(kPreferences, kLinePaletteSection, kLinePaletteKey,
                     palette == LinePalette::Accessible ? "Accessible" : "Standard");
}

}  // namespace tindora
