/*
 * Reads and writes the window's full-screen choice and ordinary place in the preferences' window
 * section, and decides the state to start and end with. A remembered place is used at start only
 * if some screen shows enough of it and can hold it.
 */
#include "app/window_state.h"

#include <string>

#include "platform/preferences.h"

namespace tindora {

namespace {
constexpr int kFarthest = 1 << 20;
constexpr int kSmallestVisible = 100;
}  // namespace

WindowState ReadWindowState(SettingsStore& store) {
  WindowState state;
  // A missing value means full screen.
  state.fullScreen = ReadPreference(store, "window", "FullScreen", 0, 1).value_or(1) == 1;
  const auto left = ReadPreference(store, "window", "Left", -kFarthest, kFarthest);
  const auto top = ReadPreference(store, "window", "Top", -kFarthest, kFarthest);
  const auto width = ReadPreference(store, "window", "Width", 1, kFarthest);
  const auto height = ReadPreference(store, "window", "Height", 1, kFarthest);
  // A place is kept only when all four values read; a partial one gives none.
  if (left && top && width && height) state.place = QRect(*left, *top, *width, *height);
  return state;
}

void WriteWindowState(SettingsStore& store, const WindowState& state) {
  store.WriteSetting(kPreferences, "window", "FullScreen", state.fullScreen ? "1" : "0");
  if (!state.place) return;
  store.WriteSetting(kPreferences, "window", "Left", std::to_string(state.place->x()));
  store.WriteSetting(kPreferences, "window", "Top", std::to_string(state.place->y()));
  store.WriteSetting(kPreferences, "window", "Width", std::to_string(state.place->width()));
  store.WriteSetting(kPreferences, "window", "Height", std::to_string(state.place->height()));
}

std::optional<QRect> PlaceOnScreens(const QRect& place, const QList<QRect>& screens) {
  for (const QRect& screen : screens) {
    const QRect shown = place & screen;
    // Example: a 1280 by 720 place at x 1800 on a 1920-wide screen shows 120 columns, which is at
    // least 100, so it is kept when its height also fits.
    if (shown.width() >= kSmallestVisible && shown.height() >= kSmallestVisible &&
        place.width() <= screen.width() && place.height() <= screen.height())
      return place;
  }
  return std::nullopt;
}

WindowState StartingWindowState(const WindowState& remembered, bool windowedOption,
                                const QList<QRect>& screens) {
  WindowState start;
  start.fullScreen = remembered.fullScreen && !windowedOption;
  if (remembered.place) start.place = PlaceOnScreens(*remembered.place, screens);
  return start;
}

WindowState EndingWindowState(const WindowState& remembered, const WindowState& now,
                              bool windowedOption) {
  WindowState end = now;
  // A run with the windowed option that ends windowed keeps the remembered full-screen choice, so
  // the option does not overwrite it.
  if (windowedOption && !now.fullScreen) end.fullScreen = remembered.fullScreen;
  if (!end.place) end.place = remembered.place;
  return end;
}

}  // namespace tindora
