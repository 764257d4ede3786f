// The rules screen drawn by the scene renderer on real images, at the
// scene's size and at 2.7 times it: the nine pay lines on their grids in
// their colours through the rows they take, their markers, the return's
// figures drawn, and every row's words whole inside their place.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <memory>

#include "app/picture_loader.h"
#include "app/scaled_pictures.h"
#include "app/scene_renderer.h"
#include "display/win_lines.h"
#include "engine/pay_line_rows.h"
#include "platform/scaled_canvas.h"
#include "tests/app/offscreen_app.h"
#include "tests/support/scripted_game.h"
#include "ui/pay_line_diagrams.h"
#include "ui/rules_pages.h"

namespace tindora {
namespace {

constexpr Rgb kBack{128, 0, 0};
constexpr Rgb kTile{247, 242, 229};

bool Near(QRgb pixel, Rgb colour, int by) {
  const Rgb p = Rgb::FromArgb(pixel);
  return std::abs(p.r - colour.r) <= by && std::abs(p.g - colour.g) <= by &&
         std::abs(p.b - colour.b) <= by;
}

class RulesScreenPixels : public ::testing::TestWithParam<double> {
 protected:
  RulesScreenPixels() {
    test::OffscreenApp();
    SceneRenderer::LoadBundledFonts();
    EXPECT_EQ(LoadPictures(g.pictures, QString()).error, "");
    g.Start();
    g.Press(Key::I);
    EXPECT_TRUE(g.rules.Visible());
  }

  // The screen drawn at the scale as the scene view draws it: the drawing's
  // canvas repeated at the screen's resolution, then drawn again.
  QImage Render() {
    const double s = GetParam();
    renderer.SetScale(s);
    PixelCanvas& canvas = *g.rules.linesBox.Surface();
    if (s != 1.0) {
      canvas.SetMirror(
          std::make_unique<ScaledCanvas>(canvas, 32, SceneRenderer::DeviceSliceRows(s),
                                         ScaledPictures::Source(renderer.SharedPictures())));
      g.rules.onPaint();
    }
    const SceneScale at{s, QPoint(0, 0)};
    QImage image(at.X(800), at.Y(600), QImage::Format_RGB32);
    QPainter p(&image);
    renderer.Render({&g.rules}, p, QRect(0, 0, 800, 600), at);
    return image;
  }

  // Where a point of the drawing's canvas lands on the image.
  QPoint OnImage(int x, int y) {
    const double s = GetParam();
    const Rect box = g.rules.linesBox.WindowRect();
    const QRect r = SceneScale{s, QPoint(0, 0)}.Map(QRect(box.x, box.y, box.w, box.h));
    if (s == 1.0) return r.topLeft() + QPoint(x, y);
    const auto* scaled = dynamic_cast<const ScaledCanvas*>(g.rules.linesBox.Surface()->Mirror());
    const QPoint place(r.x() + (r.width() - scaled->Width()) / 2,
                       r.y() + (r.height() - scaled->Height()) / 2);
    return place + QPoint(scaled->ToDevice(x), scaled->ToDevice(y));
  }

  ScriptedGame g;
  SceneRenderer renderer{g.pictures};
};

INSTANTIATE_TEST_SUITE_P(Scales, RulesScreenPixels, ::testing::Values(1.0, 2.7));

// On each line's path (its cells and half way between them) the line's
// colour; in the cells of its grid that it does not take, the tile.
TEST_P(RulesScreenPixels, TheNineLinesRunThroughTheirRowsInTheirColours) {
  const QImage image = Render();
  const int by = GetParam() == 1.0 ? 0 : 12;
  for (int line = 1; line <= kLines; ++line) {
    SCOPED_TRACE("line " + std::to_string(line));
    for (int reel = 1; reel <= kReels; ++reel) {
      const DiagramPoint c = DiagramCell(line, reel);
      EXPECT_TRUE(Near(image.pixel(OnImage(c.x, c.y)), LineColour(line), by)) << "reel " << reel;
      if (reel < kReels) {
        const DiagramPoint n = DiagramCell(line, reel + 1);
        EXPECT_TRUE(
            Near(image.pixel(OnImage((c.x + n.x) / 2, (c.y + n.y) / 2)), LineColour(line), by))
            << "after reel " << reel;
      }
      for (int row = 1; row <= 3; ++row) {
        if (row == kPayLineRows[line][reel]) continue;
        const DiagramPoint off = DiagramCellAt(line, reel, row);
        EXPECT_TRUE(Near(image.pixel(OnImage(off.x, off.y)), kTile, by))
            << "reel " << reel << " row " << row;
      }
    }
    // Its marker beside its grid, the game's own picture.
    const Rect m = g.rules.lineMarkers[line].WindowRect();
    const QRect place = SceneScale{GetParam(), QPoint(0, 0)}.Map(QRect(m.x, m.y, m.w, m.h));
    int coloured = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
      for (int x = place.left(); x <= place.right(); ++x)
        coloured += !Near(image.pixel(x, y), kBack, 8);
    EXPECT_GT(coloured, place.width() * place.height() / 3);
  }
}

// The return page holds the par sheet's figures (built into the game) and
// draws each in its row.
TEST_P(RulesScreenPixels, TheReturnFiguresAreDrawnInTheirRows) {
  while (g.rules.headingLabel.Caption() != "The game's return") g.rules.nextButton.Click();
  const QImage image = Render();
  const std::vector<LinesReturn> returns = ReturnsByLines();
  std::size_t found = 0;
  for (int row = 0; row < RulesScreen::kRows; ++row) {
    const Label& figure = g.rules.TextLabel(row);
    for (const LinesReturn& r : returns) {
      if (figure.Caption() != r.figure) continue;
      ++found;
      const Rect at = figure.WindowRect();
      const QRect place = SceneScale{GetParam(), QPoint(0, 0)}.Map(QRect(at.x, at.y, at.w, at.h));
      int yellow = 0;
      for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
          yellow += Near(image.pixel(x, y), {255, 255, 0}, 0);
      EXPECT_GT(yellow, 40 * GetParam() * GetParam()) << r.figure;
      break;  // two line counts may return the same
    }
  }
  EXPECT_EQ(found, returns.size());
}

// Every row of every page fits its place whole at the scene's size (and so
// at every scale: captions are set at the scaled size).
TEST_P(RulesScreenPixels, EveryRowOfEveryPageFitsItsPlace) {
  for (std::size_t page = 0; page < RulesPages().size(); ++page, g.rules.nextButton.Click()) {
    for (int row = 0; row < RulesScreen::kRows; ++row) {
      for (const Label* l : {&g.rules.KeyLabel(row), &g.rules.TextLabel(row)}) {
        const QFontMetricsF metrics(SceneRenderer::FontFor(l->font, GetParam()));
        const double width = metrics.horizontalAdvance(QString::fromStdString(l->Caption()));
        EXPECT_LE(width, l->Width() * GetParam()) << "page " << page + 1 << ": " << l->Caption();
      }
    }
  }
}

}  // namespace
}  // namespace tindora
