#pragma once
// Drawing helpers shared by every picture of the artwork generator: fonts,
// text outlines with gradient fills, soft shadows, emoji raw material.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <functional>

namespace art {

// Families of the raw-material fonts, loaded from the system's font packages.
struct Fonts {
  QString sans;    // DejaVu Sans (regular and bold)
  QString serif;   // DejaVu Serif (bold)
  QString emoji;   // Noto Color Emoji
  QString script;  // Z003 (URW base 35)
};
// Loads the fonts once; throws std::runtime_error naming a missing file.
const Fonts& LoadFonts();

QFont MakeFont(const QString& family, bool bold = true, bool italic = false);

// Pictures are drawn in the coordinates of their size in the game; the
// picture scale (1, 2 or 3) makes them that many times larger in pixels,
// the same drawing at a finer grain for large screens.
void SetPictureScale(int scale);
int PictureScale();

// A fresh image with premultiplied alpha, filled with a colour, at the
// picture scale (its device pixel ratio).
QImage NewImage(int width, int height, QColor fill = Qt::transparent);

// The outline of a text at a nominal size.
QPainterPath TextPath(const QString& text, const QFont& font);
// A path moved and scaled to fill a box, centred; keeps its aspect unless told.
QPainterPath FitPath(const QPainterPath& path, const QRectF& box, bool keepAspect = true);

// Soft box blur of every channel (three passes approximate a Gaussian);
// the radius is in the picture's own coordinates.
QImage Blur(const QImage& image, int radius);

// A soft shadow of a path under the painter's transform.
void DropShadow(QPainter& p, const QPainterPath& path, QPointF offset, int blur, double alpha);

// How a glyph or shape is painted: dark outline, vertical gradient, gloss.
struct Look {
  QColor top;
  QColor bottom;
  QColor outline;
  double outlineWidth = 5;
  double gloss = 0.45;  // opacity of the white gloss on the upper half
  QPointF shadowOffset{3, 4};
  int shadowBlur = 4;
  double shadowAlpha = 0.5;                 // 0 for no shadow
  QColor rim = QColor(255, 255, 255, 110);  // thin light line inside the outline
};
void PaintShape(QPainter& p, const QPainterPath& path, const Look& look);

// An emoji of the colour font at its native size, cropped to its pixels.
QImage Emoji(const QString& text);
// Draws an image into a box, keeping its aspect, centred, smoothly scaled.
void DrawFit(QPainter& p, const QImage& image, const QRectF& box);
// Maps every pixel's colour (alpha kept).
QImage Recolour(const QImage& image, const std::function<QColor(const QColor&)>& map);

// Colour helpers.
QColor Mix(const QColor& a, const QColor& b, double t);
QColor WithAlpha(QColor c, int alpha);

// Flattens onto an opaque background (the game copies pictures unblended).
QImage Opaque(const QImage& image, QColor background);

// A rounded, glossy button face filling a rectangle.
struct ButtonLook {
  QColor faceTop;
  QColor faceBottom;
  QColor rimLight;
  QColor rimDark;
  double radius = 8;
  double rimWidth = 2.5;
  double gloss = 0.35;
};
void PaintButtonFace(QPainter& p, const QRectF& r, const ButtonLook& look);

// Centred text fitted into a box with the given look.
void PaintText(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
               const Look& look, bool keepAspect = true);

}  // namespace art
