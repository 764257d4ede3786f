#pragma once
// Draws window records into the 800 by 600 scene: the window's colour, then
// every control shown on screen in order (later ones on top), each clipped
// to its containers.
#include <QFont>
#include <QImage>
#include <QRect>
#include <map>
#include <string>
#include <vector>

#include "platform/pictures.h"
#include "platform/window.h"

class QPainter;

namespace tindora {

class SceneRenderer {
 public:
  // The store must outlive the renderer: its pictures are drawn in place.
  explicit SceneRenderer(const PictureStore& pictures);

  // Registers the fonts built into the program once; safe to call again.
  static void LoadBundledFonts();
  // The font of a caption: points at 96 dots per inch.
  static QFont FontFor(const Font& font);

  // Repaints `area` (scene coordinates) of the scene with the windows, the
  // first at the bottom. A window lies at its own Left and Top.
  void Render(const std::vector<const Window*>& windows, QImage& scene, const QRect& area);
  void RenderWindow(const Window& window, QPainter& painter, const QRect& area);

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
  void DrawLabel(const Control& c, QPainter& p);
  void DrawButton(const Control& c, QPainter& p);
  void DrawImage(const Control& c, QPainter& p);
  void DrawPictureBox(const Control& c, QPainter& p);
  void DrawFrame(const Control& c, QPainter& p);
  void DrawOptionButton(const Control& c, QPainter& p);
  // Where a control draws, in window coordinates.
  QRect Extent(const Control& c);
  // The size of a label's text, measured once per caption and font: every
  // repaint asks for the extent of every label.
  QSize TextSize(const Control& c);
  bool ReachesPastRecord(const Control& c) const;

  const PictureStore& pictures_;
  std::map<std::string, QImage> wrapped_, greyed_;
  std::map<const Control*, QRect> drawn_;   // last extent of controls that reach past their record
  std::map<std::string, QSize> textSizes_;  // by font and caption
};

}  // namespace tindora
