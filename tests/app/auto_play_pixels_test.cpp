// Auto play drawn by the scene renderer on real images, at the scene's size
// and at 2.4 times it: the choice over the middle of the game with its
// values, arrows and buttons, every caption whole in its place; the games
// left under the Auto-Play button; what stopped auto play over the reels.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "app/picture_loader.h"
#include "app/scene_renderer.h"
#include "tests/app/offscreen_app.h"
#include "ui/headless_game.h"

namespace tindora {
namespace {

constexpr Rgb kBack{128, 0, 0};
constexpr Rgb kYellow{255, 255, 0};

bool Near(QRgb pixel, Rgb colour, int by) {
  const Rgb p = Rgb::FromArgb(pixel);
  return std::abs(p.r - colour.r) <= by && std::abs(p.g - colour.g) <= by &&
         std::abs(p.b - colour.b) <= by;
}

class AutoPlayPixels : public ::testing::TestWithParam<double> {
 protected:
  AutoPlayPixels() {
    test::OffscreenApp();
    SceneRenderer::LoadBundledFonts();
    EXPECT_EQ(LoadPictures(g.pictures, QString()).error, "");
    g.Start();
    g.Run(50);
    EXPECT_TRUE(g.game.AddCredits(1000));
  }

  QImage Render(std::vector<const Window*> windows) {
    const double s = GetParam();
    renderer.SetScale(s);
    const SceneScale at{s, QPoint(0, 0)};
    QImage image(at.X(800), at.Y(600), QImage::Format_RGB32);
    QPainter p(&image);
    renderer.Render(windows, p, QRect(0, 0, 800, 600), at);
    return image;
  }
  // A control's place on the image: its window's place plus its own.
  QRect OnImage(const Window& w, const Control& c) {
    const Rect r = c.WindowRect();
    return SceneScale{GetParam(), QPoint(0, 0)}.Map(QRect(w.Left() + r.x, w.Top() + r.y, r.w, r.h));
  }
  int Count(const QImage& image, QRect place, const std::function<bool(QRgb)>& is) {
    int n = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
      for (int x = place.left(); x <= place.right(); ++x) n += is(image.pixel(x, y));
    return n;
  }
  double Area(QRect r) { return double(r.width()) * r.height(); }

  HeadlessGame g;
  SceneRenderer renderer{g.pictures};
  AutoPlayChoice& choice = g.assembly.autoPlayChoice;
};

INSTANTIATE_TEST_SUITE_P(Scales, AutoPlayPixels, ::testing::Values(1.0, 2.4));

TEST_P(AutoPlayPixels, TheChoiceShowsItsValuesArrowsAndButtonsOverTheGame) {
  g.Press(Key::A);
  g.Press(Key::L);  // loss limit 50
  ASSERT_TRUE(choice.Visible());
  const QImage image = Render({&g.mainWindow, &choice});
  // A yellow rim round its own maroon, over the reels.
  const QRect whole = SceneScale{GetParam(), QPoint(0, 0)}.Map(
      QRect(choice.Left(), choice.Top(), choice.Width(), choice.Height()));
  const QPoint in(int(8 * GetParam()), int(8 * GetParam()));
  for (const QPoint corner : {whole.topLeft(), whole.bottomRight()}) {
    EXPECT_TRUE(Near(image.pixel(corner), kYellow, 0));
    EXPECT_TRUE(Near(image.pixel(corner == whole.topLeft() ? corner + in : corner - in), kBack, 0));
  }
  // Each value in yellow, each arrow and button as a picture or a face.
  for (const Label* value : {&choice.gamesValueLabel, &choice.lossValueLabel, &choice.winValueLabel,
                             &choice.titleLabel}) {
    const QRect at = OnImage(choice, *value);
    EXPECT_GT(Count(image, at, [](QRgb p) { return Near(p, kYellow, 40); }), Area(at) / 40)
        << value->Caption();
  }
  for (const Button* b : {&choice.gamesArrow, &choice.lossArrow, &choice.winArrow,
                          &choice.startButton, &choice.cancelButton}) {
    const QRect at = OnImage(choice, *b);
    EXPECT_GT(Count(image, at, [](QRgb p) { return !Near(p, kBack, 30); }), Area(at) / 5)
        << b->Name();
  }
}

TEST_P(AutoPlayPixels, EveryCaptionOfTheChoiceFitsItsPlace) {
  g.Press(Key::A);
  for (int step = 0; step < 6; ++step) {
    for (const Control* c : choice.Controls()) {
      if (c->Caption().empty()) continue;
      const QFontMetricsF metrics(SceneRenderer::FontFor(c->font, GetParam()));
      const double width = metrics.horizontalAdvance(QString::fromStdString(c->Caption()));
      EXPECT_LE(width, c->Width() * GetParam()) << c->Name() << ": " << c->Caption();
    }
    g.Press(Key::G);
  }
}

TEST_P(AutoPlayPixels, TheGamesLeftShowUnderTheButtonAndTheStopOverTheReels) {
  GameControls& c = g.mainWindow.FlowControls();
  const QImage before = Render({&g.mainWindow});
  const QRect left = OnImage(g.mainWindow, c.autoPlayLeftLabel);
  auto yellow = [](QRgb p) { return Near(p, kYellow, 40); };
  EXPECT_EQ(Count(before, left, yellow), 0);

  g.Press(Key::A);
  g.Press(Key::Enter);  // 10 games
  ASSERT_TRUE(c.autoPlayLeftLabel.Visible());
  const QImage running = Render({&g.mainWindow});
  EXPECT_GT(Count(running, left, yellow), Area(left) / 30) << c.autoPlayLeftLabel.Caption();
  // Under the button, in the free corner at the top right.
  const Rect button = c.autoPlayButton.WindowRect();
  const Rect l = c.autoPlayLeftLabel.WindowRect();
  EXPECT_GE(l.y, button.y + button.h);
  EXPECT_GE(l.x, 710);
  EXPECT_LE(l.y + l.h, 60);

  // A limit reached: said over the reels, the count gone.
  g.Press(Key::A);
  ASSERT_TRUE(g.RunUntilIdle());
  g.game.StartAutoPlay({1, 0, 0});
  ASSERT_TRUE(g.RunUntil([&] { return !g.game.State().autoPlayOn; }, 60000));
  ASSERT_TRUE(c.autoPlayNoticeLabel.Visible());
  const QImage stopped = Render({&g.mainWindow});
  const QRect notice = OnImage(g.mainWindow, c.autoPlayNoticeLabel);
  EXPECT_GT(Count(stopped, notice, yellow), Area(notice) / 60);
  EXPECT_EQ(Count(stopped, left, yellow), 0);
}

}  // namespace
}  // namespace tindora
