/*
 * Paints window records either into a scene image at scale one or onto a device painter at any
 * SceneScale. Render fills the parts of the area that no window covers with black, then hands each
 * window to RenderPlaced. RenderPlaced works out what each control may draw, fills the window's
 * colour and sends every shown control by kind to its Draw method. Caches hold store pictures by
 * key, greyed pictures, text sizes and the last extent of controls that reach past their record;
 * SetScale clears the ones that depend on the scale. Reach reads the extents RenderPlaced records,
 * so it sees only what earlier renders drew.
 */
#include "app/scene_renderer.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <string>

#include "app/canvas_image.h"
#include "app/number_fit.h"
#include "platform/scaled_canvas.h"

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
  // Left falls through to here, as would any value outside the listed cases.
  return Qt::AlignLeft;
}

// The part of the window a control may draw on: inside every container.
QRect ContainerClip(const Control& c, const QRect& window) {
  QRect clip = window;
  // Walks outward through each container to the outermost; a control with no container keeps the
  // whole window.
  for (const Control* k = c.Container(); k; k = k->Container()) clip &= ToQRect(k->WindowRect());
  return clip;
}

// At least one pixel, so that a change of an empty record still meets what
// it drew.
QRect Touchable(QRect r) {
  // QRect::intersects is false for an empty rectangle, so a 0-wide label at (10, 5) becomes 1 wide
  // here and can still be found.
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
  // A surface smaller than the record in either direction leaves a margin, which DrawPictureBox
  // then fills with the back colour.
  return c.Kind() == ControlKind::PictureBox && surface && !surface->Null() &&
         surface->Width() >= c.WindowRect().w && surface->Height() >= c.WindowRect().h;
}

// Raised: white top and left, black bottom and right, with a grey inner shadow one pixel in.
// Sunken: grey top and left, white bottom and right. Right and bottom are the inclusive last
// pixels.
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

// A bevel of lines `t` device pixels thick.
void DrawThickBevel(QPainter& p, const QRect& r, int t) {
  const QColor grey(128, 128, 128);
  // With t = 2, the black strips take the last two rows and columns, and the grey shadow takes the
  // two just inside them, shortened at each end.
  p.fillRect(QRect(r.left(), r.top(), r.width() - t, t), Qt::white);
  p.fillRect(QRect(r.left(), r.top(), t, r.height() - t), Qt::white);
  p.fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), Qt::black);
  p.fillRect(QRect(r.right() - t + 1, r.top(), t, r.height()), Qt::black);
  p.fillRect(QRect(r.left() + t, r.bottom() - 2 * t + 1, r.width() - 3 * t, t), grey);
  p.fillRect(QRect(r.right() - 2 * t + 1, r.top() + t, t, r.height() - 3 * t), grey);
}

// Grey text with a white shadow, as disabled captions look.
void DrawEtchedText(QPainter& p, const QRect& r, int flags, const QString& text, int shadow = 1) {
  // The shadow is drawn first, moved down and right by `shadow` pixels, so the grey text lies over
  // it.
  p.setPen(Qt::white);
  p.drawText(r.translated(shadow, shadow), flags, text);
  p.setPen(QColor(128, 128, 128));
  p.drawText(r, flags, text);
}

QImage Grey(const QImage& source) {
  QImage grey(source.size(), QImage::Format_RGB32);
  for (int y = 0; y < grey.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    QRgb* out = reinterpret_cast<QRgb*>(grey.scanLine(y));
    for (int x = 0; x < grey.width(); ++x) {
      // Washed-out grey: the shapes stay readable, the colour is gone.
      const int v = 96 + qGray(in[x]) * 128 / 255;
      out[x] = qRgb(v, v, v);
    }
  }
  return grey;
}

// The image of 32-bit pixels a painter writes to, when its pixels can be
// written directly at a whole-pixel offset; null otherwise.
QImage* DirectTarget(QPainter& p, QPoint& offset) {
  // Only an image device with a pure translation by whole pixels, in one of the three 32-bit
  // formats, qualifies; scaling, rotation or a fractional offset returns null, and the caller
  // falls back to drawImage.
  QPaintDevice* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return nullptr;
  QImage& image = *static_cast<QImage*>(device);
  const QTransform t = p.deviceTransform();
  if (t.type() > QTransform::TxTranslate || t.dx() != int(t.dx()) || t.dy() != int(t.dy()))
    return nullptr;
  const QImage::Format f = image.format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 &&
      f != QImage::Format_ARGB32_Premultiplied)
    return nullptr;
  offset = QPoint(int(t.dx()), int(t.dy()));
  return &image;
}

}  // namespace

int SceneScale::X(int x) const {
  // Rounds half up: at scale 1.5, x = 3 gives 4.5 + 0.5, floored to 5.
  return origin.x() + int(std::floor(x * scale + 0.5));
}
int SceneScale::Y(int y) const {
  return origin.y() + int(std::floor(y * scale + 0.5));
}
QRect SceneScale::Map(const QRect& r) const {
  const int l = X(r.x()), t = Y(r.y());
  // Edges map on their own and the width is their difference, so rectangles sharing an edge meet
  // exactly. At scale 1.5, x = 1 with width 1 maps to 2..3 (width 1), and x = 2 with width 1 maps
  // to 3..5 (width 2).
  return QRect(l, t, X(r.x() + r.width()) - l, Y(r.y() + r.height()) - t);
}

// Where one window's controls go on the device.
struct SceneRenderer::Placing {
  SceneScale at;
  QPoint window;  // the window's place in the scene
  QRegion clip;   // device pixels this control may draw
  // Adds the window's scene place before mapping, so rounding follows the scene grid, not the
  // window's own.
  QRect Device(const QRect& inWindow) const { return at.Map(inWindow.translated(window)); }
  // Scaled line thickness, never below 1: at scale 1.5, Thick(1) is 2 and Thick(4) is 6.
  int Thick(int pixels) const { return std::max(1, int(std::lround(pixels * at.scale))); }
  bool Unscaled() const { return at.scale == 1.0; }
};

SceneRenderer::SceneRenderer(const PictureStore& pictures)
    : pictures_(pictures), scaled_(std::make_shared<ScaledPictures>(pictures)) {}

void SceneRenderer::SetScale(double scale) {
  // Text sizes and greyed pictures depend on the scale and are dropped; wrapped_ holds scene-size
  // pictures and is kept.
  if (scale == scale_) return;
  scale_ = scale;
  textSizes_.clear();
  scaled_->Clear();
  greyed_.clear();
}

int SceneRenderer::DeviceSliceRows(double scale) {
  // The small epsilon keeps a product that should be whole from flooring one row short; scale 1.5
  // gives 48 rows, scale 1.3 gives floor(41.6) = 41.
  return std::max(1, int(std::floor(32 * scale + 1e-9)));
}

void SceneRenderer::LoadBundledFonts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  // Registers every .ttf file in the :/fonts resource directory, only on the first call.
  const QDir fonts(":/fonts");
  for (const QString& name : fonts.entryList({"*.ttf"}, QDir::Files))
    QFontDatabase::addApplicationFont(fonts.filePath(name));
}

QFont SceneRenderer::FontFor(const Font& font, double scale) {
  // The layout's fonts are given in points at 96 dots per inch; pixel sizes
  // keep the scene the same on every screen.
  QFont f(QStringLiteral("DejaVu Sans"));
  // 12 points is 12 * 96 / 72 = 16 pixels at scale 1 and 24 pixels at scale 1.5.
  f.setPixelSize(std::max(1, int(std::lround(font.points * 96.0 / 72.0 * scale))));
  f.setBold(font.bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

const QImage* SceneRenderer::Picture(const std::string& key) {
  if (key.empty()) return nullptr;
  auto it = wrapped_.find(key);
  if (it == wrapped_.end()) {
    // A missing picture is stored as a null image too, so each key reaches the store at most once.
    it = wrapped_.emplace(key, ImageOf(pictures_.Get(key))).first;
  }
  // The pointer stays valid: std::map nodes do not move on insertion, and wrapped_ is never
  // cleared.
  return it->second.isNull() ? nullptr : &it->second;
}

const QImage* SceneRenderer::Greyed(const std::string& key) {
  const QImage* source = Picture(key);
  if (!source) return nullptr;
  auto it = greyed_.find(key);
  // Cached under the plain key; sized greyed pictures share the map under keys carrying their
  // size.
  if (it == greyed_.end()) it = greyed_.emplace(key, Grey(*source)).first;
  return &it->second;
}

QImage SceneRenderer::PictureFor(const std::string& key, const QRect& device, bool greyed) {
  // The scaled source at the device size; no picture yields a null image, which drawImage draws as
  // nothing.
  const auto made = scaled_->Get(key, device.width(), device.height());
  if (!made) return {};
  if (!greyed) return ImageOf(made);
  // A 60 by 30 device rectangle for key "btn" is cached as "btn#60x30", so each size is greyed
  // once until SetScale clears it.
  const std::string name =
      key + "#" + std::to_string(device.width()) + "x" + std::to_string(device.height());
  auto it = greyed_.find(name);
  if (it == greyed_.end()) it = greyed_.emplace(name, Grey(ImageOf(*made))).first;
  return it->second;
}

bool SceneRenderer::ReachesPastRecord(const Control& c) const {
  // These are the only controls whose drawn area can differ from their WindowRect.
  return (c.Kind() == ControlKind::Label && c.autoSize) ||
         (c.Kind() == ControlKind::Image && !c.stretch);
}

QRect SceneRenderer::Extent(const Control& c) {
  const QRect r = ToQRect(c.WindowRect());
  if (c.Kind() == ControlKind::Image && !c.stretch) {
    const QImage* pic = Picture(c.Picture());
    // An unstretched image takes its picture's own size at its top left; with no picture, it falls
    // back to the record.
    return pic ? QRect(r.topLeft(), pic->size()) : r;
  }
  if (c.Kind() != ControlKind::Label || !c.autoSize) return r;
  // A label sized to its text keeps the edge its alignment holds: the left
  // edge, the right edge (Left + Width, where the layout puts right-aligned
  // numbers such as the bet ending at 271) or the centre.
  const QSize text = TextSize(c);
  int left = r.left();
  // A record at x = 200, 71 wide, ending at 271, with text 40 wide: right-aligned text starts at
  // 231, and centred text at 200 + 31 / 2 = 215.
  if (c.alignment == Align::Right) left = r.left() + r.width() - text.width();
  if (c.alignment == Align::Centre) left = r.left() + (r.width() - text.width()) / 2;
  return QRect(left, r.top(), text.width(), text.height());
}

QSize SceneRenderer::TextSize(const Control& c) {
  // The key joins the font size, the bold flag and the caption, so the same text in another font
  // is measured apart.
  std::string key = std::to_string(c.font.points) + (c.font.bold ? "b:" : ":") + c.Caption();
  auto it = textSizes_.find(key);
  if (it != textSizes_.end()) return it->second;
  // Counters change caption on every step of a count-up: keep the cache small.
  if (textSizes_.size() > 4096) textSizes_.clear();
  const QFontMetrics fm(FontFor(c.font, scale_));
  // An empty caption has no width but keeps one line's height.
  QSize size = c.Caption().empty()
                   ? QSize(0, fm.height())
                   : fm.boundingRect(QRect(0, 0, 40000, 40000), Qt::AlignLeft | Qt::AlignTop,
                                     QString::fromStdString(c.Caption()))
                         .size();
  // The text is measured in device pixels at scale_, then turned back into scene pixels. At scale
  // 1.5, 61 by 24 becomes 41 + 1 by 16 + 1.
  if (scale_ != 1.0) {
    // In scene pixels, with one to spare for the rounding of places.
    size = QSize(int(std::ceil(size.width() / scale_)) + (size.width() > 0 ? 1 : 0),
                 int(std::ceil(size.height() / scale_)) + 1);
  }
  return textSizes_.emplace(std::move(key), size).first->second;
}

QRect SceneRenderer::Reach(const Window& window, const QRect& area) {
  QRect reach = area;
  // Touchable is applied to both sides, so empty records and an empty area can still meet.
  const QRect touched = Touchable(area);
  for (const Control* c : window.Controls()) {
    if (!ReachesPastRecord(*c)) continue;
    if (!Touchable(ToQRect(c->WindowRect())).intersects(touched)) continue;
    auto it = drawn_.find(c);
    // The extent from the last render covers what must be erased; the current extent covers what
    // will be drawn.
    if (it != drawn_.end()) reach |= it->second;
    reach |= Extent(*c);
  }
  return reach;
}

const PixelCanvas* SceneRenderer::SoleCanvas(const std::vector<const Window*>& windows,
                                             const QRect& area, QPoint& origin) {
  // Windows are scanned from the top. The first one touching the area decides, and it must hold
  // the whole area.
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
      // Only the control drawn topmost in the area matters. If it is not a covering picture box
      // whose clipped record holds the area, the result is null.
      if (!(clip & Extent(k)).intersects(inWindow)) continue;
      if (!CoversItsPlace(k) || !(clip & ToQRect(k.WindowRect())).contains(inWindow))
        return nullptr;
      origin = place.topLeft() + ToQRect(k.WindowRect()).topLeft();
      return k.Surface();
    }
    // No control meets the area, so the window's own colour shows there.
    return nullptr;
  }
  return nullptr;
}

void SceneRenderer::Render(const std::vector<const Window*>& windows, QImage& scene,
                           const QRect& area) {
  QPainter p(&scene);
  // The clip keeps the painter from touching scene pixels outside the area.
  p.setClipRect(area);
  Render(windows, p, area, SceneScale{});
}

void SceneRenderer::Render(const std::vector<const Window*>& windows, QPainter& p,
                           const QRect& area, const SceneScale& at) {
  // Without a clip, the mapped area stands in as the limit. Save and restore leave the caller's
  // clip as it was.
  const QRegion outer = p.hasClipping() ? p.clipRegion() : QRegion(at.Map(area));
  const QRegion device = outer & at.Map(area);
  if (device.isEmpty()) return;
  p.save();
  p.setClipRegion(device);
  // Black where no window lies; each window fills its own place.
  QRegion bare(area);
  // Black goes only where no window lies. Windows are drawn in full, lower ones first, with no
  // skipping of hidden parts.
  for (const Window* w : windows) bare -= PlaceOf(*w);
  for (const QRect& r : bare) p.fillRect(at.Map(r), Qt::black);
  p.restore();
  for (const Window* w : windows) {
    const QRect place = PlaceOf(*w);
    const QRect part = area & place;
    if (part.isEmpty()) continue;
    p.save();
    // The clip is reset per window, so one window's narrowed clip never carries into the next.
    p.setClipRegion(device);
    // Places inside the window map from the scene's own grid, so windows at
    // odd places round the same way the scene does.
    RenderPlaced(*w, p, part.translated(-place.topLeft()), at, place.topLeft(), device);
    p.restore();
  }
}

void SceneRenderer::RenderWindow(const Window& window, QPainter& p, const QRect& area,
                                 const SceneScale& at) {
  // Place (0, 0) puts the window's top left at the scale's origin.
  const QRegion device = (p.hasClipping() ? p.clipRegion() : QRegion(at.Map(area))) & at.Map(area);
  RenderPlaced(window, p, area, at, QPoint(0, 0), device);
}

void SceneRenderer::RenderPlaced(const Window& window, QPainter& p, const QRect& area,
                                 const SceneScale& at, QPoint place, const QRegion& device) {
  const QRect whole(0, 0, window.Width(), window.Height());
  const QRect visible = area & whole;
  if (visible.isEmpty() || device.isEmpty()) return;
  Placing placing{at, place, {}};
  // Maps a region in window coordinates to device pixels, one rectangle at a time, and clips it to
  // the device region.
  auto mapped = [&](const QRegion& r) {
    QRegion out;
    for (const QRect& rect : r) out |= placing.Device(rect);
    return out & device;
  };
  // What each control may draw: its containers' clip, less the places of
  // controls above it that paint every pixel of their own (the reel window,
  // repainted on every step of a spin, hides the game area's fill).
  const std::vector<Control*>& controls = window.Controls();
  std::vector<QRegion> open(controls.size());
  QRegion covered;
  // Runs from the topmost control down, so `covered` holds only the covering picture boxes above
  // control i. A fill under the reel window thus loses the reel's place.
  for (std::size_t i = controls.size(); i-- > 0;) {
    const Control& c = *controls[i];
    if (!c.ShownOnScreen()) continue;
    const QRect clip = ContainerClip(c, visible);
    open[i] = QRegion(clip) - covered;
    // Only the part inside the covering control's containers counts as covered.
    if (CoversItsPlace(c)) covered |= clip & ToQRect(c.WindowRect());
  }
  p.save();
  p.setClipRegion(mapped(QRegion(visible)));
  // The window colour goes only where no covering picture box will paint, so those pixels are
  // painted once.
  for (const QRect& r : QRegion(visible) - covered)
    p.fillRect(placing.Device(r), ToColor(window.backColour));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control* c = controls[i];
    if (!c->ShownOnScreen()) continue;
    const QRect extent = Extent(*c);
    // Recorded before the visibility test, so Reach learns the extent even when nothing of the
    // control is drawn this time.
    if (ReachesPastRecord(*c)) drawn_[c] = extent;
    if (!open[i].intersects(extent)) continue;
    // An empty clip skips the control; otherwise the single-rectangle case is set as a rectangle
    // and any other shape as a region.
    placing.clip = mapped(open[i]);
    if (placing.clip.isEmpty()) continue;
    p.save();
    if (placing.clip.rectCount() == 1)
      p.setClipRect(placing.clip.boundingRect());
    else
      p.setClipRegion(placing.clip);
    switch (c->Kind()) {
      case ControlKind::Label:
        DrawLabel(*c, p, placing);
        break;
      case ControlKind::Button:
        DrawButton(*c, p, placing);
        break;
      case ControlKind::Image:
        DrawImage(*c, p, placing);
        break;
      case ControlKind::PictureBox:
        DrawPictureBox(*c, p, placing);
        break;
      case ControlKind::Frame:
        DrawFrame(*c, p, placing);
        break;
      case ControlKind::OptionButton:
      case ControlKind::CheckBox:
        DrawOptionButton(*c, p, placing);
        break;
    }
    p.restore();
  }
  p.restore();
}

void SceneRenderer::DrawLabel(const Control& c, QPainter& p, const Placing& at) {
  // Extent, not the record, so an autosized label fills and clips to the box its text takes.
  const QRect r = at.Device(Extent(c));
  if (!c.transparent) p.fillRect(r, ToColor(c.backColour));
  if (c.Caption().empty()) return;
  p.setFont(FontFor(c.font, at.at.scale));
  // One line, clipped at the box's edge: a number never wraps. A message
  // wraps and is set smaller until it fits whole, at any scale.
  p.setClipRect(r, Qt::IntersectClip);
  int flags = int(ToAlignment(c.alignment)) | Qt::AlignTop;
  if (c.wordWrap) {
    const QString message = QString::fromStdString(c.Caption());
    flags = int(ToAlignment(c.alignment)) | Qt::AlignVCenter | Qt::TextWordWrap;
    // The message keeps a margin of 4 scene pixels at the sides and 2 at the top and bottom,
    // scaled.
    const QRect inside = r.adjusted(at.Thick(4), at.Thick(2), -at.Thick(4), -at.Thick(2));
    // Shrinks in 5% steps down to about a third of the size. If nothing fits, the smallest size
    // stays and the text is clipped to the box.
    for (double part = 1.0; part > 0.3; part -= 0.05) {
      Font smaller = c.font;
      smaller.points *= part;
      p.setFont(FontFor(smaller, at.at.scale));
      const QRect need = p.fontMetrics().boundingRect(inside, flags, message);
      if (need.width() <= inside.width() && need.height() <= inside.height()) break;
    }
    p.setPen(ToColor(c.foreColour));
    p.drawText(inside, flags, message);
    return;
  }
  // A number too wide for the box loses decimals rather than a half digit.
  const QFontMetricsF metrics(p.font());
  // The test given is whether a string's advance in the label's font fits the device width of the
  // box.
  const QString text = QString::fromStdString(RoundedToFit(c.Caption(), [&](const std::string& t) {
    return metrics.horizontalAdvance(QString::fromStdString(t)) <= r.width();
  }));
  if (c.Enabled()) {
    p.setPen(ToColor(c.foreColour));
    p.drawText(r, flags, text);
  } else {
    // The shadow offset scales with the line thickness.
    DrawEtchedText(p, r, flags, text, at.Thick(1));
  }
}

void SceneRenderer::DrawButton(const Control& c, QPainter& p, const Placing& at) {
  const QRect box = ToQRect(c.WindowRect());
  const QRect r = at.Device(box);
  p.setClipRect(r, Qt::IntersectClip);
  const std::string& key = c.Enabled() ? c.Picture() : c.DisabledPicture();
  const QImage* pic = Picture(key);
  // A disabled button without a disabled picture of its own shows its enabled picture greyed;
  // `greyed` is false when it has neither.
  const bool greyed = !pic && !c.Enabled() && Picture(c.Picture());
  if (greyed) pic = Picture(c.Picture());
  if (pic) {
    // A picture button shows its picture centred; its words are in the picture.
    p.fillRect(r, ToColor(c.backColour));
    // Centred at scene size: a 60 by 20 picture in an 80 by 30 box sits 10 across and 5 down. A
    // larger picture gets negative offsets and is clipped to the box.
    const QRect place(box.x() + (box.width() - pic->width()) / 2,
                      box.y() + (box.height() - pic->height()) / 2, pic->width(), pic->height());
    if (at.Unscaled()) {
      p.drawImage(at.Device(place).topLeft(), greyed ? *Greyed(c.Picture()) : *pic);
    } else {
      const QRect device = at.Device(place);
      // At a scale, the source is made for the mapped rectangle's size, so the painter never
      // scales it.
      p.drawImage(device.topLeft(), PictureFor(greyed ? c.Picture() : key, device, greyed));
    }
    return;
  }
  p.fillRect(r, ToColor(c.backColour));
  const int t = at.Thick(1);
  // One-pixel lines use drawLine; thicker ones need filled strips, since scaled pen lines would
  // not stay whole pixels.
  if (t == 1)
    DrawBevel(p, r, true);
  else
    DrawThickBevel(p, r, t);
  if (c.Caption().empty()) return;
  p.setFont(FontFor(c.font, at.at.scale));
  const int flags = Qt::AlignCenter | Qt::TextWordWrap;
  // The caption stays three line thicknesses inside the bevel and wraps within that box.
  const QRect inside = r.adjusted(3 * t, 3 * t, -3 * t, -3 * t);
  const QString text = QString::fromStdString(c.Caption());
  if (c.Enabled()) {
    p.setPen(ToColor(c.foreColour));
    p.drawText(inside, flags, text);
  } else {
    DrawEtchedText(p, inside, flags, text, t);
  }
}

void SceneRenderer::DrawImage(const Control& c, QPainter& p, const Placing& at) {
  const QImage* pic = Picture(c.Picture());
  if (!pic) return;
  const QRect r = ToQRect(c.WindowRect());
  if (at.Unscaled()) {
    if (c.stretch) {
      // Only a stretched image is scaled by the painter, and only at scale 1; an unstretched one
      // keeps its own size and may spill past its record.
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(at.Device(r), *pic);
    } else {
      p.drawImage(at.Device(r).topLeft(), *pic);
    }
    return;
  }
  // Either the record's device rectangle or that of the picture's natural size; PictureFor makes
  // the source at exactly that size.
  const QRect device = at.Device(c.stretch ? r : QRect(r.topLeft(), pic->size()));
  p.drawImage(device.topLeft(), PictureFor(c.Picture(), device, false));
}

void SceneRenderer::DrawPictureBox(const Control& c, QPainter& p, const Placing& at) {
  const QRect box = ToQRect(c.WindowRect());
  const QRect r = at.Device(box);
  p.setClipRect(r, Qt::IntersectClip);
  const PixelCanvas* surface = c.Surface();
  // A surface that fills the box paints every pixel, so the fill would only be overdrawn.
  if (!CoversItsPlace(c)) p.fillRect(r, ToColor(c.backColour));
  if (surface && !surface->Null()) {
    const auto* scaled = dynamic_cast<const ScaledCanvas*>(surface->Mirror());
    // A surface with no ScaledCanvas mirror, drawn at scale 1.
    if (at.Unscaled() && !scaled) {
      // The reel window's pixels, drawn in place without a copy.
      p.drawImage(r.topLeft(), ImageOf(*surface));
    } else if (scaled && scaled->Scale() <= at.at.scale + 1e-9 &&
               DeviceSliceRows(at.at.scale) * 1.0 / 32 == scaled->Scale()) {
      // Whole device rows a slice: a little smaller than the place at some
      // scales, centred in it on the window's background.
      const QRect place(r.x() + (r.width() - scaled->Width()) / 2,
                        r.y() + (r.height() - scaled->Height()) / 2, scaled->Width(),
                        scaled->Height());
      for (const QRect& margin : QRegion(r) - place) p.fillRect(margin, ToColor(c.backColour));
      PaintCanvas(p, *scaled, place, at.clip & r);
    } else {
      // Not yet drawn again at this scale: the canvas enlarged meanwhile.
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(r, ImageOf(*surface));
    }
  } else if (const QImage* pic = Picture(c.Picture())) {
    // With no surface, the control's store picture is drawn at its natural size at the box's top
    // left.
    const QRect device = at.Device(QRect(box.topLeft(), pic->size()));
    if (at.Unscaled())
      p.drawImage(device.topLeft(), *pic);
    else
      p.drawImage(device.topLeft(), PictureFor(c.Picture(), device, false));
  }
}

void SceneRenderer::PaintCanvas(QPainter& p, const ScaledCanvas& canvas, const QRect& place,
                                const QRegion& clip) {
  QPoint offset;
  QImage* target = DirectTarget(p, offset);
  // Writes go only to rectangles of `clip & place`. The direct path bypasses the painter's clip,
  // so this keeps it inside what the control may draw.
  for (const QRect& r : clip& place) {
    const Rect inCanvas{r.x() - place.x(), r.y() - place.y(), r.width(), r.height()};
    const QRect onImage = r.translated(offset);
    // isDetached is required because bits() on an image whose data is shared would first copy it,
    // and the writes would then miss the painted buffer.
    if (target && target->rect().contains(onImage) && target->isDetached()) {
      // Straight into the window's pixels: one copy a step.
      const std::ptrdiff_t stride = target->bytesPerLine() / 4;
      auto* first =
          reinterpret_cast<std::uint32_t*>(target->bits()) + onImage.y() * stride + onImage.x();
      canvas.Paint(inCanvas, first, stride);
    } else {
      // Otherwise the rectangle is painted into a temporary image and drawn through the painter.
      QImage part(r.size(), QImage::Format_RGB32);
      canvas.Paint(inCanvas, reinterpret_cast<std::uint32_t*>(part.bits()),
                   part.bytesPerLine() / 4);
      p.drawImage(r.topLeft(), part);
    }
  }
}

void SceneRenderer::DrawFrame(const Control& c, QPainter& p, const Placing& at) {
  const QRect r = at.Device(ToQRect(c.WindowRect()));
  p.setClipRect(r, Qt::IntersectClip);
  p.fillRect(r, ToColor(c.backColour));
  const QFont font = FontFor(c.font, at.at.scale);
  const QFontMetrics fm(font);
  const QString text = QString::fromStdString(c.Caption());
  const int t = at.Thick(1);
  // The box starts half a text line down, so the outline passes through the middle of the caption.
  const QRect box = r.adjusted(0, fm.height() / 2, -t, -t);
  // Etched group outline.
  auto outline = [&](const QRect& o, const QColor& colour) {
    if (t == 1) {
      p.setPen(colour);
      // A one-pixel pen rectangle covers one pixel past its right and bottom, hence the -1;
      // thicker outlines are filled bands t wide.
      p.drawRect(o.adjusted(0, 0, -1, -1));
      return;
    }
    for (const QRect& side : QRegion(o) - o.adjusted(t, t, -t, -t)) p.fillRect(side, colour);
  };
  if (t == 1) {
    // A grey rectangle with a white one a pixel down and right gives the etched look; at larger t,
    // the white one is offset by t.
    outline(box, QColor(128, 128, 128));
    p.setPen(Qt::white);
    p.drawRect(box.adjusted(1, 1, 0, 0));
  } else {
    outline(box.adjusted(t, t, t, t), Qt::white);
    outline(box, QColor(128, 128, 128));
  }
  if (text.isEmpty()) return;
  // The caption starts 8 thicknesses in, and its back-colour fill erases the outline behind the
  // text.
  const QRect caption(r.x() + 8 * t, r.y(), fm.horizontalAdvance(text) + 4 * t, fm.height());
  p.fillRect(caption, ToColor(c.backColour));
  p.setFont(font);
  if (c.Enabled()) {
    p.setPen(ToColor(c.foreColour));
    p.drawText(caption, Qt::AlignCenter, text);
  } else {
    DrawEtchedText(p, caption, Qt::AlignCenter, text, t);
  }
}

void SceneRenderer::DrawOptionButton(const Control& c, QPainter& p, const Placing& at) {
  const QRect r = at.Device(ToQRect(c.WindowRect()));
  p.setClipRect(r, Qt::IntersectClip);
  p.fillRect(r, ToColor(c.backColour));
  const double s = at.at.scale;
  // The mark is 12 scene pixels wide, rounded to device pixels, centred vertically and inset one
  // thickness from the left.
  const int dot = int(std::lround(12 * s));
  const QRect circle(r.x() + at.Thick(1), r.y() + (r.height() - dot) / 2, dot, dot);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(128, 128, 128), s));
  p.setBrush(c.Enabled() ? Qt::white : QColor(192, 192, 192));
  // An option is round, a check box square.
  const bool round = c.Kind() == ControlKind::OptionButton;
  // Inset by half the pen width, so the stroke stays inside the mark's square.
  const QRectF outer = QRectF(circle).adjusted(0.5 * s, 0.5 * s, -0.5 * s, -0.5 * s);
  round ? p.drawEllipse(outer) : p.drawRect(outer);
  if (c.Value()) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.Enabled() ? Qt::black : QColor(128, 128, 128));
    // At scale 1, a 12-pixel mark leaves 12 - 7 = 5 pixels for the filled centre.
    const QRectF inner = QRectF(circle).adjusted(3.5 * s, 3.5 * s, -3.5 * s, -3.5 * s);
    round ? p.drawEllipse(inner) : p.drawRect(inner);
  }
  p.restore();
  if (c.Caption().empty()) return;
  p.setFont(FontFor(c.font, s));
  // The caption starts 6 scaled pixels right of the mark.
  const QRect text = r.adjusted(dot + at.Thick(6), 0, 0, 0);
  const int flags = Qt::AlignLeft | Qt::AlignVCenter;
  const QString caption = QString::fromStdString(c.Caption());
  if (c.Enabled()) {
    p.setPen(ToColor(c.foreColour));
    p.drawText(text, flags, caption);
  } else {
    DrawEtchedText(p, text, flags, caption, at.Thick(1));
  }
}

}  // namespace tindora
