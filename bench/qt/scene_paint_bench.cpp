// Painting the game's scene: the real main window record with the real
// artwork, rendered into the 800 by 600 scene and scaled to a 1920 by 1080
// screen as the view's paint does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

#include "app/picture_loader.h"
#include "app/qt_presenter.h"
#include "app/scene_renderer.h"
#include "app/scene_view.h"
#include "ui/headless_game.h"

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
  Scene() {
    SceneRenderer::LoadBundledFonts();
    LoadPictures(pictures, QString());
    game.Start();
    // From here the record's changes reach the view, as in the program.
    game.mainWindow.SetPresenter(&presenter);
    view.ShowWindow(game.mainWindow);
    view.Scene();
  }
  void Invalidate(const Rect& area) { game.mainWindow.Invalidate(area); }
  void Paint(const QRegion& region) {
    QPainter p(&screen);
    view.PaintScene(p, region, screen.size());
  }
  QApplication& app = App();  // before any widget
  PictureStore pictures;
  HeadlessGame game;
  SceneRenderer renderer{pictures};
  SceneView view{renderer};
  QtPresenter presenter{view};
  QImage screen{1920, 1080, QImage::Format_RGB32};
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

// A whole frame: every pixel of the screen, nothing changed (an expose).
void BM_ScaledFrame1920x1080(benchmark::State& state) {
  Scene& s = TheScene();
  const QRegion all(0, 0, 1920, 1080);
  for (auto _ : state) s.Paint(all);
}
BENCHMARK(BM_ScaledFrame1920x1080)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The whole scene changed (the first frame, the gamble screen opening):
// every record drawn anew, scaled, and the whole frame painted.
void BM_RenderAndScaleWholeScene(benchmark::State& state) {
  Scene& s = TheScene();
  const QRegion all(0, 0, 1920, 1080);
  for (auto _ : state) {
    s.Invalidate({0, 0, 800, 600});
    s.Paint(all);
  }
}
BENCHMARK(BM_RenderAndScaleWholeScene)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// One step of the spinning reels: the reel window's pixels changed, and only
// its part of the screen is drawn.
void BM_ReelWindowStep(benchmark::State& state) {
  Scene& s = TheScene();
  PictureBox& target = s.game.game.controls.reelWindow;
  PixelCanvas& reels = *target.Surface();
  const Rect r = target.WindowRect();
  const QRegion screenArea = SceneGeometry({1920, 1080}).ToWidget(QRect(r.x, r.y, r.w, r.h));
  for (auto _ : state) {
    reels.CopyFrom(reels, {0, 0, reels.Width(), reels.Height()}, 0, 0);
    s.Paint(screenArea);
  }
}
BENCHMARK(BM_ReelWindowStep)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// A caption changed (the credit count-up): a label's area only.
void BM_LabelChange(benchmark::State& state) {
  Scene& s = TheScene();
  Label& won = s.game.game.controls.wonValueLabel;
  const SceneGeometry g({1920, 1080});
  int n = 0;
  for (auto _ : state) {
    won.SetCaption(std::to_string(++n % 1000));
    const Rect r = won.WindowRect();
    s.Paint(g.ToWidget(QRect(r.x - 60, r.y, r.w + 60, r.h)));
  }
}
BENCHMARK(BM_LabelChange)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace tindora
