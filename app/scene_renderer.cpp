#include "app/scene_renderer.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <string>

#include "app/canvas_image.h"

namespace tindora {

namespace {

QColor ToColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}
QRect ToQRect(Rect r) {
  return QRect(r.x, r.y, r.w, r.h);
}

Qt::Alignment ToAlignment(Align a) {
  switch (a) {
    case Align::Right:
      return Qt::AlignRight;
    case Align::Centre:
      return Qt::AlignHCenter;
    case Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

// The part of the window a control may draw on: inside every container.
QRect ContainerClip(const Control& c, const QRect& window) {
  QRect clip = window;
  for (const Control* k = c.Container(); k; k = k->Container()) clip &= ToQRect(k->WindowRect());
  return clip;
}

// At least one pixel, so that a change of an empty record still meets what
// it drew.
QRect Touchable(QRect r) {
  if (r.width() < 1) r.setWidth(1);
  if (r.height() < 1) r.setHeight(1);
  return r;
}

// Where a window lies in the scene.
QRect PlaceOf(const Window& w) {
  return QRect(w.Left(), w.Top(), w.Width(), w.Height());
}

// A picture box whose surface fills it paints every pixel of its place.
bool CoversItsPlace(const Control& c) {
  const PixelCanvas* surface = c.Surface();
  return c.Kind() == ControlKind::PictureBox && surface && !surface->Null() &&
         surface->Width() >= c.WindowRect().w && surface->Height() >= c.WindowRect().h;
}

void DrawBevel(QPainter& p, const QRect& r, bool raised) {
  const QColor light = raised ? Qt::white : QColor(128, 128, 128);
  const QColor dark = raised ? Qt::black : Qt::white;
  p.setPen(light);
  p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
  p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
  p.setPen(dark);
  p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  p.drawLine(r.right(), r.top(), r.right(), r.bottom());
  if (raised) {
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
  }
}

// Grey text with a white shadow, as disabled captions look.
void DrawEtchedText(QPainter& p, const QRect& r, int flags, const QString& text) {
  p.setPen(Qt::white);
  p.drawText(r.translated(1, 1), flags, text);
  p.setPen(QColor(128, 128, 128));
  p.drawText(r, flags, text);
}

}  // namespace

SceneRenderer::SceneRenderer(const PictureStore& pictures) : pictures_(pictures) {}

void SceneRenderer::LoadBundledFonts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  const QDir fonts(":/fonts");
  for (const QString& name : fonts.entryList({"*.ttf"}, QDir::Files))
    QFontDatabase::addApplicationFont(fonts.filePath(name));
}

QFont SceneRenderer::FontFor(const Font& font) {
  // The layout's fonts are given in points at 96 dots per inch; pixel sizes
  // keep the scene the same on every screen.
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(std::max(1, int(std::lround(font.points * 96.0 / 72.0))));
  f.setBold(font.bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

const QImage* SceneRenderer::Picture(const std::string& key) {
  if (key.empty()) return nullptr;
  auto it = wrapped_.find(key);
  if (it == wrapped_.end()) {
    it = wrapped_.emplace(key, ImageOf(pictures_.Get(key))).first;
  }
  return it->second.isNull() ? nullptr : &it->second;
}

const QImage* SceneRenderer::Greyed(const std::string& key) {
  const QImage* source = Picture(key);
  if (!source) return nullptr;
  auto it = greyed_.find(key);
  if (it == greyed_.end()) {
    QImage grey(source->size(), QImage::Format_RGB32);
    for (int y = 0; y < grey.height(); ++y) {
      const QRgb* in = reinterpret_cast<const QRgb*>(source->constScanLine(y));
      QRgb* out = reinterpret_cast<QRgb*>(grey.scanLine(y));
      for (int x = 0; x < grey.width(); ++x) {
        // Washed-out grey: the shapes stay readable, the colour is gone.
        const int v = 96 + qGray(in[x]) * 128 / 255;
        out[x] = qRgb(v, v, v);
      }
    }
    it = greyed_.emplace(key, std::move(grey)).first;
  }
  return &it->second;
}

bool SceneRenderer::ReachesPastRecord(const Control& c) const {
  return (c.Kind() == ControlKind::Label && c.autoSize) ||
         (c.Kind() == ControlKind::Image && !c.stretch);
}

QRect SceneRenderer::Extent(const Control& c) {
  const QRect r = ToQRect(c.WindowRect());
  if (c.Kind() == ControlKind::Image && !c.stretch) {
    const QImage* pic = Picture(c.Picture());
    return pic ? QRect(r.topLeft(), pic->size()) : r;
  }
  if (c.Kind() != ControlKind::Label || !c.autoSize) return r;
  // A label sized to its text keeps the edge its alignment holds: the left
  // edge, the right edge (Left + Width, where the layout puts right-aligned
  // numbers such as the bet ending at 271) or the centre.
  const QSize text = TextSize(c);
  int left = r.left();
  if (c.alignment == Align::Right) left = r.left() + r.width() - text.width();
  if (c.alignment == Align::Centre) left = r.left() + (r.width() - text.width()) / 2;
  return QRect(left, r.top(), text.width(), text.height());
}

QSize SceneRenderer::TextSize(const Control& c) {
  std::string key = std::to_string(c.font.points) + (c.font.bold ? "b:" : ":") + c.Caption();
  auto it = textSizes_.find(key);
  if (it != textSizes_.end()) return it->second;
  // Counters change caption on every step of a count-up: keep the cache small.
  if (textSizes_.size() > 4096) textSizes_.clear();
  const QFontMetrics fm(FontFor(c.font));
  const QSize size = c.Caption().empty()
                         ? QSize(0, fm.height())
                         : fm.boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft | Qt::AlignTop,
                                           QString::fromStdString(c.Caption()))
                               .size();
  return textSizes_.emplace(std::move(key), size).first->second;
}

QRect SceneRenderer::Reach(const Window& window, const QRect& area) {
  QRect reach = area;
  const QRect touched = Touchable(area);
  for (const Control* c : window.Controls()) {
    if (!ReachesPastRecord(*c)) continue;
    if (!Touchable(ToQRect(c->WindowRect())).intersects(touched)) continue;
    auto it = drawn_.find(c);
    if (it != drawn_.end()) reach |= it->second;
    reach |= Extent(*c);
  }
  return reach;
}

const PixelCanvas* SceneRenderer::SoleCanvas(const std::vector<const Window*>& windows,
                                             const QRect& area, QPoint& origin) {
  for (auto w = windows.rbegin(); w != windows.rend(); ++w) {
    const QRect place = PlaceOf(**w);
    if (!place.intersects(area)) continue;
    if (!place.contains(area)) return nullptr;  // more than one window shows here
    const QRect whole(0, 0, place.width(), place.height());
    const QRect inWindow = area.translated(-place.topLeft());
    const std::vector<Control*>& controls = (*w)->Controls();
    // The topmost control drawn in the area must be the canvas, filling it.
    for (auto c = controls.rbegin(); c != controls.rend(); ++c) {
      const Control& k = **c;
      if (!k.ShownOnScreen()) continue;
      const QRect clip = ContainerClip(k, whole);
      if (!(clip & Extent(k)).intersects(inWindow)) continue;
      if (!CoversItsPlace(k) || !(clip & ToQRect(k.WindowRect())).contains(inWindow))
        return nullptr;
      origin = place.topLeft() + ToQRect(k.WindowRect()).topLeft();
      return k.Surface();
    }
    return nullptr;
  }
  return nullptr;
}

void SceneRenderer::Render(const std::vector<const Window*>& windows, QImage& scene,
                           const QRect& area) {
  QPainter p(&scene);
  p.setClipRect(area);
  // Black where no window lies; each window fills its own place.
  QRegion bare(area);
  for (const Window* w : windows) bare -= PlaceOf(*w);
  for (const QRect& r : bare) p.fillRect(r, Qt::black);
  for (const Window* w : windows) {
    const QRect place = PlaceOf(*w);
    const QRect part = area & place;
    if (part.isEmpty()) continue;
    p.save();
    p.translate(place.topLeft());
    RenderWindow(*w, p, part.translated(-place.topLeft()));
    p.restore();
  }
}

void SceneRenderer::RenderWindow(const Window& window, QPainter& p, const QRect& area) {
  const QRect whole(0, 0, window.Width(), window.Height());
  const QRect visible = area & whole;
  if (visible.isEmpty()) return;
  // What each control may draw: its containers' clip, less the places of
  // controls above it that paint every pixel of their own (the reel window,
  // repainted on every step of a spin, hides the game area's fill).
  const std::vector<Control*>& controls = window.Controls();
  std::vector<QRegion> open(controls.size());
  QRegion covered;
  for (std::size_t i = controls.size(); i-- > 0;) {
    const Control& c = *controls[i];
    if (!c.ShownOnScreen()) continue;
    const QRect clip = ContainerClip(c, visible);
    open[i] = QRegion(clip) - covered;
    if (CoversItsPlace(c)) covered |= clip & ToQRect(c.WindowRect());
  }
  p.save();
  p.setClipRect(visible);
  for (const QRect& r : QRegion(visible) - covered) p.fillRect(r, ToColor(window.backColour));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control* c = controls[i];
    if (!c->ShownOnScreen()) continue;
    const QRect extent = Extent(*c);
    if (ReachesPastRecord(*c)) drawn_[c] = extent;
    if (!open[i].intersects(extent)) continue;
    p.save();
    if (open[i].rectCount() == 1)
      p.setClipRect(open[i].boundingRect());
    else
      p.setClipRegion(open[i]);
    switch (c->Kind()) {
      case ControlKind::Label:
        DrawLabel(*c, p);
        break;
      case ControlKind::Button:
        DrawButton(*c, p);
        break;
      case ControlKind::Image:
        DrawImage(*c, p);
        break;
      case ControlKind::PictureBox:
        DrawPictureBox(*c, p);
        break;
      case ControlKind::Frame:
        DrawFrame(*c, p);
        break;
      case ControlKind::OptionButton:
        DrawOptionButton(*c, p);
        break;
    }
    p.restore();
  }
  p.restore();
}

void SceneRenderer::DrawLabel(const Control& c, QPainter& p) {
  const QRect r = Extent(c);
  if (!c.transparent) p.fillRect(r, ToColor(c.backColour));
  if (c.Caption().empty()) return;
  p.setFont(FontFor(c.font));
  // A fixed-size label wraps its words inside its box; a sized one is one run.
  const int flags =
      int(ToAlignment(c.alignment)) | Qt::AlignTop | (c.autoSize ? 0 : int(Qt::TextWordWrap));
  const QString text = QString::fromStdString(c.Caption());
  if (c.Enabled()) {
    p.setPen(ToColor(c.foreColour));
    p.drawText(r, flags, text);
  } else {
    DrawEtchedText(p, r, flags, text);
  }
}

void SceneRenderer::DrawButton(const Control& c, QPainter& p) {
  const QRect r = ToQRect(c.WindowRect());
  p.setClipRect(r, Qt::IntersectClip);
  const QImage* pic = c.Enabled() ? Picture(c.Picture()) : Picture(c.DisabledPicture());
  if (!pic && !c.Enabled()) pic = Greyed(c.Picture());
  if (pic) {
    // A picture button shows its picture centred; its words are in the picture.
    p.fillRect(r, ToColor(c.backColour));
    p.drawImage(r.x() + (r.width() - pic->width()) / 2, r.y() + (r.height() - pic->height()) / 2,
                *pic);
    return;
  }
  p.fillRect(r, ToColor(c.backColour));
  DrawBevel(p, r, true);
  if (c.Caption().empty()) return;
  p.setFont(FontFor(c.font));
  const int flags = Qt::AlignCenter | Qt::TextWordWrap;
  const QRect inside = r.adjusted(3, 3, -3, -3);
  const QString text = QString::fromStdString(c.Caption());
  if (c.Enabled()) {
    p.setPen(ToColor(c.foreColour));
    p.drawText(inside, flags, text);
  } else {
    DrawEtchedText(p, inside, flags, text);
  }
}

void SceneRenderer::DrawImage(const Control& c, QPainter& p) {
  const QImage* pic = Picture(c.Picture());
  if (!pic) return;
  const QRect r = ToQRect(c.WindowRect());
  if (c.stretch) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(r, *pic);
  } else {
    p.drawImage(r.topLeft(), *pic);
  }
}

void SceneRenderer::DrawPictureBox(const Control& c, QPainter& p) {
  const QRect r = ToQRect(c.WindowRect());
  p.setClipRect(r, Qt::IntersectClip);
  if (!CoversItsPlace(c)) p.fillRect(r, ToColor(c.backColour));
  if (const PixelCanvas* surface = c.Surface(); surface && !surface->Null()) {
    // The reel window's pixels, drawn in place without a copy.
    p.drawImage(r.topLeft(), ImageOf(*surface));
  } else if (const QImage* pic = Picture(c.Picture())) {
    p.drawImage(r.topLeft(), *pic);
  }
}

void SceneRenderer::DrawFrame(const Control& c, QPainter& p) {
  const QRect r = ToQRect(c.WindowRect());
  p.setClipRect(r, Qt::IntersectClip);
  p.fillRect(r, ToColor(c.backColour));
  const QFont font = FontFor(c.font);
  const QFontMetrics fm(font);
  const QString text = QString::fromStdString(c.Caption());
  const QRect box = r.adjusted(0, fm.height() / 2, -1, -1);
  // Etched group outline.
  p.setPen(QColor(128, 128, 128));
  p.drawRect(box.adjusted(0, 0, -1, -1));
  p.setPen(Qt::white);
  p.drawRect(box.adjusted(1, 1, 0, 0));
  if (text.isEmpty()) return;
  const QRect caption(r.x() + 8, r.y(), fm.horizontalAdvance(text) + 4, fm.height());
  p.fillRect(caption, ToColor(c.backColour));
  p.setFont(font);
  if (c.Enabled()) {
    p.setPen(ToColor(c.foreColour));
    p.drawText(caption, Qt::AlignCenter, text);
  } else {
    DrawEtchedText(p, caption, Qt::AlignCenter, text);
  }
}

void SceneRenderer::DrawOptionButton(const Control& c, QPainter& p) {
  const QRect r = ToQRect(c.WindowRect());
  p.setClipRect(r, Qt::IntersectClip);
  p.fillRect(r, ToColor(c.backColour));
  constexpr int kDot = 12;
  const QRect circle(r.x() + 1, r.y() + (r.height() - kDot) / 2, kDot, kDot);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(128, 128, 128));
  p.setBrush(c.Enabled() ? Qt::white : QColor(192, 192, 192));
  p.drawEllipse(QRectF(circle).adjusted(0.5, 0.5, -0.5, -0.5));
  if (c.Value()) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.Enabled() ? Qt::black : QColor(128, 128, 128));
    p.drawEllipse(QRectF(circle).adjusted(3.5, 3.5, -3.5, -3.5));
  }
  p.restore();
  if (c.Caption().empty()) return;
  p.setFont(FontFor(c.font));
  const QRect text = r.adjusted(kDot + 6, 0, 0, 0);
  const int flags = Qt::AlignLeft | Qt::AlignVCenter;
  const QString caption = QString::fromStdString(c.Caption());
  if (c.Enabled()) {
    p.setPen(ToColor(c.foreColour));
    p.drawText(text, flags, caption);
  } else {
    DrawEtchedText(p, text, flags, caption);
  }
}

}  // namespace tindora
