// The scene view: scaling and letterbox, clicks mapped to the scene, the
// records' stack, repaints of changed areas and real exposes.
#include "app/scene_view.h"

#include <gtest/gtest.h>

#include <QExposeEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>

#include "app/qt_display.h"
#include "app/qt_presenter.h"
#include "tests/app/offscreen_app.h"

namespace tindora {
namespace {

struct FitCase {
  QSize widget;
  double scale;
  QRectF target;
};

class SceneFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(SceneFit, FillsTheWidgetUniformlyBetweenBars) {
  const SceneGeometry g(GetParam().widget);
  EXPECT_DOUBLE_EQ(g.Scale(), GetParam().scale);
  EXPECT_EQ(g.Target(), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SceneFit,
    ::testing::Values(FitCase{{800, 600}, 1.0, {0, 0, 800, 600}},
                      FitCase{{1920, 1080}, 1.8, {240, 0, 1440, 1080}},  // bars left and right
                      FitCase{{1024, 768}, 1.28, {0, 0, 1024, 768}},
                      FitCase{{800, 700}, 1.0, {0, 50, 800, 600}},  // bars above and below
                      FitCase{{400, 300}, 0.5, {0, 0, 400, 300}}));

struct ClickCase {
  QPointF widget;
  std::optional<QPoint> scene;
};

class ClickMapping : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickMapping, At1920By1080) {
  EXPECT_EQ(SceneGeometry({1920, 1080}).ToScene(GetParam().widget), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Points, ClickMapping,
                         ::testing::Values(ClickCase{{960, 540}, QPoint(400, 300)},  // centre
                                           ClickCase{{240, 0}, QPoint(0, 0)},
                                           ClickCase{{1679.5, 1079.5}, QPoint(799, 599)},
                                           ClickCase{{239.5, 540}, std::nullopt},  // left bar
                                           ClickCase{{1680, 540}, std::nullopt},   // right bar
                                           ClickCase{{100, 100}, std::nullopt}));

TEST(SceneGeometryTest, WidgetAreaCoversTheScaledSceneArea) {
  const SceneGeometry g({1920, 1080});
  const QRect w = g.ToWidget(QRect(100, 50, 10, 10));
  EXPECT_TRUE(w.contains(QRect(240 + 180, 90, 18, 18)));
  EXPECT_LE(w.width(), 18 + 4);
  EXPECT_TRUE(g.ToScene(w).contains(QRect(100, 50, 10, 10)));
  // Unscaled, an area is itself: the reel window repaints no pixel around it.
  EXPECT_EQ(SceneGeometry({800, 600}).ToWidget(QRect(36, 108, 728, 384)), QRect(36, 108, 728, 384));
  EXPECT_EQ(SceneGeometry({800, 700}).ToWidget(QRect(36, 108, 728, 384)), QRect(36, 158, 728, 384));
}

class ViewTest : public ::testing::Test {
 protected:
  ViewTest() : renderer((test::OffscreenApp(), store)), view(renderer), presenter(view) {
    main.backColour = {128, 0, 0};
    button.Move(350, 250, 100, 100);
    button.transparent = false;
    button.onClick = [this] { ++clicks; };
    label.Move(20, 20, 60, 20);
    label.transparent = false;
    label.backColour = {0, 0, 255};
    main.Add(button);
    main.Add(label);
    main.onPaint = [this] { ++paints; };
    presenter.Attach(main);
    view.SetFullScreenWanted(false);
  }
  void ShowAt(QSize size) {
    view.resize(size);
    main.Show();
    ASSERT_TRUE(test::RunUntil([&] { return paints > 0 && !view.LastPaintRegion().isEmpty(); }));
    test::RunFor(50);
  }
  void Press(QPointF at, Qt::MouseButton which = Qt::LeftButton) {
    QMouseEvent e(QEvent::MouseButtonPress, at, view.mapToGlobal(at), which, which, Qt::NoModifier);
    QApplication::sendEvent(&view, &e);
  }

  PictureStore store;
  SceneRenderer renderer;
  SceneView view;
  QtPresenter presenter;
  Window main{"MainWindow", "Tindora", 800, 600};
  Button button{"centreButton"};
  Label label{"infoLabel"};
  int clicks = 0, paints = 0;
};

TEST_F(ViewTest, TitleIsTheMainWindowsCaption) {
  ShowAt({800, 600});
  EXPECT_EQ(view.windowTitle(), QStringLiteral("Tindora"));
  main.SetCaption("Tindora 2");
  EXPECT_EQ(view.windowTitle(), QStringLiteral("Tindora 2"));
}

TEST_F(ViewTest, ClicksReachTheSceneAndTheBarsTakeNone) {
  ShowAt({1920, 1080});
  Press({960, 540});
  EXPECT_EQ(clicks, 1);
  Press({100, 540});   // left bar, level with the button
  Press({1800, 540});  // right bar
  Press({960, 540}, Qt::RightButton);
  EXPECT_EQ(clicks, 1);
  Press({240 + 349 * 1.8, 540});  // just left of the button in the scene
  EXPECT_EQ(clicks, 1);
}

TEST_F(ViewTest, ScaledPaintShowsTheSceneBetweenBlackBars) {
  ShowAt({1920, 1080});
  const QImage shot = view.grab().toImage();
  ASSERT_EQ(shot.size(), QSize(1920, 1080));
  EXPECT_EQ(QColor(shot.pixel(100, 540)), QColor(Qt::black));
  EXPECT_EQ(QColor(shot.pixel(1800, 540)), QColor(Qt::black));
  EXPECT_EQ(QColor(shot.pixel(300, 900)), QColor(128, 0, 0));
  EXPECT_EQ(QColor(shot.pixel(240 + 50 * 1.8, 30 * 1.8)), QColor(0, 0, 255));  // the label
}

// The program's own repaints draw only what changed and never tell the
// record to paint; the window system's exposes do.
TEST_F(ViewTest, ChangeRepaintsItsAreaWithoutOnPaint) {
  ShowAt({1920, 1080});
  const int before = paints;
  label.backColour = {0, 255, 0};
  label.SetCaption("x");
  ASSERT_TRUE(test::RunUntil([&] { return view.LastRenderedArea().isValid(); }));
  test::RunFor(50);
  EXPECT_EQ(paints, before);
  EXPECT_EQ(view.LastRenderedArea(), QRect(20, 20, 60, 20));
  const QRect painted = view.LastPaintRegion().boundingRect();
  EXPECT_TRUE(painted.contains(QRect(240 + 36, 36, 108, 36)));
  EXPECT_LT(painted.width() * painted.height(), 120 * 45);
  EXPECT_EQ(view.Scene().pixel(50, 30), QColor(0, 255, 0).rgb());
}

// A paint at the scene's own size copies the scene straight onto an image
// of 32-bit pixels and goes through QPainter for anything else; either way
// the device shows the scene where the painter puts it, and nothing else.
TEST_F(ViewTest, PaintAtSceneSizePutsTheSceneWhereThePainterPoints) {
  const QImage scene = view.Scene().copy();
  for (QImage::Format format :
       {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
    for (QPoint shift : {QPoint(0, 0), QPoint(10, 20)}) {
      QImage device(830, 640, format);
      device.fill(Qt::white);
      QPainter p(&device);
      p.translate(shift);
      view.PaintScene(p, QRegion(0, 0, 800, 600), QSize(800, 600));
      p.end();
      SCOPED_TRACE(testing::Message() << "format " << format << " shift " << shift.x());
      for (QPoint at : {QPoint(0, 0), QPoint(50, 30), QPoint(400, 300), QPoint(799, 599)})
        EXPECT_EQ(QColor(device.pixel(at + shift)), QColor(scene.pixel(at)));
      EXPECT_EQ(QColor(device.pixel(shift + QPoint(800, 300))), QColor(Qt::white));
      if (shift.y() > 0) {
        EXPECT_EQ(QColor(device.pixel(400, shift.y() - 1)), QColor(Qt::white));
      }
    }
  }
}

// Where the reel window alone shows, a paint at the scene's size takes its
// canvas straight to the screen; what lies on top of it still shows, and the
// scene catches up when it is read.
TEST_F(ViewTest, ReelWindowGoesToTheScreenFromItsCanvas) {
  PictureBox reels("reelWindow");
  reels.Move(300, 400, 100, 50);
  PixelCanvas& canvas = reels.MakeSurface(100, 50, {0, 200, 0});
  Label over("overLabel");
  over.Move(380, 430, 40, 40);  // over the canvas's bottom right corner
  over.transparent = false;
  over.backColour = {0, 0, 255};
  main.Add(reels);
  main.Add(over);
  ShowAt({800, 600});
  canvas.Fill({250, 250, 0});
  QImage device(800, 600, QImage::Format_ARGB32_Premultiplied);
  device.fill(Qt::white);
  QPainter p(&device);
  // Two bands of the canvas with nothing on top: nothing is drawn into the
  // scene for them.
  view.PaintScene(p, QRegion(300, 400, 100, 50) - QRegion(380, 430, 20, 20), QSize(800, 600));
  EXPECT_FALSE(view.LastRenderedArea().isValid());
  EXPECT_EQ(QColor(device.pixel(310, 410)), QColor(250, 250, 0));
  EXPECT_EQ(QColor(device.pixel(379, 449)), QColor(250, 250, 0));
  EXPECT_EQ(QColor(device.pixel(390, 440)), QColor(Qt::white));  // not asked for
  // Where the label lies on top, the scene is drawn and shown.
  view.PaintScene(p, QRegion(380, 430, 20, 20), QSize(800, 600));
  p.end();
  EXPECT_TRUE(view.LastRenderedArea().isValid());
  EXPECT_EQ(QColor(device.pixel(390, 440)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(view.Scene().pixel(310, 410)), QColor(250, 250, 0));
}

TEST_F(ViewTest, ExposeAndResizeRaiseOnPaint) {
  ShowAt({1024, 768});
  int before = paints;
  QExposeEvent expose(QRegion(0, 0, 1024, 768));
  QApplication::sendEvent(view.windowHandle(), &expose);
  ASSERT_TRUE(test::RunUntil([&] { return paints > before; }));
  before = paints;
  view.resize(900, 700);
  ASSERT_TRUE(test::RunUntil([&] { return paints > before; }));
  test::RunFor(30);
  EXPECT_EQ(paints, before + 1);  // one expose, however many events told of it
}

TEST_F(ViewTest, TopmostRecordTakesClicksAndUncoveringRepaintsTheOneBelow) {
  ShowAt({800, 600});
  Window gamble("DoubleUpScreen", "Double Up", 800, 600);
  gamble.backColour = {0, 64, 0};
  Button take("takeButton");
  take.Move(350, 250, 100, 100);
  int takes = 0;
  take.onClick = [&] { ++takes; };
  gamble.Add(take);
  presenter.Attach(gamble);
  gamble.Show();
  test::RunFor(30);
  Press({400, 300});
  EXPECT_EQ(takes, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(view.Scene().pixel(10, 10), QColor(0, 64, 0).rgb());
  const int before = paints;
  gamble.Hide();
  ASSERT_TRUE(test::RunUntil([&] { return paints > before; }));
  EXPECT_EQ(view.Scene().pixel(10, 10), QColor(128, 0, 0).rgb());
  Press({400, 300});
  EXPECT_EQ(clicks, 1);
}

// A record that holds no input (the fault shown over the screens) lets a
// click through where it has nothing to click; one that holds it takes it.
TEST_F(ViewTest, ARecordThatHoldsNoInputLetsClicksThroughItsWords) {
  ShowAt({800, 600});
  Window banner("FaultOverlay", "Fault", 300, 300);
  banner.Move(250, 150, 300, 300);
  Label words("messageLabel");
  words.Move(0, 0, 300, 300);
  banner.Add(words);
  presenter.Attach(banner);
  banner.Show();
  Press({400, 300});
  EXPECT_EQ(clicks, 1);
  banner.holdsInput = true;
  Press({400, 300});
  EXPECT_EQ(clicks, 1);
  banner.Hide();
}

TEST_F(ViewTest, KeysReachTheGameInItsCodesAndTheViewDoesTheFrontEndsPart) {
  ShowAt({800, 600});
  std::vector<Key> got;
  KeyOutcome answer = KeyOutcome::Taken;
  view.onKey = [&](Key key) {
    got.push_back(key);
    return answer;
  };
  auto press = [&](int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                   bool repeat = false) {
    QKeyEvent e(QEvent::KeyPress, qtKey, modifiers, QString(), repeat);
    QApplication::sendEvent(&view, &e);
  };
  press(Qt::Key_Space);
  press(Qt::Key_Return);
  press(Qt::Key_Enter, Qt::KeypadModifier);
  press(Qt::Key_A);
  press(Qt::Key_7, Qt::KeypadModifier);
  press(Qt::Key_F4);
  press(Qt::Key_A, Qt::NoModifier, /*repeat=*/true);  // held down: once
  press(Qt::Key_Q, Qt::ControlModifier);              // the desktop's
  press(Qt::Key_Percent);                             // no code of the game's
  EXPECT_EQ(got,
            (std::vector<Key>{Key::Space, Key::Enter, Key::Enter, Key::A, Key::Digit7, Key::F4}));

  EXPECT_FALSE(view.isFullScreen());
  answer = KeyOutcome::ToggleFullScreen;
  press(Qt::Key_F11);
  EXPECT_TRUE(view.isFullScreen());
  answer = KeyOutcome::Taken;  // a screen on top takes Escape
  press(Qt::Key_Escape);
  EXPECT_TRUE(view.isFullScreen());
  answer = KeyOutcome::LeaveFullScreen;
  press(Qt::Key_Escape);
  EXPECT_FALSE(view.isFullScreen());
}

// The window the player had is given back after full screen and is the one
// remembered; full-screen and screen-sized geometries never are.
TEST_F(ViewTest, LeavingFullScreenGivesBackThePlayersWindow) {
  const QRect screen = view.screen()->geometry();
  const QRect players(20, 30, 300, 200);
  view.setGeometry(players);
  ShowAt(players.size());
  ASSERT_TRUE(test::RunUntil([&] { return view.geometry() == players; }));
  EXPECT_EQ(view.WindowPlace(), players);

  view.EnterFullScreen();
  ASSERT_TRUE(test::RunUntil([&] { return view.geometry() == screen; }));
  EXPECT_EQ(view.WindowPlace(), players);  // not the full screen
  view.LeaveFullScreen();
  EXPECT_TRUE(test::RunUntil([&] { return view.geometry() == players; }))
      << view.geometry().x() << "," << view.geometry().y() << " " << view.width() << "x"
      << view.height();
  EXPECT_EQ(view.WindowPlace(), players);

  // A window as large as the screen is none the player had.
  view.setGeometry(screen);
  test::RunUntil([&] { return view.geometry() == screen; });
  EXPECT_EQ(view.WindowPlace(), players);
}

TEST_F(ViewTest, AFullScreenStartLeavesForAWindowOfTheScenesSizeCentred) {
  view.SetFullScreenWanted(true);
  ShowAt(view.screen()->size());
  ASSERT_TRUE(view.isFullScreen());
  EXPECT_EQ(view.WindowPlace(), std::nullopt);
  view.LeaveFullScreen();
  const QRect place = view.DefaultPlace();
  EXPECT_EQ(place.size(), view.NormalSize());
  EXPECT_EQ(place.center(), view.screen()->availableGeometry().center());
  EXPECT_TRUE(test::RunUntil([&] { return view.geometry() == place; }));
}

TEST_F(ViewTest, SavedSceneIsThePictureOfTheRecords) {
  ShowAt({800, 600});
  QTemporaryDir dir;
  const QString path = dir.filePath("scene.png");
  ASSERT_TRUE(view.SaveScene(path));
  const QImage saved(path);
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), view.Scene());
  EXPECT_EQ(saved.pixel(30, 30), QColor(0, 0, 255).rgb());
}

TEST_F(ViewTest, UnloadingTheLastRecordClosesTheView) {
  ShowAt({800, 600});
  EXPECT_TRUE(view.isVisible());
  main.Unload();
  EXPECT_FALSE(view.isVisible());
}

TEST_F(ViewTest, DisplayReadsTheScenesSizeOnlyInSceneMode) {
  QtDisplay display(view, /*windowed=*/false);
  const Size desktop = display.DesktopSize();
  EXPECT_GT(desktop.width, 0);
  EXPECT_EQ(display.ScreenSize(), desktop);
  display.SetScreenSize(800, 600);
  EXPECT_EQ(display.ScreenSize(), (Size{800, 600}));
  EXPECT_TRUE(view.FullScreenWanted());
  display.SetScreenSize(desktop.width, desktop.height);
  EXPECT_EQ(display.ScreenSize(), desktop);
  EXPECT_FALSE(view.FullScreenWanted());

  QtDisplay windowed(view, /*windowed=*/true);
  windowed.SetScreenSize(800, 600);
  EXPECT_EQ(windowed.ScreenSize(), (Size{800, 600}));
  EXPECT_FALSE(view.FullScreenWanted());
}

}  // namespace
}  // namespace tindora
