// The records' fault drawn by the real scene view over the gamble screen
// (offscreen): the overlay's yellow words on its maroon lie on top of the
// gamble's black, and go when the store takes writes again.
#include <gtest/gtest.h>

#include <QImage>

#include "app/picture_loader.h"
#include "app/qt_presenter.h"
#include "app/scene_renderer.h"
#include "app/scene_view.h"
#include "platform/virtual_event_loop.h"
#include "tests/app/offscreen_app.h"
#include "tests/support/failing_settings_store.h"
#include "tests/support/gamble_left_open.h"
#include "tests/support/scripted_random.h"
#include "ui/game_assembly.h"

namespace tindora {
namespace {

constexpr Rgb kMaroon{128, 0, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kBlack{0, 0, 0};

bool Near(QRgb pixel, Rgb colour, int by) {
  const Rgb p = Rgb::FromArgb(pixel);
  return std::abs(p.r - colour.r) <= by && std::abs(p.g - colour.g) <= by &&
         std::abs(p.b - colour.b) <= by;
}

class FaultOverlayPixels : public ::testing::Test {
 protected:
  FaultOverlayPixels() {
    SceneRenderer::LoadBundledFonts();
    EXPECT_EQ(LoadPictures(pictures, QString()).error, "");
    view.SetFullScreenWanted(false);
    game.Start();
    loop.RunFor(50);
  }
  // Every record leaves the view before it is gone.
  ~FaultOverlayPixels() override { game.Finish(); }

  int Count(QRect area, Rgb colour, int by) {
    const QImage& scene = view.Scene();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += Near(scene.pixel(x, y), colour, by);
    return n;
  }

  QApplication& app = test::OffscreenApp();  // before any widget
  PictureStore pictures;
  SceneRenderer renderer{pictures};
  SceneView view{renderer};
  QtPresenter presenter{view};
  VirtualEventLoop loop;
  ScriptedRandom random;
  MemorySettingsStore backing;
  FailingSettingsStore store{backing};
  RecordingSoundPlayer sound;
  ScriptedMessages messages;
  RecordingProgramControl program;
  FakeDisplay display{{800, 600}};
  Services services{loop, loop, random, store, sound, messages, program, display, pictures};
  GameAssembly game{services, &presenter};
};

TEST_F(FaultOverlayPixels, TheFaultsWordsShowOverTheGambleUntilTheStoreIsBack) {
  ASSERT_TRUE(GambleLeftOpen(game.mainWindow.Model(), store, 2));
  game.ResumeGamble();
  ASSERT_TRUE(view.Holds(game.gamble));
  const FaultOverlay& overlay = game.faultOverlay;
  const Rect m = overlay.messageLabel.WindowRect();
  const QRect words(FaultOverlay::kPlace.x + m.x, FaultOverlay::kPlace.y + m.y, m.w, m.h);
  const double area = double(words.width()) * words.height();
  EXPECT_EQ(Count(words, kMaroon, 8), 0) << "the gamble's own black";

  store.FailWith("No space left on device");
  game.gamble.redButton.Click();  // the card bet is refused
  ASSERT_TRUE(overlay.Visible());
  ASSERT_TRUE(view.Holds(overlay));
  // The maroon with the yellow words on it, over the gamble's black.
  EXPECT_GT(Count(words, kMaroon, 8), area / 2);
  EXPECT_GT(Count(words, kYellow, 60), area / 50);
  EXPECT_EQ(Count(words, kBlack, 8), 0);
  // The words wrap onto lines of their own: bands of rows with yellow,
  // apart.
  int lines = 0;
  bool inLine = false;
  for (int y = words.top(); y <= words.bottom(); ++y) {
    const bool yellow = Count(QRect(words.left(), y, words.width(), 1), kYellow, 60) > 0;
    lines += yellow && !inLine;
    inLine = yellow;
  }
  EXPECT_GE(lines, 2);

  store.Heal();
  loop.RunFor(3500);
  EXPECT_FALSE(view.Holds(overlay));
  EXPECT_EQ(Count(words, kMaroon, 8), 0);
  EXPECT_TRUE(view.Holds(game.gamble));
}

}  // namespace
}  // namespace tindora
