// Painting the game's scene: the real main window record with the real
// artwork, drawn as the view's paint does on screens of 1920 by 1080 and
// 3840 by 2160 (the scene at 1.8 and 3.6 times its size).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <cmath>
#include <memory>

#include "app/picture_loader.h"
#include "app/qt_presenter.h"
#include "app/scene_renderer.h"
#include "app/scene_view.h"
#include "tests/support/scripted_game.h"

namespace tindora {
namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "scene_paint_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

// The started game in a view that is never shown: paints go to an image the
// size of the screen, in the format of the window system's backing store.
struct Scene {
  explicit Scene(QSize size) : screen(size, QImage::Format_RGB32) {
    SceneRenderer::LoadBundledFonts();
    const PictureLoadResult loaded = LoadPictures(pictures, QString());
    renderer.Pictures().SetFolders(loaded.folders);
    game.Start();
    // From here the record's changes reach the view, as in the program.
    game.mainWindow.SetPresenter(&presenter);
    view.ShowWindow(game.mainWindow);
    Paint(QRegion(QRect(QPoint(0, 0), size)));  // the reel window is drawn again at the scale
    game.mainWindow.onPaint();                  // and the game repaints it, as after an expose
    game.Run(50);
  }
  void Paint(const QRegion& region) {
    QPainter p(&screen);
    view.PaintScene(p, region, screen.size());
  }
  QApplication& app = App();  // before any widget
  PictureStore pictures;
  ScriptedGame game;
  SceneRenderer renderer{game.pictures};
  SceneView view{renderer};
  QtPresenter presenter{view};
  QImage screen;
};

Scene& TheScene(int width) {
  static std::unique_ptr<Scene> scene;
  if (!scene || scene->screen.width() != width)
    scene = std::make_unique<Scene>(width == 3840 ? QSize(3840, 2160) : QSize(1920, 1080));
  return *scene;
}

// The screen area the view repaints when the reel window changed: its
// scaled place, and the few pixels its whole device rows a slice may lie
// beside it.
QRegion ReelArea(Scene& s) {
  const Rect r = s.game.mainWindow.FlowControls().reelWindow.WindowRect();
  const SceneGeometry g(s.screen.size());
  const double inside = g.Scale() - SceneRenderer::DeviceSliceRows(g.Scale()) / 32.0;
  const int pad = int(std::ceil(inside * 400)) + 1;
  return g.ToWidget(QRect(r.x, r.y, r.w, r.h)).adjusted(-pad, -pad, pad, pad);
}

// A whole frame: every pixel of the screen drawn from the records (the
// first frame, an expose).
void BM_WholeFrame(benchmark::State& state) {
  Scene& s = TheScene(int(state.range(0)));
  const QRegion all(s.screen.rect());
  for (auto _ : state) s.Paint(all);
}
BENCHMARK(BM_WholeFrame)
    ->Arg(1920)
    ->Arg(3840)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// One step of five spinning reels: each column moves down a slice and a new
// slice enters at the top, and the reel window's part of the screen is
// painted.
void BM_ReelWindowStep(benchmark::State& state) {
  Scene& s = TheScene(int(state.range(0)));
  PixelCanvas& reels = *s.game.mainWindow.FlowControls().reelWindow.Surface();
  const PixelCanvas& symbol = s.game.pictures.Get("symbol-3");
  const QRegion area = ReelArea(s);
  int quarter = 0;
  for (auto _ : state) {
    for (int left : {0, 150, 300, 450, 600}) {
      reels.CopyFrom(reels, {left, 0, 128, 352}, left, 32);
      reels.CopyFrom(symbol, {0, 32 * (3 - quarter % 4), 128, 32}, left, 0);
    }
    ++quarter;
    s.Paint(area);
  }
}
BENCHMARK(BM_ReelWindowStep)
    ->Arg(1920)
    ->Arg(3840)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A caption changed (the credit count-up): a label's area only.
void BM_LabelChange(benchmark::State& state) {
  Scene& s = TheScene(int(state.range(0)));
  Label& won = s.game.mainWindow.FlowControls().wonValueLabel;
  const SceneGeometry g(s.screen.size());
  int n = 0;
  for (auto _ : state) {
    won.SetCaption(std::to_string(++n % 1000));
    const Rect r = won.WindowRect();
    s.Paint(g.ToWidget(QRect(r.x - 60, r.y, r.w + 60, r.h)));
  }
}
BENCHMARK(BM_LabelChange)
    ->Arg(1920)
    ->Arg(3840)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace tindora
