// Full screen or windowed, and the window's place, between runs.
#include "app/window_state.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/settings_store.h"
#include "tests/app/offscreen_app.h"

namespace tindora {
namespace {

const QList<QRect> kScreens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};

TEST(WindowState, IsKeptUnderThePreferences) {
  MemorySettingsStore store;
  EXPECT_EQ(ReadWindowState(store), (WindowState{true, std::nullopt}));  // a first run
  const WindowState windowed{false, QRect(-40, 30, 900, 700)};
  WriteWindowState(store, windowed);
  EXPECT_EQ(store.ReadSetting("Preferences", "window", "FullScreen", ""), "0");
  EXPECT_EQ(store.ReadSetting("Preferences", "window", "Left", ""), "-40");
  EXPECT_EQ(store.ReadSetting("Preferences", "window", "Height", ""), "700");
  EXPECT_EQ(ReadWindowState(store), windowed);

  // A place with a part missing or spoilt is no place.
  store.WriteSetting("Preferences", "window", "Width", "wide");
  EXPECT_EQ(ReadWindowState(store), (WindowState{false, std::nullopt}));
  store.WriteSetting("Preferences", "window", "Width", "0");
  EXPECT_EQ(ReadWindowState(store).place, std::nullopt);
}

TEST(WindowState, ARememberedPlaceMustStillShowOnAScreen) {
  struct Case {
    QRect place;
    bool kept;
  } cases[] = {
      {QRect(100, 100, 800, 600), true},
      {QRect(2000, 100, 800, 600), true},    // on the second screen
      {QRect(-700, 100, 800, 600), true},    // 100 pixels still show
      {QRect(-750, 100, 800, 600), false},   // 50 do not suffice
      {QRect(100, 1000, 800, 600), false},   // below the screen's reach
      {QRect(5000, 5000, 800, 600), false},  // a screen that is gone
      {QRect(0, 0, 2000, 1200), false},      // larger than any screen it is on
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlaceOnScreens(c.place, kScreens).has_value(), c.kept)
        << c.place.x() << "," << c.place.y();
}

TEST(WindowState, TheWindowedOptionChoosesForOneRunOnly) {
  const WindowState full{true, QRect(10, 20, 800, 600)};
  const WindowState windowed{false, QRect(10, 20, 800, 600)};
  // Starting.
  EXPECT_EQ(StartingWindowState(full, false, kScreens), full);
  EXPECT_EQ(StartingWindowState(full, true, kScreens), windowed);
  EXPECT_EQ(StartingWindowState(windowed, false, kScreens), windowed);
  EXPECT_EQ(StartingWindowState({true, QRect(9000, 0, 800, 600)}, false, kScreens),
            (WindowState{true, std::nullopt}));
  // Ending: what the player last chose with F11 counts, --windowed alone does not.
  const WindowState moved{false, QRect(300, 200, 1000, 750)};
  EXPECT_EQ(EndingWindowState(full, moved, false), moved);
  EXPECT_EQ(EndingWindowState(full, moved, true), (WindowState{true, moved.place}));
  EXPECT_EQ(EndingWindowState(windowed, WindowState{true, std::nullopt}, true),
            (WindowState{true, windowed.place}));
}

}  // namespace
}  // namespace tindora
