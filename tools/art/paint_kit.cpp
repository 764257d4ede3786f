/*
 * Shared drawing toolkit for the art pictures. Fonts load once from fixed system paths, and
 * loading throws if any font is missing. A module-wide picture scale, set by SetPictureScale, is
 * applied by NewImage, so drawers work in logical units while their images carry that device pixel
 * ratio; DropShadow and DrawFit read the ratio back from the painter's device. Text becomes 200
 * pixel paths, which FitPath fits into boxes. PaintShape then paints them in layers: a DropShadow
 * (a blurred offscreen silhouette from Blur), the outline, a gradient fill, a rim and gloss.
 */
#include "tools/art/paint_kit.h"

#include <QFile>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace art {

namespace {

// Returns the first family name the file registers. A missing file, or one Qt cannot load, throws,
// naming the Debian package that supplies it.
QString AddFont(const char* path, const char* package) {
  if (!QFile::exists(path)) {
    throw std::runtime_error(std::string("missing font ") + path + " (Debian package " + package +
                             ")");
  }
  const int id = QFontDatabase::addApplicationFont(path);
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (id < 0 || families.isEmpty()) throw std::runtime_error(std::string("cannot load ") + path);
  return families.front();
}

// Read by NewImage. main sets it for each catalogue scale and back to 1 before the icons.
int pictureScale = 1;

// Makes width * ratio by height * ratio pixels, rounded, with that device pixel ratio so painters
// keep working in logical units: 141 by 200 at ratio 2 becomes 282 by 400 pixels.
QImage ImageAt(int width, int height, qreal ratio, QColor fill) {
  QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_ARGB32_Premultiplied);
  if (ratio != 1) image.setDevicePixelRatio(ratio);
  image.fill(fill);
  return image;
}

}  // namespace

void SetPictureScale(int scale) {
  pictureScale = scale;
}
int PictureScale() {
  return pictureScale;
}

// The static is built on the first call, and later calls return the same families. Fonts with no
// field are registered only so that Qt can find them by family.
const Fonts& LoadFonts() {
  static const Fonts fonts = [] {
    Fonts f;
    f.sans = AddFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core");
    AddFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core");
    f.serif = AddFont("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", "fonts-dejavu-core");
    AddFont("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", "fonts-dejavu-extra");
    f.emoji =
        AddFont("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji");
    f.script =
        AddFont("/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf", "fonts-urw-base35");
    return f;
  }();
  return fonts;
}

// A 200 pixel size gives text paths enough detail before FitPath rescales them, and turning
// hinting off keeps outlines from snapping to the pixel grid.
QFont MakeFont(const QString& family, bool bold, bool italic) {
  QFont font(family);
  font.setPixelSize(200);
  font.setBold(bold);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QImage NewImage(int width, int height, QColor fill) {
  return ImageAt(width, height, pictureScale, fill);
}

// The text sits on a baseline at y = 0, so the path lies mostly above the origin; FitPath
// recentres it anyway.
QPainterPath TextPath(const QString& text, const QFont& font) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  return path;
}

// Maps the bounding-box centre onto the box centre, scaling each axis to fill the box, or both by
// the smaller factor when keepAspect is set. A 100 by 200 path fitted into a 50 by 50 box with
// keepAspect gets factors 0.5 and 0.25, so both become 0.25 and the result is 25 by 50, centred. A
// box with no width or height comes back unchanged, avoiding a division by zero.
QPainterPath FitPath(const QPainterPath& path, const QRectF& box, bool keepAspect) {
  const QRectF b = path.boundingRect();
  if (b.isEmpty()) return path;
  double sx = box.width() / b.width();
  double sy = box.height() / b.height();
  if (keepAspect) sx = sy = std::min(sx, sy);
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(sx, sy);
  t.translate(-b.center().x(), -b.center().y());
  return t.map(path);
}

// Three box-blur passes in each direction approximate a Gaussian. radius is in logical pixels and
// is scaled by the device ratio, so radius 3 at ratio 2 averages 13 pixels per pass. Premultiplied
// channels average correctly, so colour never exceeds alpha.
QImage Blur(const QImage& source, int radius) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(source.devicePixelRatio());
  radius = qRound(radius * source.devicePixelRatio());
  if (radius <= 0) return image;
  const int w = image.width(), h = image.height();
  // One buffer, long enough for the longest row or column, reused by every pass.
  std::vector<int> line(static_cast<size_t>(std::max(w, h)) * 4);
  auto pass = [&](bool horizontal) {
    const int length = horizontal ? w : h;
    const int count = horizontal ? h : w;
    const int window = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
      auto at = [&](int k) -> QRgb& {
        return reinterpret_cast<QRgb*>(image.scanLine(horizontal ? i : k))[horizontal ? k : i];
      };
      // The pixels are copied out first because the results are written back into the same pixels
      // that later windows still read.
      for (int k = 0; k < length; ++k) {
        const QRgb c = at(k);
        line[k * 4 + 0] = qAlpha(c);
        line[k * 4 + 1] = qRed(c);
        line[k * 4 + 2] = qGreen(c);
        line[k * 4 + 3] = qBlue(c);
      }
      int sum[4] = {0, 0, 0, 0};
      for (int k = -radius - 1; k < radius; ++k) {
        // Prime the window; samples outside count as transparent black.
        if (k >= 0 && k < length)
          for (int ch = 0; ch < 4; ++ch) sum[ch] += line[k * 4 + ch];
      }
      // A sliding window: add the sample entering at k + radius and drop the one leaving at k -
      // radius - 1, so the sum covers k - radius to k + radius. Samples past the edge count as
      // zero, but the divisor stays the full window, so edges fade: with radius 1, k = 0 averages
      // two real samples over 3.
      for (int k = 0; k < length; ++k) {
        const int add = k + radius, drop = k - radius - 1;
        if (add < length)
          for (int ch = 0; ch < 4; ++ch) sum[ch] += line[add * 4 + ch];
        if (drop >= 0)
          for (int ch = 0; ch < 4; ++ch) sum[ch] -= line[drop * 4 + ch];
        // qRgba takes red, green, blue and then alpha, and sum[0] holds the alpha.
        at(k) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
      }
    }
  };
  for (int n = 0; n < 3; ++n) {
    pass(true);
    pass(false);
  }
  return image;
}

// Renders the path through p's transform onto a transparent canvas the size of p's device, so the
// silhouette lands where the path would, then blurs it. The transform is reset before drawing, so
// offset is in device logical pixels and is not scaled. Alpha 0 or less draws nothing.
void DropShadow(QPainter& p, const QPainterPath& path, QPointF offset, int blur, double alpha) {
  if (alpha <= 0) return;
  const qreal ratio = p.device()->devicePixelRatio();
  QImage shadow = ImageAt(qRound(p.device()->width() / ratio), qRound(p.device()->height() / ratio),
                          ratio, Qt::transparent);
  {
    QPainter s(&shadow);
    s.setRenderHint(QPainter::Antialiasing);
    s.setTransform(p.transform());
    s.fillPath(path, Qt::black);
  }
  shadow = Blur(shadow, blur);
  p.save();
  p.resetTransform();
  p.setOpacity(alpha);
  p.drawImage(offset, shadow);
  p.restore();
}

// Layers in order: the shadow of the outlined shape, the outline, the gradient fill, then the rim
// and gloss clipped to the path so they never spill past the fill. save/restore undoes the clip.
void PaintShape(QPainter& p, const QPainterPath& path, const Look& look) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath outlined = path;
  if (look.outlineWidth > 0) {
    QPainterPathStroker stroker;
    stroker.setWidth(look.outlineWidth);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    // The stroke alone is only a band around the edge; uniting it with the path makes the outline
    // shape solid.
    outlined = stroker.createStroke(path).united(path);
  }
  DropShadow(p, outlined, look.shadowOffset, look.shadowBlur, look.shadowAlpha);
  if (look.outlineWidth > 0) p.fillPath(outlined, look.outline);

  const QRectF b = path.boundingRect();
  QLinearGradient fill(b.topLeft(), b.bottomLeft());
  fill.setColorAt(0, look.top);
  // A middle stop, 70% of the way to bottom at 55% height, keeps the lower part dark.
  fill.setColorAt(0.55, Mix(look.top, look.bottom, 0.7));
  fill.setColorAt(1, look.bottom);
  p.fillPath(path, fill);

  p.setClipPath(path);
  if (look.rim.alpha() > 0) {
    // A thin light line just inside the top-left edges.
    QPainterPath inner = path.translated(1.4, 1.6);
    // The path minus itself shifted 1.4 right and 1.6 down leaves a sliver along the top and left
    // edges.
    p.fillPath(path.subtracted(inner), look.rim);
  }
  if (look.gloss > 0) {
    QPainterPath glossArea;
    // The ellipse starts 0.55 of the height above the shape and is 1.0 tall, so inside the clip it
    // covers roughly the upper 45%. It is wider than the shape so its sides stay out of view.
    glossArea.addEllipse(QRectF(b.left() - b.width() * 0.3, b.top() - b.height() * 0.55,
                                b.width() * 1.6, b.height() * 1.0));
    QLinearGradient g(b.topLeft(), QPointF(b.left(), b.top() + b.height() * 0.45));
    // A gloss of 0.28 gives alpha 71 at the top, fading to 10.
    g.setColorAt(0, QColor(255, 255, 255, static_cast<int>(255 * look.gloss)));
    g.setColorAt(1, QColor(255, 255, 255, static_cast<int>(255 * look.gloss * 0.15)));
    p.fillPath(glossArea, g);
  }
  p.restore();
}

QImage Emoji(const QString& text) {
  QFont font(LoadFonts().emoji);
  font.setPixelSize(109);                                 // the native size of the colour bitmaps
  QImage canvas = ImageAt(260, 220, 1, Qt::transparent);  // raw material, at its own pixels
  {
    QPainter p(&canvas);
    p.setFont(font);
    p.drawText(QRect(0, 0, canvas.width(), canvas.height()), Qt::AlignCenter, text);
  }
  // Crops to the inclusive bounds of pixels with alpha above 8, dropping the faint fringe; if no
  // pixel qualifies, it throws.
  int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
  for (int y = 0; y < canvas.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width(); ++x) {
      if (qAlpha(row[x]) > 8) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (right < 0) throw std::runtime_error("the emoji font drew nothing");
  return canvas.copy(left, top, right - left + 1, bottom - top + 1);
}

void DrawFit(QPainter& p, const QImage& image, const QRectF& box) {
  // The aspect-fit factor: the image touches box on one axis and is centred on the other.
  const double s = std::min(box.width() / image.width(), box.height() / image.height());
  const QSizeF size(image.width() * s, image.height() * s);
  const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2,
                      size.width(), size.height());
  // Scale in steps of at most a half for a smooth result.
  QImage scaled = image;
  const qreal ratio = p.device()->devicePixelRatio();
  // An 880 pixel wide image into a 100 wide target at ratio 1 goes to 440, 220 and 110, and
  // drawImage makes the last step down to 100.
  while (scaled.width() > target.width() * ratio * 2) {
    scaled = scaled.scaled(scaled.width() / 2, scaled.height() / 2, Qt::IgnoreAspectRatio,
                           Qt::SmoothTransformation);
  }
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(target, scaled);
  p.restore();
}

// Works on unpremultiplied pixels so map sees true colours. Fully transparent pixels are skipped,
// and each pixel keeps its own alpha whatever map returns.
QImage Recolour(const QImage& source, const std::function<QColor(const QColor&)>& map) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) == 0) continue;
      QColor c = map(QColor::fromRgba(row[x]));
      c.setAlpha(qAlpha(row[x]));
      row[x] = c.rgba();
    }
  }
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Blends each channel, alpha too, t of the way from a to b, rounded: t = 0 gives a and t = 1 gives
// b.
QColor Mix(const QColor& a, const QColor& b, double t) {
  auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                m(a.alpha(), b.alpha()));
}

QColor WithAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

// Flattens image onto background as opaque RGB32, keeping its device pixel ratio.
QImage Opaque(const QImage& image, QColor background) {
  QImage out(image.size(), QImage::Format_RGB32);
  out.setDevicePixelRatio(image.devicePixelRatio());
  out.fill(background);
  QPainter p(&out);
  p.drawImage(0, 0, image);
  return out;
}

void PaintButtonFace(QPainter& p, const QRectF& r, const ButtonLook& look) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath outer;
  outer.addRoundedRect(r, look.radius, look.radius);
  QLinearGradient rim(r.topLeft(), r.bottomLeft());
  rim.setColorAt(0, look.rimLight);
  rim.setColorAt(1, look.rimDark);
  p.fillPath(outer, rim);

  // The face is inset by rimWidth, and its radius is cut by 0.8 of the rim, floored at 0, so the
  // corners stay roughly concentric: radius 8 with rim 2.5 gives 6.
  const QRectF inner = r.adjusted(look.rimWidth, look.rimWidth, -look.rimWidth, -look.rimWidth);
  const double ir = std::max(0.0, look.radius - look.rimWidth * 0.8);
  QPainterPath face;
  face.addRoundedRect(inner, ir, ir);
  QLinearGradient g(inner.topLeft(), inner.bottomLeft());
  g.setColorAt(0, look.faceTop);
  g.setColorAt(1, look.faceBottom);
  p.fillPath(face, g);

  if (look.gloss > 0) {
    p.setClipPath(face);
    QPainterPath shine;
    // The gloss band covers the top 48% of the face, clipped so it cannot reach the rim.
    shine.addRoundedRect(
        QRectF(inner.left() + 1, inner.top() + 1, inner.width() - 2, inner.height() * 0.48), ir,
        ir);
    QLinearGradient s(inner.topLeft(), QPointF(inner.left(), inner.top() + inner.height() * 0.5));
    s.setColorAt(0, QColor(255, 255, 255, static_cast<int>(255 * look.gloss)));
    s.setColorAt(1, QColor(255, 255, 255, static_cast<int>(255 * look.gloss * 0.2)));
    p.fillPath(shine, s);
  }
  p.restore();
}

void PaintText(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
               const Look& look, bool keepAspect) {
  // The text becomes a 200 pixel path, is fitted into box and is painted like any other shape.
  PaintShape(p, FitPath(TextPath(text, font), box, keepAspect), look);
}

}  // namespace art
