#pragma once
// Full screen or windowed, and the window's size and place, kept between
// runs under [window] of the preferences: FullScreen (0 or 1), Left, Top,
// Width, Height.
#include <QList>
#include <QRect>
#include <optional>

#include "platform/settings_store.h"

namespace tindora {

struct WindowState {
  bool fullScreen = true;
  std::optional<QRect> place;  // of the ordinary window, frame excluded
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

WindowState ReadWindowState(SettingsStore& store);
void WriteWindowState(SettingsStore& store, const WindowState& state);

// A remembered place, if it still shows on one of the screens: at least
// 100 by 100 pixels of it, and its size no larger than that screen's;
// otherwise nothing (the window gets its default place).
std::optional<QRect> PlaceOnScreens(const QRect& place, const QList<QRect>& screens);

// What the program starts with: --windowed wins for the run; the place
// counts if it fits the screens.
WindowState StartingWindowState(const WindowState& remembered, bool windowedOption,
                                const QList<QRect>& screens);

// What to keep at the end. A run started with --windowed that ends in a
// window leaves the remembered full screen choice as it was.
WindowState EndingWindowState(const WindowState& remembered, const WindowState& now,
                              bool windowedOption);

}  // namespace tindora
