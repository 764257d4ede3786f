// The scene renderer on real images.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>
#include <vector>

#include "app/scene_renderer.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "tests/app/offscreen_app.h"

namespace tindora {
namespace {

constexpr Rgb kBack{128, 0, 0};
constexpr Rgb kYellow{255, 255, 0};

Rgb At(const QImage& image, int x, int y) {
  return Rgb::FromArgb(image.pixel(x, y));
}

// The box around every pixel of a colour other than `back`, inside `within`.
QRect InkBox(const QImage& image, Rgb back, QRect within) {
  QRect box;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x)
      if (At(image, x, y) != back) box |= QRect(x, y, 1, 1);
  return box;
}

int Count(const QImage& image, Rgb colour, QRect within) {
  int n = 0;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x) n += At(image, x, y) == colour;
  return n;
}

PixelCanvas Solid(int w, int h, Rgb colour) {
  return PixelCanvas(w, h, colour);
}

class RendererTest : public ::testing::Test {
 protected:
  RendererTest() : window("testWindow", "Test", 800, 600), renderer(store) {
    test::OffscreenApp();
    SceneRenderer::LoadBundledFonts();
    window.backColour = kBack;
    window.Show();
  }
  QImage Render(QRect area = QRect(0, 0, 800, 600)) {
    renderer.Render({&window}, scene, area);
    return scene;
  }

  PictureStore store;
  Window window;
  SceneRenderer renderer;
  QImage scene{800, 600, QImage::Format_RGB32};
};

struct LabelCase {
  const char* name;
  Align align;
  bool autoSize;
};

class LabelAnchor : public RendererTest, public ::testing::WithParamInterface<LabelCase> {};

// The record's box is x 171 to 271. Right-aligned text ends at 271 (the bet
// value's place), left-aligned starts at 171, centred text sits about 221.
TEST_P(LabelAnchor, TextKeepsTheEdgeOfItsAlignment) {
  Label label("betValueLabel");
  label.Move(171, 20, 100, 30);
  label.font = {18, true};
  label.foreColour = kYellow;
  label.alignment = GetParam().align;
  label.autoSize = GetParam().autoSize;
  label.SetCaption("20");
  window.Add(label);
  const QRect ink = InkBox(Render(), kBack, QRect(0, 0, 400, 100));
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GT(ink.width(), 15);  // two 24-pixel bold digits
  EXPECT_LT(ink.width(), 40);
  EXPECT_GE(ink.top(), 20);
  switch (GetParam().align) {
    case Align::Right:
      EXPECT_LE(ink.right(), 270);
      EXPECT_GE(ink.right(), 266);
      break;
    case Align::Left:
      EXPECT_GE(ink.left(), 171);
      EXPECT_LE(ink.left(), 175);
      break;
    case Align::Centre:
      EXPECT_NEAR(ink.center().x(), 221, 3);
      break;
  }
  EXPECT_GT(Count(scene, kYellow, ink), 20);  // drawn in its fore colour
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelAnchor,
                         ::testing::Values(LabelCase{"RightAutoSize", Align::Right, true},
                                           LabelCase{"RightFixed", Align::Right, false},
                                           LabelCase{"LeftAutoSize", Align::Left, true},
                                           LabelCase{"CentreFixed", Align::Centre, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(RendererTest, OpaqueLabelFillsItsBoxAndTransparentOneDoesNot) {
  Label opaque("a"), clear("b");
  opaque.Move(10, 10, 50, 20);
  opaque.transparent = false;
  opaque.backColour = {0, 0, 255};
  clear.Move(100, 10, 50, 20);
  clear.backColour = {0, 0, 255};
  window.Add(opaque);
  window.Add(clear);
  Render();
  EXPECT_EQ(At(scene, 30, 20), (Rgb{0, 0, 255}));
  EXPECT_EQ(At(scene, 120, 20), kBack);
}

struct ButtonCase {
  const char* name;
  bool enabled;
  bool hasDisabledPicture;
  Rgb expected;  // {1,1,1}: any grey
};

class PictureButton : public RendererTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PictureButton, ShowsThePictureOfItsState) {
  store.Put("bet-1", Solid(80, 50, {255, 0, 0}));
  store.Put("bet-1-off", Solid(80, 50, {0, 0, 255}));
  Button button("betButtons", 1);
  button.Move(160, 547, 80, 50);
  button.SetPicture("bet-1");
  if (GetParam().hasDisabledPicture) button.SetDisabledPicture("bet-1-off");
  button.SetEnabled(GetParam().enabled);
  window.Add(button);
  Render();
  for (QPoint p : {QPoint(160, 547), QPoint(200, 570), QPoint(239, 596)}) {
    const Rgb c = At(scene, p.x(), p.y());
    if (GetParam().expected == Rgb{1, 1, 1}) {
      EXPECT_TRUE(c.r == c.g && c.g == c.b) << p.x() << "," << p.y();
      EXPECT_NE(c, kBack);
    } else {
      EXPECT_EQ(c, GetParam().expected) << p.x() << "," << p.y();
    }
  }
  EXPECT_EQ(At(scene, 159, 570), kBack);
  EXPECT_EQ(At(scene, 240, 570), kBack);
}

INSTANTIATE_TEST_SUITE_P(States, PictureButton,
                         ::testing::Values(ButtonCase{"Enabled", true, true, {255, 0, 0}},
                                           ButtonCase{
                                               "DisabledWithPicture", false, true, {0, 0, 255}},
                                           ButtonCase{"DisabledGreyed", false, false, {1, 1, 1}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(RendererTest, PlainButtonIsRaisedWithItsCaption) {
  Button button("plainButton");
  button.Move(100, 100, 120, 40);
  button.SetCaption("Menu");
  window.Add(button);
  Render();
  EXPECT_EQ(At(scene, 100, 100), (Rgb{255, 255, 255}));  // lit top-left edge
  EXPECT_EQ(At(scene, 219, 139), (Rgb{0, 0, 0}));        // shadowed bottom-right edge
  const QRect ink = InkBox(scene, {192, 192, 192}, QRect(104, 104, 112, 32));
  EXPECT_TRUE(ink.isValid());
  EXPECT_NEAR(ink.center().x(), 160, 4);
}

struct HiddenCase {
  const char* name;
  bool hideControl;
  bool hideContainer;
};

class HiddenControl : public RendererTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenControl, IsNotDrawn) {
  PictureBox container("gameArea");
  container.Move(0, 0, 400, 300);
  container.backColour = kBack;
  Label label("freeGamesInfoLabel");
  label.Move(50, 50, 100, 30);
  label.transparent = false;
  label.backColour = {0, 255, 0};
  label.SetContainer(&container);
  window.Add(container);
  window.Add(label);
  label.SetVisible(!GetParam().hideControl);
  container.SetVisible(!GetParam().hideContainer);
  Render();
  const bool shown = !GetParam().hideControl && !GetParam().hideContainer;
  EXPECT_EQ(At(scene, 100, 60), shown ? (Rgb{0, 255, 0}) : kBack);
}

INSTANTIATE_TEST_SUITE_P(Cases, HiddenControl,
                         ::testing::Values(HiddenCase{"Shown", false, false},
                                           HiddenCase{"Hidden", true, false},
                                           HiddenCase{"ContainerHidden", false, true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(RendererTest, ControlIsClippedToItsContainer) {
  PictureBox container("gameArea");
  container.Move(100, 100, 200, 100);
  container.backColour = {0, 0, 64};
  Label label("wide");
  label.Move(150, 50, 200, 20);  // reaches past the container's right edge
  label.transparent = false;
  label.backColour = {0, 255, 0};
  label.SetContainer(&container);
  window.Add(container);
  window.Add(label);
  Render();
  EXPECT_EQ(At(scene, 299, 160), (Rgb{0, 255, 0}));
  EXPECT_EQ(At(scene, 300, 160), kBack);
  EXPECT_EQ(At(scene, 250, 150), (Rgb{0, 255, 0}));
  EXPECT_EQ(At(scene, 249, 149), (Rgb{0, 0, 64}));
}

TEST_F(RendererTest, StretchedImageScalesItsPictureToItsBox) {
  PixelCanvas quad(2, 2);
  quad.SetPixel(0, 0, {255, 0, 0});
  quad.SetPixel(1, 0, {0, 255, 0});
  quad.SetPixel(0, 1, {0, 0, 255});
  quad.SetPixel(1, 1, {255, 255, 255});
  store.Put("quad", quad);
  Image stretched("stretchedImage"), plain("plainImage");
  stretched.Move(100, 100, 80, 60);
  stretched.stretch = true;
  stretched.SetPicture("quad");
  plain.Move(300, 100, 80, 60);
  plain.SetPicture("quad");
  window.Add(stretched);
  window.Add(plain);
  Render();
  // Quarter centres of the stretched picture keep their colours.
  EXPECT_EQ(At(scene, 110, 105), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(scene, 170, 105), (Rgb{0, 255, 0}));
  EXPECT_EQ(At(scene, 110, 155), (Rgb{0, 0, 255}));
  EXPECT_EQ(At(scene, 170, 155), (Rgb{255, 255, 255}));
  EXPECT_EQ(At(scene, 180, 130), kBack);
  // Unstretched: the picture at its own size, the rest of the box untouched.
  EXPECT_EQ(At(scene, 300, 100), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(scene, 301, 101), (Rgb{255, 255, 255}));
  EXPECT_EQ(At(scene, 302, 100), kBack);
  EXPECT_EQ(At(scene, 340, 130), kBack);
}

TEST_F(RendererTest, PictureBoxShowsItsCanvasPixelsExactly) {
  PictureBox target("reelWindow");
  target.Move(36, 108, 64, 48);
  PixelCanvas& canvas = target.MakeSurface(64, 48, kBack);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      canvas.SetPixel(x, y, {std::uint8_t(x * 4), std::uint8_t(y * 5), std::uint8_t(x ^ y)});
  window.Add(target);
  Render();
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      ASSERT_EQ(At(scene, 36 + x, 108 + y), canvas.Pixel(x, y)) << x << "," << y;
  EXPECT_EQ(At(scene, 35, 108), kBack);
}

// The reel window paints every pixel of its place, so nothing beneath it is
// drawn there; whatever area is repainted, the pixels are those of a whole
// repaint.
TEST_F(RendererTest, ASurfaceThatFillsItsBoxHidesOnlyWhatLiesBeneathIt) {
  PictureBox container("gameArea"), target("reelWindow"), small("smallPicture");
  container.Move(0, 0, 800, 600);
  container.backColour = {0, 0, 64};
  Label under("under"), over("over");
  under.Move(30, 100, 100, 40);  // straddles the reel window's left edge
  under.transparent = false;
  under.backColour = {255, 0, 0};
  target.Move(36, 108, 64, 48);
  target.MakeSurface(64, 48, {0, 200, 0});
  over.Move(90, 140, 20, 20);  // on top of the reel window's corner
  over.transparent = false;
  over.backColour = {0, 0, 255};
  small.Move(200, 200, 50, 50);
  small.MakeSurface(40, 40, {200, 200, 0});
  small.backColour = {9, 9, 9};  // shows round a surface smaller than its box
  for (Control* c : std::initializer_list<Control*>{&container, &under, &target, &over, &small}) {
    if (c != &container) c->SetContainer(&container);
    window.Add(*c);
  }
  const QImage whole = Render().copy();
  EXPECT_EQ(At(whole, 33, 120), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(whole, 40, 120), (Rgb{0, 200, 0}));
  EXPECT_EQ(At(whole, 95, 145), (Rgb{0, 0, 255}));
  EXPECT_EQ(At(whole, 210, 210), (Rgb{200, 200, 0}));
  EXPECT_EQ(At(whole, 245, 245), (Rgb{9, 9, 9}));
  EXPECT_EQ(At(whole, 400, 400), (Rgb{0, 0, 64}));
  for (const QRect area : {QRect(40, 110, 20, 20), QRect(20, 100, 40, 60), QRect(80, 130, 40, 40),
                           QRect(190, 190, 70, 70)}) {
    scene.fill(Qt::magenta);
    Render(area);
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        ASSERT_EQ(scene.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
  }
}

TEST_F(RendererTest, LaterControlsLieOnTop) {
  Label under("under"), over("over");
  for (Label* l : {&under, &over}) {
    l->Move(10, 10, 40, 40);
    l->transparent = false;
    window.Add(*l);
  }
  under.backColour = {255, 0, 0};
  over.backColour = {0, 0, 255};
  Render();
  EXPECT_EQ(At(scene, 30, 30), (Rgb{0, 0, 255}));
}

// A label sized to its text reaches past its record; a changed caption
// must repaint the old text's place as well as the new one's.
TEST_F(RendererTest, ReachCoversTheOldAndNewTextOfASizedLabel) {
  Label value("wonValueLabel");
  value.Move(200, 40, 10, 30);  // right edge 210; the text grows leftwards
  value.font = {18, true};
  value.foreColour = kYellow;
  value.alignment = Align::Right;
  value.autoSize = true;
  value.SetCaption("123456");
  window.Add(value);
  Render();
  for (const char* caption : {"7", "88888888", ""}) {
    value.SetCaption(caption);
    const QRect reach = renderer.Reach(window, QRect(200, 40, 10, 30));
    Render(reach);
    const QImage partial = scene.copy();
    Render();
    EXPECT_EQ(partial, scene) << "after \"" << caption << "\"";
  }
}

}  // namespace
}  // namespace tindora

namespace tindora {
namespace {

// Standard deviation of the Laplacian of the grey image: how much fine
// detail (sharp edges) a picture holds.
double FineDetail(const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  double sum = 0, squares = 0;
  int n = 0;
  for (int y = 1; y + 1 < grey.height(); ++y)
    for (int x = 1; x + 1 < grey.width(); ++x) {
      auto g = [&](int dx, int dy) { return double(grey.constScanLine(y + dy)[x + dx]); };
      const double l = g(-1, 0) + g(1, 0) + g(0, -1) + g(0, 1) - 4 * g(0, 0);
      sum += l;
      squares += l * l;
      ++n;
    }
  const double mean = sum / n;
  return std::sqrt(squares / n - mean * mean);
}

class ScaledRendering : public RendererTest, public ::testing::WithParamInterface<double> {
 protected:
  // The window drawn at the scale, the scene's top left at (7, 5).
  QImage RenderAt(double scale) {
    const SceneScale at{scale, QPoint(7, 5)};
    QImage device(at.X(800) + 7, at.Y(600) + 5, QImage::Format_RGB32);
    device.fill(QColor(128, 0, 0));
    QPainter p(&device);
    renderer.SetScale(scale);
    renderer.Render({&window}, p, QRect(0, 0, 800, 600), at);
    return device;
  }
};

INSTANTIATE_TEST_SUITE_P(Scales, ScaledRendering, ::testing::Values(1.8, 2.7));

TEST_P(ScaledRendering, EveryControlFillsItsScaledPlace) {
  const double s = GetParam();
  store.Put("bet-1", Solid(80, 50, {255, 0, 0}));
  store.Put("marker-1", Solid(35, 42, {0, 0, 255}));
  Button button("betButtons", 1);
  button.Move(160, 547, 80, 50);
  button.SetPicture("bet-1");
  Image marker("payLineMarkers", 1);
  marker.Move(0, 211, 35, 42);
  marker.SetPicture("marker-1");
  Label box("box");
  box.Move(449, 10, 81, 23);
  box.transparent = false;
  box.backColour = {0, 255, 0};
  PictureBox reels("reelWindow");
  reels.Move(36, 108, 728, 384);
  reels.MakeSurface(728, 384, {10, 20, 30});
  for (Control* c : std::initializer_list<Control*>{&reels, &button, &marker, &box}) window.Add(*c);
  const QImage device = RenderAt(s);
  const SceneScale at{s, QPoint(7, 5)};
  struct Case {
    Control* control;
    Rgb colour;
  } cases[] = {
      {&button, {255, 0, 0}}, {&marker, {0, 0, 255}}, {&box, {0, 255, 0}}, {&reels, {10, 20, 30}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name());
    const Rect r = c.control->WindowRect();
    const QRect place = at.Map(QRect(r.x, r.y, r.w, r.h));
    EXPECT_EQ(InkBox(device, kBack, place.adjusted(-2, -2, 2, 2)), place);
    EXPECT_EQ(Count(device, c.colour, place), place.width() * place.height());
  }
}

// The records' fault message: a long text wraps over several lines inside
// its box and stays whole (nothing touches the box's edges), at the scene's
// size and at the scales of small and large screens.
class WrappedMessage : public ScaledRendering {};

TEST_P(WrappedMessage, IsWholeInsideItsBox) {
  const double s = GetParam();
  Label message("message");
  message.Move(80, 215, 640, 150);
  message.font = {13.5, true};
  message.foreColour = {255, 255, 0};
  message.transparent = false;
  message.backColour = {200, 0, 0};
  message.alignment = Align::Centre;
  message.wordWrap = true;
  message.SetCaption(
      "The records cannot be saved: /home/player/.config/Tindora/Tindora.ini: No space left on "
      "device. No game, credit or payout until they can be. Tindora.ini is damaged (its checksum "
      "does not match its values); kept as /home/player/.config/Tindora/"
      "Tindora.ini.damaged-20261217T172924Z; the previous copy of the records is used.");
  window.Add(message);
  const QImage device = RenderAt(s);
  const SceneScale at{s, QPoint(7, 5)};
  const QRect place = at.Map(QRect(80, 215, 640, 150));
  const QRect ink = InkBox(device, {200, 0, 0}, place);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_TRUE(place.adjusted(1, 1, -1, -1).contains(ink))
      << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  // Several lines: the ink is taller than one line of the font.
  EXPECT_GT(ink.height(), 3 * 13.5 * s);
}

INSTANTIATE_TEST_SUITE_P(Scales, WrappedMessage, ::testing::Values(0.5, 1.0, 1.8, 2.7));

// A caption is set at the scaled size: as large as the scene's caption
// times the scale, with the sharp edges of text, not the soft ones of a
// small picture enlarged.
TEST_P(ScaledRendering, CaptionsAreSetAtTheScaledSize) {
  const double s = GetParam();
  Label credits("playedCaptionLabel");
  credits.Move(449, 10, 80, 22);
  credits.font = {13.5, true};
  credits.foreColour = kYellow;
  credits.autoSize = true;
  credits.SetCaption("Credits 1000");
  window.Add(credits);
  const QRect unscaledInk = InkBox(Render(), kBack, QRect(440, 0, 200, 40));
  const QImage enlarged =
      scene.scaled(int(800 * s), int(600 * s), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage device = RenderAt(s);
  const QRect ink = InkBox(device, kBack, QRect(int(430 * s), 0, int(220 * s), int(45 * s)));
  EXPECT_NEAR(ink.height(), unscaledInk.height() * s, 2.5);
  EXPECT_NEAR(ink.width(), unscaledInk.width() * s, 4 * s);
  const QRect area = ink.adjusted(-2, -2, 2, 2);
  const double sharp = FineDetail(device.copy(area));
  const double soft = FineDetail(enlarged.copy(area.translated(-7, -5)));
  EXPECT_GT(sharp / soft, 1.2);
}

// A picture drawn anew for its size (the pay table) and not kept: what is
// shown is the drawing, made for the scaled place, alive through the paint.
TEST_P(ScaledRendering, APictureDrawnForItsSizeIsShownAtTheScaledPlace) {
  const double s = GetParam();
  store.Put("paytable", Solid(100, 60, {0, 0, 255}));
  QSize asked;
  renderer.Pictures().Draw("paytable", [&asked](int width, int height) {
    asked = QSize(width, height);
    QImage drawn(width, height, QImage::Format_RGB32);
    drawn.fill(QColor(0, 255, 0));
    return drawn;
  });
  Image table("payTablePicture");
  table.Move(50, 40, 100, 60);
  table.SetPicture("paytable");
  window.Add(table);
  const QImage device = RenderAt(s);
  const QRect place = SceneScale{s, QPoint(7, 5)}.Map(QRect(50, 40, 100, 60));
  EXPECT_EQ(asked, place.size());
  EXPECT_EQ(Count(device, {0, 255, 0}, place), place.width() * place.height());
}

// A label of a fixed size keeps its number on one line and rounds it to
// the most decimals that fit: the return percentage is never cut mid-digit
// nor runs into the "%" beside it. What is shown is exactly the rounded
// number, and one more decimal would not have fitted.
TEST_P(ScaledRendering, AFixedLabelRoundsALongNumberToFit) {
  struct Case {
    const char* caption;
    std::vector<const char*> rounded;  // most decimals first
  };
  const Case cases[] = {
      {"159.253164556962", {"159.25316", "159.2532", "159.253", "159.25", "159.3", "159"}},
      {"9.25925925925926", {"9.25926", "9.2593", "9.259", "9.26", "9.3", "9"}},
  };
  const QRect label(536, 59, 62, 24);
  for (const double s : {1.0, GetParam()}) {
    const SceneScale at{s, QPoint(7, 5)};
    const QRect box = at.Map(label);
    // Each caption alone in a label wide enough for it.
    auto inkOf = [&](const char* caption, int width) {
      Window alone("alone", "Alone", 800, 600);
      alone.backColour = kBack;
      alone.Show();
      Label l("returnPercentLabel");
      l.Move(label.x(), label.y(), width, label.height());
      l.font = {13.5, true};
      l.foreColour = kYellow;
      l.SetCaption(caption);
      alone.Add(l);
      QImage device(at.X(800) + 7, at.Y(600) + 5, QImage::Format_RGB32);
      device.fill(QColor(128, 0, 0));
      QPainter p(&device);
      renderer.SetScale(s);
      renderer.Render({&alone}, p, QRect(0, 0, 800, 600), at);
      p.end();
      return device;
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.caption) + " at " + std::to_string(s));
      const QImage shown = inkOf(c.caption, label.width());
      const QRect wide = box.adjusted(-40, -40, 200, 40);
      const QRect ink = InkBox(shown, kBack, wide);
      EXPECT_TRUE(box.contains(ink));
      EXPECT_LT(ink.height(), 16 * s);  // one line of 18-pixel digits
      const char* match = nullptr;
      for (std::size_t i = 0; i < c.rounded.size() && !match; ++i)
        if (inkOf(c.rounded[i], 200) == shown) {
          match = c.rounded[i];
          if (i > 0) {  // the one with a decimal more is wider than the label
            const QRect longer = InkBox(inkOf(c.rounded[i - 1], 200), kBack, wide);
            EXPECT_GT(longer.right(), box.right());
          }
        }
      EXPECT_NE(match, nullptr) << "not one of the rounded forms";
    }
  }
}

}  // namespace
}  // namespace tindora
