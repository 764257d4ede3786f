// The program's icon: the red seven of the reels on its light tile, in a
// gold-rimmed frame of the game's dark red. One list of shapes gives both the
// PNG sizes and the scalable SVG, so they cannot differ.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

#include "tools/art/art.h"
#include "tools/art/paint_kit.h"

namespace art {

namespace {

// Every shape is laid out in this square. DrawIcon scales it to the requested size, and IconSvg
// uses the same square as its viewBox.
constexpr double kBox = 256;  // the design's own units

// One filled shape: a vertical gradient, an optional outline.
struct IconShape {
  QPainterPath path;
  QColor top;
  QColor bottom;
  // Applies to the whole shape, fill and outline together.
  double opacity = 1;
  QColor outline = Qt::transparent;
  // outline is used only when this is above zero.
  double outlineWidth = 0;
};

QPainterPath RoundedBox(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// Shapes in painting order, back to front: gold frame, dark red panel, light tile, an offset
// translucent copy of the seven as its shadow, the seven itself, a gloss on its upper part and a
// faint shine on the frame.
std::vector<IconShape> IconShapes() {
  std::vector<IconShape> shapes;
  const QPainterPath frame = RoundedBox(QRectF(14, 14, 228, 228), 44);
  shapes.push_back({frame, QColor(255, 226, 130), QColor(180, 110, 10), 1, QColor(70, 30, 0), 4});
  shapes.push_back(
      {RoundedBox(QRectF(26, 26, 204, 204), 34), QColor(170, 20, 20), QColor(96, 0, 0)});
  const QPainterPath tile = RoundedBox(QRectF(46, 46, 164, 164), 20);
  shapes.push_back({tile, QColor(255, 255, 250), QColor(208, 197, 175), 1, QColor(110, 92, 70), 3});

  const QPainterPath seven =
      FitPath(TextPath("7", MakeFont(LoadFonts().sans)), QRectF(66, 54, 124, 148));
  // Shifted 5 right and 6 down at 35% opacity, so it shows below and to the right of the seven
  // drawn next.
  shapes.push_back({seven.translated(5, 6), QColor(60, 40, 20), QColor(60, 40, 20), 0.35});
  shapes.push_back({seven, QColor(255, 120, 110), QColor(175, 0, 10), 1, QColor(70, 0, 0), 9});
  // The gloss of the game's glyphs: light on the upper half.
  QPainterPath upper;
  upper.addRect(QRectF(0, 0, kBox, 112));
  // Only the part of the seven above y = 112 gets the white overlay.
  shapes.push_back({seven.intersected(upper), QColor(255, 255, 255), QColor(255, 255, 255), 0.4});
  // The glass of the frame catches the light at its top.
  QPainterPath shine;
  shine.addRect(QRectF(0, 0, kBox, 60));
  // A band 60 units tall across the top of the frame, with the tile cut out so only the frame and
  // panel brighten.
  shapes.push_back({RoundedBox(QRectF(30, 30, 196, 196), 30).intersected(shine).subtracted(tile),
                    QColor(255, 255, 255), QColor(255, 255, 255), 0.18});
  return shapes;
}

// The gradient runs from the top to the bottom of the shape's own bounding box, the same span
// IconSvg writes as y1 and y2.
QLinearGradient Fill(const IconShape& shape) {
  const QRectF b = shape.path.boundingRect();
  QLinearGradient g(0, b.top(), 0, b.bottom());
  g.setColorAt(0, shape.top);
  g.setColorAt(1, shape.bottom);
  return g;
}

QString Number(double v) {
  return QString::number(std::round(v * 100) / 100, 'g', 8);
}

// Each MoveTo after the first closes the previous subpath with Z. A CurveTo element holds the
// first control point, and the two CurveToData elements after it add the second control point and
// the end point, giving C x1 y1 x2 y2 x3 y3.
QString PathData(const QPainterPath& path) {
  QString d;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    const QString point = Number(e.x) + ' ' + Number(e.y);
    switch (e.type) {
      case QPainterPath::MoveToElement:
        if (i > 0) d += "Z";
        d += "M" + point;
        break;
      case QPainterPath::LineToElement:
        d += "L" + point;
        break;
      case QPainterPath::CurveToElement:
        d += "C" + point;
        break;
      case QPainterPath::CurveToDataElement:
        d += ' ' + point;
        break;
    }
  }
  return d + "Z";
}

QString Colour(const QColor& c) {
  // HexRgb drops alpha; transparency is written instead as the separate opacity attribute.
  return c.name(QColor::HexRgb);
}

}  // namespace

QImage DrawIcon(int size) {
  QImage image = NewImage(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A size of 64 gives a scale of 0.25. NewImage also applies the picture scale, so main resets
  // that scale to 1 before drawing icons.
  p.scale(size / kBox, size / kBox);
  for (const IconShape& shape : IconShapes()) {
    // Set for each shape, so no opacity or pen carries over from the shape before.
    p.setOpacity(shape.opacity);
    p.setBrush(Fill(shape));
    if (shape.outlineWidth > 0)
      p.setPen(QPen(shape.outline, shape.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
      p.setPen(Qt::NoPen);
    p.drawPath(shape.path);
  }
  return image;
}

QString IconSvg() {
  QString defs, body;
  int n = 0;
  for (const IconShape& shape : IconShapes()) {
    const QRectF b = shape.path.boundingRect();
    // Ids g1, g2 and so on, so each path links to its own gradient.
    const QString id = QString("g%1").arg(++n);
    defs +=
        QString(
            "<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"%2\" "
            "x2=\"0\" y2=\"%3\"><stop offset=\"0\" stop-color=\"%4\"/><stop offset=\"1\" "
            "stop-color=\"%5\"/></linearGradient>\n")
            .arg(id, Number(b.top()), Number(b.bottom()), Colour(shape.top), Colour(shape.bottom));
    QString attributes =
        QString("fill=\"url(#%1)\" fill-rule=\"%2\"")
            .arg(id, shape.path.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero");
    // Opacity 1 is the SVG default, so it is left out.
    if (shape.opacity < 1) attributes += QString(" opacity=\"%1\"").arg(Number(shape.opacity));
    if (shape.outlineWidth > 0)
      attributes += QString(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\"")
                        .arg(Colour(shape.outline), Number(shape.outlineWidth));
    body += QString("<path %1 d=\"%2\"/>\n").arg(attributes, PathData(shape.path));
  }
  return QString(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
             "viewBox=\"0 0 256 256\">\n<defs>\n%1</defs>\n%2</svg>\n")
      .arg(defs, body);
}

}  // namespace art
