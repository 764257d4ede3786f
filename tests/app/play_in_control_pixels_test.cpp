// The session line and the reality check drawn by the scene renderer on real
// images, at the scene's size and at 2.7 times it: the session's time in
// yellow and its net in white, whole inside their places and clear of the
// counters; the reality check's question in its rim with its three answers.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/picture_loader.h"
#include "app/scene_renderer.h"
#include "tests/app/offscreen_app.h"
#include "tests/support/scripted_game.h"

namespace tindora {
namespace {

constexpr Rgb kBack{128, 0, 0};

bool Near(QRgb pixel, Rgb colour, int by) {
  const Rgb p = Rgb::FromArgb(pixel);
  return std::abs(p.r - colour.r) <= by && std::abs(p.g - colour.g) <= by &&
         std::abs(p.b - colour.b) <= by;
}

class PlayInControlPixels : public ::testing::TestWithParam<double> {
 protected:
  PlayInControlPixels() {
    test::OffscreenApp();
    SceneRenderer::LoadBundledFonts();
    EXPECT_EQ(LoadPictures(g.pictures, QString()).error, "");
    g.Start();
    g.Run(50);
  }

  QImage Render(std::vector<const Window*> windows) {
    const double s = GetParam();
    renderer.SetScale(s);
    QImage image(At().X(800), At().Y(600), QImage::Format_RGB32);
    QPainter p(&image);
    renderer.Render(windows, p, QRect(0, 0, 800, 600), At());
    return image;
  }
  SceneScale At() const { return SceneScale{GetParam(), QPoint(0, 0)}; }
  QRect Place(const Control& c, QPoint origin = {}) const {
    const Rect r = c.WindowRect();
    return At().Map(QRect(r.x + origin.x(), r.y + origin.y(), r.w, r.h));
  }
  // Pixels of exactly `colour` in an area of the image.
  static int Count(const QImage& image, QRect area, Rgb colour) {
    int n = 0;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += Near(image.pixel(x, y), colour, 0);
    return n;
  }

  ScriptedGame g;
  SceneRenderer renderer{g.pictures};
};

INSTANTIATE_TEST_SUITE_P(Scales, PlayInControlPixels, ::testing::Values(1.0, 2.7));

TEST_P(PlayInControlPixels, TheSessionLineIsDrawnWholeInItsPlace) {
  const double s = GetParam();
  GameControls& c = g.mainWindow.FlowControls();
  ASSERT_TRUE(g.game.AddCredits(100));
  g.ScriptRest(1, {0, 5, 5, 5, 5, 5});
  c.betButtons[5].Click();  // 20 staked, nothing won: "net -20"
  ASSERT_TRUE(g.RunUntilIdle());
  g.Run(75 * 60'000.0);
  ASSERT_EQ(c.sessionTimeLabel.Caption(), "Session 1:15");
  ASSERT_EQ(c.sessionNetLabel.Caption(), "net -20");
  const QImage image = Render({&g.mainWindow});
  struct Row {
    const Label& label;
    Rgb colour;
  };
  for (const Row& row :
       {Row{c.sessionTimeLabel, {255, 255, 0}}, Row{c.sessionNetLabel, {255, 255, 255}}}) {
    SCOPED_TRACE(row.label.Name());
    const QRect place = Place(row.label);
    const int inside = Count(image, place, row.colour);
    EXPECT_GT(inside, 25 * s * s);
    // Nothing of it beyond its place: the same ink in a band around it (to
    // the left as far as the word Bet, to the right short of "Credits").
    EXPECT_EQ(Count(image, place.adjusted(-int(6 * s), -1, int(2 * s), 1), row.colour), inside);
  }
  // Between the word Bet and the counters' column: the background.
  const QRect gap = At().Map(QRect(446, 10, 2, 40));
  EXPECT_EQ(Count(image, gap, kBack), gap.width() * gap.height());
}

TEST_P(PlayInControlPixels, TheRealityCheckShowsItsQuestionAndAnswersInItsRim) {
  g.mainWindow.SetRealityCheck(15);
  g.Run(15 * 60'000.0 + 100);
  RealityCheckScreen& check = g.realityCheck;
  ASSERT_TRUE(check.Visible());
  const QImage image = Render({&g.mainWindow, &check});
  const QPoint origin(check.Left(), check.Top());
  // Its orange rim all round, the maroon inside.
  const QRect whole = At().Map(QRect(origin, QSize(check.Width(), check.Height())));
  for (const QPoint corner :
       {whole.topLeft(), whole.topRight(), whole.bottomLeft(), whole.bottomRight()})
    EXPECT_TRUE(Near(image.pixel(corner), {255, 200, 60}, 0));
  EXPECT_GT(Count(image, Place(check.messageLabel, origin), {255, 255, 255}),
            200 * GetParam() * GetParam());
  for (const Button* b : {&check.continueButton, &check.historyButton, &check.quitButton}) {
    const QRect place = Place(*b, origin);
    EXPECT_LT(Count(image, place, {96, 0, 0}), place.width() * place.height() / 4) << b->Name();
  }
}

}  // namespace
}  // namespace tindora
