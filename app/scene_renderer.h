#pragma once
// Draws window records into the 800 by 600 scene, or at any scale straight
// into device pixels: the window's colour, then every control shown on
// screen in order (later ones on top), each clipped to its containers.
// Scaled, captions are set at the scaled size and pictures come from sources
// made for that size; the reel window is its canvas drawn again at the
// screen's resolution.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scaled_pictures.h"
#include "platform/pictures.h"
#include "platform/window.h"

class QPainter;

namespace tindora {

class ScaledCanvas;

// Where the scene lies in device pixels: a scene point (x, y) is at
// origin + (x, y) * scale, rounded to the nearest pixel, so neighbouring
// controls meet without a gap.
struct SceneScale {
  double scale = 1;
  QPoint origin;
  int X(int x) const;
  int Y(int y) const;
  QRect Map(const QRect& scene) const;
};

class SceneRenderer {
 public:
  // The store must outlive the renderer: its pictures are drawn in place.
  explicit SceneRenderer(const PictureStore& pictures);

  // Registers the fonts built into the program once; safe to call again.
  static void LoadBundledFonts();
  // The font of a caption: points at 96 dots per inch, times the scale.
  static QFont FontFor(const Font& font, double scale = 1);
  // Device rows a 32-row slice of the reel window takes at a scale: whole
  // rows, so every reel step lands on whole pixels.
  static int DeviceSliceRows(double scale);

  // The scale captions are measured at for the places they reach (Reach).
  void SetScale(double scale);
  double Scale() const { return scale_; }
  ScaledPictures& Pictures() { return *scaled_; }
  const std::shared_ptr<ScaledPictures>& SharedPictures() const { return scaled_; }

  // Repaints `area` (scene coordinates) of the scene with the windows, the
  // first at the bottom. A window lies at its own Left and Top.
  void Render(const std::vector<const Window*>& windows, QImage& scene, const QRect& area);
  // The same at a scale, on a painter whose coordinates are device pixels;
  // only the painter's clip is touched.
  void Render(const std::vector<const Window*>& windows, QPainter& painter, const QRect& area,
              const SceneScale& at);
  // One window alone at a scale, its top left at the scale's origin.
  void RenderWindow(const Window& window, QPainter& painter, const QRect& area,
                    const SceneScale& at);

  // The canvas that alone shows in `area` (scene coordinates): a picture box
  // that its canvas fills, with nothing drawn over it there. Its top left in
  // the scene goes to `origin`. Null when anything else shows in the area.
  const PixelCanvas* SoleCanvas(const std::vector<const Window*>& windows, const QRect& area,
                                QPoint& origin);

  // The window area that a change of `area` really touches: labels sized to
  // their text and unstretched images reach past their records, before and
  // after the change.
  QRect Reach(const Window& window, const QRect& area);

  // A picture by key drawn straight from the store (null for none), and its
  // greyed form for disabled buttons without a picture of their own.
  const QImage* Picture(const std::string& key);
  const QImage* Greyed(const std::string& key);

 private:
  struct Placing;
  void RenderPlaced(const Window& window, QPainter& p, const QRect& area, const SceneScale& at,
                    QPoint place, const QRegion& device);
  void DrawLabel(const Control& c, QPainter& p, const Placing& at);
  void DrawButton(const Control& c, QPainter& p, const Placing& at);
  void DrawImage(const Control& c, QPainter& p, const Placing& at);
  void DrawPictureBox(const Control& c, QPainter& p, const Placing& at);
  void DrawFrame(const Control& c, QPainter& p, const Placing& at);
  void DrawOptionButton(const Control& c, QPainter& p, const Placing& at);
  // A picture for a device rectangle: the store's own at the scene's size,
  // else one made for that size (greyed when asked).
  QImage PictureFor(const std::string& key, const QRect& device, bool greyed);
  // The reel window's canvas at the screen's resolution, where it shows.
  void PaintCanvas(QPainter& p, const ScaledCanvas& canvas, const QRect& place,
                   const QRegion& clip);
  // Where a control draws, in window coordinates.
  QRect Extent(const Control& c);
  // The size of a label's text, measured once per caption and font: every
  // repaint asks for the extent of every label.
  QSize TextSize(const Control& c);
  bool ReachesPastRecord(const Control& c) const;

  const PictureStore& pictures_;
  std::shared_ptr<ScaledPictures> scaled_;
  double scale_ = 1;
  std::map<std::string, QImage> wrapped_, greyed_;
  std::map<const Control*, QRect> drawn_;   // last extent of controls that reach past their record
  std::map<std::string, QSize> textSizes_;  // by font and caption
};

}  // namespace tindora
