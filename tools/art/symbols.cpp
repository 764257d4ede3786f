// The fifteen reel symbols, 128 by 128, on one light tile.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "tools/art/art.h"
#include "tools/art/paint_kit.h"

namespace art {

namespace {

constexpr int kSize = 128;

// A small deterministic generator for speckles and seeds.
class Lcg {
 public:
  explicit Lcg(std::uint32_t seed) : state_(seed) {}
  // Returns a value in [0, 1): the top 24 bits of the state divided by 2^24.
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / 16777216.0;
  }

 private:
  std::uint32_t state_;
};

void PaintTile(QPainter& p) {
  // The focal point lies up and left of the centre, so the brightest spot sits toward the upper
  // left and the tile darkens toward its edges.
  QRadialGradient g(QPointF(64, 56), 96, QPointF(54, 40));
  g.setColorAt(0, QColor(255, 255, 250));
  g.setColorAt(0.55, QColor(247, 242, 229));
  g.setColorAt(1, QColor(208, 197, 175));
  p.fillRect(0, 0, kSize, kSize, g);
  // Two-pixel bevel: light strips on the top and left edges and dark strips on the bottom and
  // right, so the tile looks raised.
  p.fillRect(0, 0, kSize, 2, QColor(255, 255, 255, 210));
  p.fillRect(0, 0, 2, kSize, QColor(255, 255, 255, 170));
  p.fillRect(0, kSize - 2, kSize, 2, QColor(110, 92, 70, 190));
  p.fillRect(kSize - 2, 0, 2, kSize, QColor(110, 92, 70, 150));
}

// A picture with a soft shadow of its own shape.
void DrawWithShadow(QPainter& p, const QImage& image, const QRectF& box, QPointF offset = {3, 4},
                    double alpha = 0.45) {
  // The picture is first drawn onto a full-tile layer so the shadow comes from its exact placed
  // shape. Boxes must lie inside the 128-by-128 tile, or the picture is cut off.
  QImage layer = NewImage(kSize, kSize);
  {
    QPainter l(&layer);
    DrawFit(l, image, box);
  }
  QImage shadow = layer;
  {
    QPainter s(&shadow);
    // SourceIn keeps the layer's alpha and replaces every colour with black, giving a silhouette.
    s.setCompositionMode(QPainter::CompositionMode_SourceIn);
    s.fillRect(shadow.rect(), Qt::black);
  }
  shadow = Blur(shadow, 3);
  p.save();
  p.setOpacity(alpha);
  // The shadow goes down first, at the offset and at reduced opacity; the picture itself is then
  // drawn on top at the origin.
  p.drawImage(offset, shadow);
  p.restore();
  p.drawImage(0, 0, layer);
}

// Starts from Look's defaults for shadow and rim and sets only the colours, a 6-wide outline and
// 0.4 gloss.
Look GlyphLook(QColor top, QColor bottom, QColor outline) {
  Look look;
  look.top = top;
  look.bottom = bottom;
  look.outline = outline;
  look.outlineWidth = 6;
  look.gloss = 0.4;
  return look;
}

void Figure(QPainter& p, const QString& text, const QRectF& box, const Look& look,
            const QFont& font) {
  PaintShape(p, FitPath(TextPath(text, font), box), look);
}

// A letter wearing a crown, tilted the given way.
void CrownedLetter(QPainter& p, const QString& letter, const Look& look, double tilt) {
  // The letter fills a lower box (y 42 to 122), leaving the top of the tile for the crown.
  const QPainterPath glyph =
      FitPath(TextPath(letter, MakeFont(LoadFonts().serif)), QRectF(20, 42, 88, 80));
  PaintShape(p, glyph, look);
  const QImage crown = Emoji(QString::fromUtf8("\U0001F451"));
  QImage layer = NewImage(kSize, kSize);
  {
    QPainter l(&layer);
    l.setRenderHint(QPainter::SmoothPixmapTransform);
    // The crown is centred at (64, 28) and moved sideways by half the tilt: a tilt of -10 puts it
    // at x 59, turned 10 degrees anticlockwise.
    l.translate(64 + tilt * 0.5, 28);
    l.rotate(tilt);
    // The box is centred on the origin, so the rotation turns the crown about its own centre.
    DrawFit(l, crown, QRectF(-32, -25, 64, 50));
  }
  // The layer already spans the whole tile, so fitting it into the full tile draws it one to one
  // and adds only the shadow.
  DrawWithShadow(p, layer, QRectF(0, 0, kSize, kSize), {2, 3}, 0.4);
}

QImage Shifted(const QImage& image, double fromHue, double toHue, double width, double satScale,
               double lift) {
  // Moves hues near fromHue toward toHue and leaves greys, weak colours and distant hues alone.
  return Recolour(image, [=](const QColor& c) {
    float h, s, l, a;
    c.getHslF(&h, &s, &l, &a);
    // Qt reports hue -1 for achromatic colours; those colours, and any with saturation below 0.3,
    // are kept as they are.
    if (h < 0 || s < 0.3f) return c;
    double d = std::fabs(h * 360 - fromHue);
    // Distance on the hue circle in degrees, so 355 and 10 are 15 apart, not 345.
    d = std::min(d, 360 - d);
    if (d > width) return c;
    // Full weight up to 60% of width, then a linear fall to zero at width. With width 40, d 24
    // gives 1, d 32 gives 0.5 and d 40 gives 0.
    const double w = 1.0 - std::max(0.0, (d - width * 0.6) / (width * 0.4));
    double hue = toHue;
    // Saturation is scaled by satScale at full weight and left unchanged at zero weight.
    const double ns = std::clamp(s * (1 - w + w * satScale), 0.0, 1.0);
    // lift moves lightness that fraction of the way toward white: at lift 0.28, lightness 0.5
    // becomes 0.64.
    const double nl = std::clamp(l + w * lift * (1 - l), 0.0, 1.0);
    QColor out = QColor::fromHslF(static_cast<float>(hue / 360.0), static_cast<float>(ns),
                                  static_cast<float>(nl));
    // Blending by w as well keeps the edge of the shifted band soft.
    return Mix(c, out, w);
  });
}

// One cocktail glass, rim centre at the origin, about 92 pixels high.
void CocktailGlass(QPainter& p, QColor light, QColor dark, bool cherry) {
  const QColor line(45, 55, 70);
  const double rx = 31, depth = 42;
  // The outline runs from the left rim down two curves to a base 5 wide at depth and back up. It
  // then closes over the top half of the rim ellipse, an arc from 0 to 180 degrees.
  QPainterPath bowl;
  bowl.moveTo(-rx, 0);
  bowl.cubicTo(-rx * 0.6, depth * 0.45, -6, depth * 0.85, -2.5, depth);
  bowl.lineTo(2.5, depth);
  bowl.cubicTo(6, depth * 0.85, rx * 0.6, depth * 0.45, rx, 0);
  bowl.arcTo(QRectF(-rx, -6, rx * 2, 12), 0, 180);
  bowl.closeSubpath();

  // Stem and foot.
  QPainterPath stem;
  // The stem starts 1 above the bowl's base and ends at depth+37, inside the foot whose top is at
  // depth+32, so the parts meet without gaps.
  stem.addRect(QRectF(-2.2, depth - 1, 4.4, 38));
  QPainterPath foot;
  foot.addEllipse(QRectF(-19, depth + 32, 38, 10));

  // One shadow of the united outline, so overlapping parts are not darkened twice.
  DropShadow(p, bowl.united(stem).united(foot), {3, 4}, 3, 0.35);
  QLinearGradient glass(QPointF(-rx, 0), QPointF(rx, 0));
  glass.setColorAt(0, QColor(225, 240, 250, 200));
  glass.setColorAt(0.5, QColor(255, 255, 255, 120));
  glass.setColorAt(1, QColor(190, 210, 230, 210));
  p.setPen(QPen(line, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(glass);
  // Foot and stem are drawn first, so the bowl's outline covers the top of the stem.
  p.drawPath(foot);
  p.drawPath(stem);
  p.drawPath(bowl);

  // The drink: the lower part of the bowl, with an oval surface.
  const double surface = 9;
  QPainterPath below;
  below.addRect(QRectF(-rx, surface, rx * 2, depth));
  // The drink is the bowl clipped below the surface line, so it follows the bowl's curved sides.
  const QPainterPath drink = bowl.intersected(below);
  // Approximate half-width of the bowl at the surface, less 2 for the outline: 31 × (1 − 9/42 ×
  // 0.85) − 2 ≈ 23.3.
  const double half = rx * (1 - surface / depth * 0.85) - 2;
  QLinearGradient g(QPointF(-half, 0), QPointF(half, 0));
  g.setColorAt(0, dark);
  g.setColorAt(0.35, light);
  g.setColorAt(1, dark);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(drink);
  // The liquid surface is a lighter oval, mixed 35% toward white.
  p.setBrush(Mix(light, Qt::white, 0.35));
  p.drawEllipse(QPointF(0, surface), half, 4.2);

  // Rim and highlights.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(line, 2.2));
  // This rim ellipse matches the arc that closed the bowl, 12 high with radius 6.
  p.drawEllipse(QPointF(0, 0), rx, 6);
  p.setPen(QPen(QColor(255, 255, 255, 230), 2.6, Qt::SolidLine, Qt::RoundCap));
  QPainterPath streak;
  streak.moveTo(-rx + 8, 5);
  streak.cubicTo(-rx + 12, 15, -14, 26, -7, 34);
  p.drawPath(streak);
  // A vertical highlight down the stem.
  p.drawLine(QPointF(-0.8, depth + 4), QPointF(-0.8, depth + 28));

  if (cherry) {
    p.setPen(QPen(QColor(60, 110, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stalk;
    stalk.moveTo(14, 4);
    stalk.cubicTo(18, -8, 22, -14, 30, -18);
    p.drawPath(stalk);
    QRadialGradient c(QPointF(11, 3), 9);
    c.setColorAt(0, QColor(255, 120, 130));
    c.setColorAt(0.5, QColor(210, 0, 30));
    c.setColorAt(1, QColor(110, 0, 10));
    p.setPen(QPen(QColor(70, 0, 5), 1.4));
    p.setBrush(c);
    p.drawEllipse(QPointF(13, 7), 7.5, 7.5);
  } else {
    // A lime wheel on the rim.
    p.save();
    p.translate(-20, -3);
    p.rotate(-25);
    p.setPen(QPen(QColor(40, 100, 20), 1.6));
    p.setBrush(QColor(90, 170, 40));
    p.drawEllipse(QPointF(0, 0), 11, 11);
    p.setBrush(QColor(225, 245, 150));
    p.drawEllipse(QPointF(0, 0), 8.5, 8.5);
    p.setPen(QPen(QColor(245, 255, 210), 1.2));
    for (int k = 0; k < 8; ++k) {
      const double a = k * std::numbers::pi / 4;
      p.drawLine(QPointF(0, 0), QPointF(8 * std::cos(a), 8 * std::sin(a)));
    }
    p.restore();
  }
}

void Cocktails(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  // Two glasses tilted opposite ways, with rim centres at x 45 and 83 and y 27. Save and restore
  // keep each glass's transform from reaching the other.
  p.save();
  p.translate(45, 27);
  p.rotate(10);
  CocktailGlass(p, QColor(150, 240, 70), QColor(40, 150, 20), false);
  p.restore();
  p.save();
  p.translate(83, 27);
  p.rotate(-10);
  CocktailGlass(p, QColor(255, 90, 100), QColor(180, 0, 35), true);
  p.restore();
}

void PassionFruit(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  // A fixed seed makes the speckles and seeds the same on every run. The seed layout depends on
  // the 80 values the speckles draw first, so changing the speckle count moves every seed.
  Lcg rng(13);
  // The other half, skin side up, behind.
  const QPointF back(80, 50);
  QPainterPath backShape;
  backShape.addEllipse(back, 36, 34);
  DropShadow(p, backShape, {3, 4}, 4, 0.4);
  QRadialGradient skin(back, 40, QPointF(back.x() - 12, back.y() - 14));
  skin.setColorAt(0, QColor(190, 110, 185));
  skin.setColorAt(0.35, QColor(120, 35, 100));
  skin.setColorAt(0.8, QColor(70, 12, 55));
  skin.setColorAt(1, QColor(40, 5, 30));
  p.setPen(QPen(QColor(35, 0, 25), 2));
  p.setBrush(skin);
  p.drawPath(backShape);
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 40; ++k) {
    // The square root of a uniform value spreads points evenly over the disc instead of bunching
    // them at the centre.
    const double a = rng.Next() * 2 * std::numbers::pi, r = std::sqrt(rng.Next()) * 30;
    p.setBrush(QColor(230, 190, 230, 60));
    p.drawEllipse(QPointF(back.x() + r * std::cos(a), back.y() + r * std::sin(a)), 1.2, 1.2);
  }
  // Stalk scar.
  p.setBrush(QColor(90, 110, 40));
  p.drawEllipse(QPointF(back.x() + 8, back.y() - 30), 4, 2.5);

  // The cut half in front: skin seen below the cut face.
  const QPointF face(54, 80);
  const double rx = 46, ry = 33;
  QPainterPath cup;
  // The cup is the cut-face ellipse moved 9 down, so a crescent of skin shows beneath the face.
  cup.addEllipse(QPointF(face.x(), face.y() + 9), rx, ry);
  QPainterPath cutFace;
  cutFace.addEllipse(face, rx, ry);
  DropShadow(p, cup.united(cutFace), {3, 4}, 4, 0.45);
  QLinearGradient cupSkin(QPointF(0, face.y()), QPointF(0, face.y() + ry + 9));
  cupSkin.setColorAt(0, QColor(130, 40, 110));
  cupSkin.setColorAt(1, QColor(45, 5, 35));
  p.setPen(QPen(QColor(35, 0, 25), 2));
  p.setBrush(cupSkin);
  p.drawPath(cup);
  p.setBrush(QColor(95, 20, 75));
  p.drawPath(cutFace);
  // White pith.
  QRadialGradient pith(face, rx);
  pith.setColorAt(0.7, QColor(235, 225, 200));
  pith.setColorAt(1, QColor(255, 250, 235));
  p.setPen(Qt::NoPen);
  p.setBrush(pith);
  p.drawEllipse(face, rx - 3, ry - 2.5);
  // Golden pulp.
  const double px = rx - 10, py = ry - 8;
  QRadialGradient pulp(QPointF(face.x() - 6, face.y() - 6), px + 6);
  pulp.setColorAt(0, QColor(255, 225, 90));
  pulp.setColorAt(0.6, QColor(250, 180, 30));
  pulp.setColorAt(1, QColor(215, 120, 10));
  p.setBrush(pulp);
  p.drawEllipse(face, px, py);
  // Seeds in their juicy sacs, back to front.
  struct Seed {
    double x, y;
  };
  std::vector<Seed> seeds;
  // Rejection sampling makes up to 400 tries for at most 34 seeds, each inside 86% of the pulp
  // radii.
  for (int k = 0; k < 400 && seeds.size() < 34; ++k) {
    const double a = rng.Next() * 2 * std::numbers::pi, r = std::sqrt(rng.Next()) * 0.86;
    const Seed s{face.x() + r * px * std::cos(a), face.y() + r * py * std::sin(a)};
    bool crowded = false;
    for (const Seed& o : seeds) {
      // Vertical distance counts 1.3 times, so seeds need more room above and below each other
      // than side by side.
      if (std::hypot(o.x - s.x, (o.y - s.y) * 1.3) < 9) crowded = true;
    }
    if (!crowded) seeds.push_back(s);
  }
  // Sorting by y draws lower seeds over higher ones.
  std::sort(seeds.begin(), seeds.end(), [](const Seed& a, const Seed& b) { return a.y < b.y; });
  for (const Seed& s : seeds) {
    QRadialGradient sac(QPointF(s.x - 1.5, s.y - 1.5), 6);
    sac.setColorAt(0, QColor(255, 240, 150, 240));
    sac.setColorAt(1, QColor(235, 150, 20, 230));
    p.setPen(QPen(QColor(180, 100, 0, 160), 0.8));
    p.setBrush(sac);
    p.drawEllipse(QPointF(s.x, s.y), 5.2, 4.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 15, 10));
    p.drawEllipse(QPointF(s.x + 0.4, s.y + 0.6), 2.6, 2.0);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(s.x - 2.2, s.y - 1.8), 1.1, 0.9);
  }
  // Gloss on the cut face.
  QPainterPath shine;
  shine.addEllipse(QRectF(face.x() - rx * 0.7, face.y() - ry * 0.8, rx * 0.9, ry * 0.6));
  QLinearGradient sg(QPointF(0, face.y() - ry), QPointF(0, face.y()));
  sg.setColorAt(0, QColor(255, 255, 255, 90));
  sg.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(sg);
  p.drawPath(shine);
}

QImage Cappuccino() {
  // Non-premultiplied ARGB32 lets each pixel be read as a plain colour for the HSL test.
  QImage cup = Emoji(QString::fromUtf8("\u2615")).convertToFormat(QImage::Format_ARGB32);
  // Find the dark coffee surface; it becomes a smooth cap of milk foam.
  int minX = cup.width(), maxX = -1, minY = cup.height(), maxY = -1;
  for (int y = 0; y < cup.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(cup.constScanLine(y));
    for (int x = 0; x < cup.width(); ++x) {
      float h, s, l, a;
      QColor::fromRgba(row[x]).getHslF(&h, &s, &l, &a);
      // Opaque, brownish (hue 5 to 45 degrees), somewhat saturated dark pixels count as the coffee
      // surface; the loop gathers their bounding box.
      if (a > 0.5f && h >= 0 && h * 360 > 5 && h * 360 < 45 && s > 0.15f && l < 0.5f) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  // Converted back to premultiplied for painting. When nothing matched, the emoji is returned
  // unchanged.
  cup = cup.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (maxX < 0) return cup;
  QPainter p(&cup);
  p.setRenderHint(QPainter::Antialiasing);
  // A half-pixel outset plus one extra pixel of size covers the outer pixels fully: columns 10 to
  // 20 give a rect starting at 9.5 that is 12 wide.
  const QRectF surface(minX - 0.5, minY - 0.5, maxX - minX + 2, maxY - minY + 2);
  QRadialGradient foam(surface.center() + QPointF(-surface.width() * 0.1, -surface.height() * 0.15),
                       surface.width() * 0.55);
  foam.setColorAt(0, QColor(255, 251, 240));
  foam.setColorAt(0.7, QColor(246, 230, 205));
  foam.setColorAt(1, QColor(200, 160, 115));
  p.setPen(QPen(QColor(150, 100, 60), 1.5));
  p.setBrush(foam);
  p.drawEllipse(surface);
  // A cocoa heart of latte art.
  QPainterPath heart;
  // The heart is drawn in unit coordinates, with its point at y 0.42 and its lobes near y -0.5;
  // the transform below maps it onto the surface.
  heart.moveTo(0, 0.42);
  heart.cubicTo(-0.62, 0.02, -0.58, -0.55, -0.24, -0.52);
  heart.cubicTo(-0.09, -0.5, 0, -0.4, 0, -0.3);
  heart.cubicTo(0, -0.4, 0.09, -0.5, 0.24, -0.52);
  heart.cubicTo(0.58, -0.55, 0.62, 0.02, 0, 0.42);
  QTransform t;
  t.translate(surface.center().x(), surface.center().y() + surface.height() * 0.04);
  // The heart is scaled to 42% of the surface width and 62% of its height, and set 4% of the
  // height below the centre.
  t.scale(surface.width() * 0.42, surface.height() * 0.62);
  QRadialGradient cocoa(surface.center(), surface.width() * 0.25);
  cocoa.setColorAt(0, QColor(185, 125, 70));
  cocoa.setColorAt(1, QColor(140, 85, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(cocoa);
  p.drawPath(t.map(heart));
  return cup;
}

}  // namespace

QImage DrawSymbol(const std::string& key, int width, int height) {
  // Only keys beginning with "symbol-" and only the 128-by-128 size are drawn; anything else gives
  // a null image.
  if (key.rfind("symbol-", 0) != 0 || width != kSize || height != kSize) return {};
  // The number after the prefix chooses the symbol: std::stoi throws when no number leads the rest
  // of the key, and a number outside 0 to 14 reaches default and returns a null image.
  const int symbol = std::stoi(key.substr(7));
  QImage image = NewImage(kSize, kSize, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PaintTile(p);
  const Fonts& f = LoadFonts();
  const QFont sans = MakeFont(f.sans);
  // Box shared by the single-digit figures; "10" gets a wider, shorter box and "J" a narrower one.
  const QRectF figureBox(14, 10, 100, 106);
  switch (symbol) {
    case 0:
      Figure(p, "7", figureBox,
             GlyphLook(QColor(255, 120, 110), QColor(175, 0, 10), QColor(70, 0, 0)), sans);
      break;
    case 1:
      CrownedLetter(p, "K",
                    GlyphLook(QColor(255, 215, 120), QColor(235, 105, 0), QColor(95, 35, 0)), -10);
      break;
    case 2:
      Cocktails(p);
      break;
    case 3:
      Figure(p, "10", QRectF(6, 22, 116, 84),
             GlyphLook(QColor(255, 95, 120), QColor(190, 0, 40), QColor(80, 0, 10)), sans);
      break;
    case 4:
      Figure(p, "9", figureBox,
             GlyphLook(QColor(255, 250, 160), QColor(240, 175, 0), QColor(105, 65, 0)), sans);
      break;
    case 5: {
      const QImage rose = Shifted(Emoji(QString::fromUtf8("\U0001F339")), 355, 330, 40, 0.85, 0.28);
      DrawWithShadow(p, rose, QRectF(12, 8, 104, 110));
      break;
    }
    case 6: {
      Look look = GlyphLook(QColor(255, 185, 230), QColor(225, 40, 150), QColor(100, 0, 60));
      // The script font, used without bold.
      PaintShape(p, FitPath(TextPath("A", MakeFont(f.script, false)), QRectF(10, 8, 108, 110)),
                 look);
      break;
    }
    case 7:
      CrownedLetter(p, "Q",
                    GlyphLook(QColor(170, 245, 130), QColor(25, 145, 40), QColor(0, 60, 10)), 10);
      break;
    case 8:
      Figure(p, "8", figureBox,
             GlyphLook(QColor(140, 240, 170), QColor(0, 150, 80), QColor(0, 60, 30)), sans);
      break;
    case 9: {
      const QImage apple = Shifted(Emoji(QString::fromUtf8("\U0001F34E")), 12, 356, 20, 1.0, 0.0);
      DrawWithShadow(p, apple, QRectF(10, 8, 108, 110));
      break;
    }
    case 10:
      Figure(p, "J", QRectF(24, 10, 80, 106),
             GlyphLook(QColor(140, 200, 255), QColor(20, 70, 210), QColor(0, 20, 85)),
             MakeFont(f.serif));
      break;
    case 11:
      DrawWithShadow(p, Emoji(QString::fromUtf8("\U0001F37A")), QRectF(10, 6, 108, 112));
      break;
    case 12:
      DrawWithShadow(p, Emoji(QString::fromUtf8("\U0001F96D")), QRectF(8, 8, 112, 112));
      break;
    case 13:
      PassionFruit(p);
      break;
    case 14:
      DrawWithShadow(p, Cappuccino(), QRectF(6, 6, 116, 116));
      break;
    default:
      return {};
  }
  return image;
}

}  // namespace art
