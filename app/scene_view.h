#pragma once
// The widget that shows the scene: the window records on the stack, the
// first at the bottom, scaled uniformly to fill the widget with black bars
// beside or above it. Left clicks go to the topmost record at the scene
// point under the mouse, or through a record that holds no input and has
// nothing to click there. A record must leave the stack (hidden or
// unloaded) before it is destroyed. The records and the input are in
// scene_view.cpp, the painting in scene_view_painting.cpp, the window's place
// and full screen in scene_view_placement.cpp.
#include <QElapsedTimer>
#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/front_requests.h"
#include "app/scene_geometry.h"
#include "app/scene_renderer.h"
#include "platform/window.h"
#include "ui/key_map.h"

namespace tindora {

class SceneView : public QWidget {
  Q_OBJECT

 public:
  explicit SceneView(SceneRenderer& renderer, QWidget* parent = nullptr);

  // Puts a record on top of the stack (or leaves it where it is) and
  // repaints its place; the first record gives the widget its title.
  void ShowWindow(Window& window);
  void HideWindow(Window& window);
  bool Holds(const Window& window) const;
  bool Empty() const { return stack_.empty(); }

  // Part of a record changed (window coordinates): repaint just that. These
  // repaints are the program's own and never raise the record's onPaint.
  void WindowChanged(Window& window, Rect area);
  // Repaints a record at once.
  void RepaintNow(Window& window);

  // Full screen, or an ordinary window that starts at the scene's size.
  void SetFullScreenWanted(bool on);
  bool FullScreenWanted() const { return fullScreenWanted_; }
  // Shows the widget as wanted; a no-op while it is shown that way already.
  void ShowScene();
  // Shows the window above the others with the keyboard (a second start
  // asked for the game), restoring it if it was minimised; the launch notice
  // of that start ends the desktop's launch feedback.
  void BringToFront(const LaunchNotice& launch = {});
  // Full screen covers the whole screen: through the window manager where
  // one runs, by the window's own geometry where none does. Leaving it gives
  // back the window the player had (maximised or not), or a window of the
  // scene's size centred on the screen after a full-screen start. Leaving
  // is a no-op in a window.
  void EnterFullScreen();
  void LeaveFullScreen();
  // The ordinary window's size: the scene's, made smaller to fit the
  // screen's free area, never larger.
  QSize NormalSize() const;
  // The ordinary window of the scene's size centred on the screen.
  QRect DefaultPlace() const;
  // Places the ordinary window (a remembered place, before the first show).
  void UsePlace(const QRect& place);
  // The last ordinary window the player had (frame excluded): never a full
  // screen, maximised or screen-sized one. Nothing before there was one.
  std::optional<QRect> WindowPlace() const { return windowPlace_; }
  // Closes the widget without asking the game (the game is closing it).
  void CloseFromProgram();

  // The scene in the widget's device pixels.
  SceneGeometry Geometry() const;
  // The scene as it stands, with every pending change drawn.
  const QImage& Scene();
  bool SaveScene(const QString& path);
  // What a paint does: the scene, with pending changes drawn, at the scale
  // of a widget of size `widget` with `ratio` device pixels a widget pixel,
  // the bars black; `region` of it (widget pixels) is painted.
  void PaintScene(QPainter& painter, const QRegion& region, QSize widget, qreal ratio = 1);

  // Full screen on and off (F11); Escape with nothing on top leaves it.
  void ToggleFullScreen();

  // Hooks the game wires up.
  std::function<KeyOutcome(Key)> onKey;  // a key pressed, in the game's codes
  // The player closed the window; false keeps it open (the program ends a
  // little later by itself).
  std::function<bool()> onClose;
  std::function<void()> onFirstFrame;  // the first paint is done (start-up timing)

  // What the last paint did, for tests: the widget region painted and the
  // scene area drawn anew (empty when only the scaling was repainted).
  QRegion LastPaintRegion() const { return lastPaintRegion_; }
  QRect LastRenderedArea() const { return lastRendered_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // `canvas`: the area holds a drawn canvas, which may lie a little beside
  // its scaled place.
  void InvalidateScene(const QRect& sceneArea, bool canvas = true);
  // Asks for the paint of the widget areas changed since the last one, no
  // sooner than a screen refresh after it: the reels step every 10 ms, and a
  // paint between two refreshes would never be seen.
  void UpdateAtNextRefresh();
  void RenderPending();
  // Draws anew the changed scene areas within `within`.
  void RenderDirty(const QRegion& within);
  // Makes the pixels a paint goes to resident at once (a new backing store).
  void MakeResident(QPainter& p);
  void PaintUnscaled(QPainter& p, const QRegion& region);
  void PaintScaled(QPainter& p, const QRegion& region, QSize widget, qreal ratio);
  // The scale the records are drawn at changed (or a record was shown):
  // canvases are drawn again at it, and their records asked to repaint.
  void UseScale(double scale);
  void DrawCanvasesAt(Window& window);
  // Widget pixels that show a scene area.
  QRect WidgetArea(const QRect& sceneArea, bool canvas) const;
  // A real expose: the records must be told to paint, once the window
  // system's event is over.
  void RaisePaint(const std::vector<Window*>& windows);
  void DeliverPaint();
  QRect Place(const Window& window) const;
  // Keeps the place of an ordinary window the player has.
  void NotePlace();
  // Makes the ordinary window, with the window manager's frame, fit the
  // screen's free area: smaller if it must be, moved onto it.
  void FitOnScreen();
  void FitAfterPlacing();
  void FitWhilePlacing();
  void UpdateTitle();

  SceneRenderer& renderer_;
  std::vector<Window*> stack_;
  QImage scene_;                       // the scene at its own size, made when first needed
  QRegion dirtyScene_;                 // scene areas to draw anew from the records
  QRegion changed_;                    // widget areas waiting for the next refresh
  double scale_ = 1;                   // the scale the records are drawn at
  std::uintptr_t residentPixels_ = 0;  // the backing store made resident last
  std::optional<QRect> windowPlace_;   // the ordinary window the player had
  bool normalMaximised_ = false;       // full screen came from a maximised window
  QElapsedTimer fitting_;              // since the game placed the ordinary window
  QTimer refresh_;
  QElapsedTimer sincePaint_;
  std::vector<Window*> paintDue_;
  bool paintPosted_ = false;
  bool fullScreenWanted_ = true;
  bool closingFromProgram_ = false;
  bool painted_ = false;
  QObject* watchedWindow_ = nullptr;
  QRegion lastPaintRegion_;
  QRect lastRendered_;
};

}  // namespace tindora
