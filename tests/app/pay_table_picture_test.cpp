// The pay-table picture: what it says comes from the engine's table, and it
// is drawn where its layout says, on real images.
#include "app/pay_table_picture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <map>
#include <set>

#include "app/picture_loader.h"
#include "engine/game_state.h"
#include "engine/pay_table.h"
#include "platform/picture_catalogue.h"
#include "tests/app/offscreen_app.h"
#include "ui/score_card.h"

namespace tindora {
namespace {

// A pixel counts as red text when red is above 150 and both green and blue are below 90.
bool Reddish(QRgb p) {
  return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90;
}

// The rectangle is first clipped to the image, so a layout box running past an edge only counts
// pixels inside it. QRect's right and bottom are inclusive, hence the <= bounds.
int CountIf(const QImage& image, QRect r, bool (*test)(QRgb)) {
  int n = 0;
  r &= image.rect();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixel(x, y));
  return n;
}

// Converts the layout's Rect, given as x, y, width and height, to a QRect of the same place.
QRect Q(Rect r) {
  return QRect(r.x, r.y, r.w, r.h);
}

// Each test gets a fresh store of loaded pictures, the layout, and the 800 by 600 image drawn from
// both.
class PayTablePictureTest : public ::testing::Test {
 protected:
  PayTablePictureTest() {
    test::OffscreenApp();
    // The real artwork where the build has it; plain stand-ins otherwise.
    const PictureLoadResult loaded = LoadPictures(pictures, QString());
    EXPECT_EQ(loaded.error, "");
    image = DrawPayTableImage(pictures, layout);
    // Setting TINDORA_SAVE_PAYTABLE to a path also writes the drawn image there, so it can be
    // looked at.
    if (const QByteArray path = qgetenv("TINDORA_SAVE_PAYTABLE"); !path.isEmpty())
      image.save(QString::fromLocal8Bit(path));
  }
  PictureStore pictures;
  PayTableLayout layout = LayOutPayTable();
  QImage image;
};

// Per symbol, the drawn pays are keyed by count and compared with the nonzero kPayTable entries
// for counts 1 to 5. A symbol paying only for 3, 4 and 5 must show exactly those three. The set
// check then requires every symbol except kScatter to appear.
TEST_F(PayTablePictureTest, EveryPayingSymbolShowsExactlyItsLinePays) {
  std::set<int> shown;
  for (const auto& cell : layout.symbols) {
    SCOPED_TRACE(cell.symbol);
    // insert reports false in second when the symbol was already laid out once.
    EXPECT_TRUE(shown.insert(cell.symbol).second) << "shown twice";
    std::map<int, std::string> drawn;
    for (const auto& pay : cell.pays) drawn[pay.count] = pay.amount.text;
    std::map<int, std::string> table;
    for (int count = 1; count <= 5; ++count)
      if (kPayTable[cell.symbol][count] != 0)
        table[count] = std::to_string(kPayTable[cell.symbol][count]);
    EXPECT_EQ(drawn, table);
    // Highest count first, as players read a pay table.
    for (std::size_t i = 1; i < cell.pays.size(); ++i)
      EXPECT_GT(cell.pays[i - 1].count, cell.pays[i].count);
  }
  std::set<int> paying;
  for (int s = 0; s < kSymbols; ++s)
    if (s != kScatter) paying.insert(s);
  EXPECT_EQ(shown, paying);
}

TEST_F(PayTablePictureTest, TheColumnsHoldTheirSymbolsInOrder) {
  // Cells sharing a picture x form one column, kept in layout order.
  auto column = [&](int x) {
    std::vector<int> symbols;
    for (const auto& cell : layout.symbols)
      if (cell.picture.x == x) symbols.push_back(cell.symbol);
    return symbols;
  };
  const int left = layout.symbols.front().picture.x;
  EXPECT_EQ(column(left), (std::vector<int>{14, 2, 12, 5, 13, 6, 1}));
  // The second column is found from the eighth cell, index 7, because the first holds seven
  // symbols.
  EXPECT_EQ(column(layout.symbols[7].picture.x), (std::vector<int>{7, 10, 3, 4, 8, 0}));
  // The substitute's pays stand below the features box.
  const auto& beer = layout.symbols.back();
  EXPECT_EQ(beer.symbol, kSubstitute);
  EXPECT_GE(beer.picture.y, layout.featureBox.y + layout.featureBox.h);
  EXPECT_GE(beer.picture.x, layout.featureBox.x);
}

TEST_F(PayTablePictureTest, TheScatterRowsShowTheAwards) {
  // Rows run from 5 down to 2 apples, each with that many apple boxes and ScatterAward's figure as
  // text.
  ASSERT_EQ(layout.scatter.size(), 4u);
  int count = 5;
  for (const auto& row : layout.scatter) {
    EXPECT_EQ(row.count, count);
    EXPECT_EQ(row.apples.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(row.award.text, std::to_string(ScatterAward(count)));
    --count;
  }
  EXPECT_EQ(layout.scatterHeading.text, "SCATTER");
  EXPECT_GT(layout.scatter.front().apples.front().y, layout.scatterHeading.where.y);
}

TEST_F(PayTablePictureTest, TheFeaturesBoxHoldsBothFeatures) {
  ASSERT_EQ(layout.featureTexts.size(), 4u);
  EXPECT_EQ(layout.featureTexts[0].text, "SUBSTITUTE FEATURE");
  EXPECT_EQ(layout.featureTexts[2].text, "FREE SPIN FEATURE");
  const QRect box = Q(layout.featureBox);
  EXPECT_GE(box.left(), 400);  // top right
  EXPECT_LT(box.top(), 20);
  for (const auto& t : layout.featureTexts) EXPECT_TRUE(box.contains(Q(t.where))) << t.text;
  EXPECT_TRUE(box.contains(Q(layout.featureSymbol)));
  // The beer glass stands beside the first text.
  EXPECT_LT(layout.featureSymbol.x + layout.featureSymbol.w, layout.featureTexts[0].where.x);
}

// Every drawn rectangle is gathered, then each pair is checked once for overlap, along with
// containment in the picture.
TEST_F(PayTablePictureTest, NothingOverlapsAndEverythingFitsThePicture) {
  std::vector<QRect> parts;
  for (const auto& cell : layout.symbols) {
    parts.push_back(Q(cell.picture));
    for (const auto& pay : cell.pays) parts.push_back(Q(pay.amount.where));
  }
  parts.push_back(Q(layout.featureBox));
  parts.push_back(Q(layout.scatterHeading.where));
  for (const auto& row : layout.scatter) {
    for (const Rect& a : row.apples) parts.push_back(Q(a));
    parts.push_back(Q(row.award.where));
  }
  const QRect picture(0, 0, kPayTableWidth, kPayTableHeight);
  // The score card's exit button covers its corner of the picture.
  FakeDisplay display({800, 600});
  ScoreCard card(display);
  card.Load();
  const QRect exit = Q(card.exitButton.Bounds()) & picture;
  ASSERT_EQ(exit, QRect(700, 550, 100, 39));
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(picture.contains(parts[i])) << i;
    EXPECT_FALSE(parts[i].intersects(exit)) << i;
    for (std::size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(parts[i].intersects(parts[j])) << i << " and " << j;
  }
}

TEST_F(PayTablePictureTest, ThePixelsFollowTheLayout) {
  ASSERT_EQ(image.size(), QSize(800, 600));
  EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(799, 599), qRgb(0, 0, 0));
  // Every pay is red text in its place.
  for (const auto& cell : layout.symbols)
    for (const auto& pay : cell.pays)
      EXPECT_GT(CountIf(image, Q(pay.amount.where), Reddish), 10)
          << cell.symbol << " pays " << pay.amount.text;
  for (const auto& row : layout.scatter)
    EXPECT_GT(CountIf(image, Q(row.award.where), Reddish), 10) << row.count;
  for (const auto& t : layout.featureTexts)
    EXPECT_GT(CountIf(image, Q(t.where), Reddish), 40) << t.text;

  // Each symbol's picture, scaled down: on average the picture's colours.
  for (const auto& cell : layout.symbols) {
    const PixelCanvas& source = pictures.Get(SymbolPicture(cell.symbol));
    // Channel sums of the source picture and of its drawn box are divided by their pixel counts, n
    // and m. A 100 by 100 source drawn in 50 by 50 divides by 10000 and 2500. The means must agree
    // within 4 per channel.
    double want[3] = {}, got[3] = {};
    for (int y = 0; y < source.Height(); ++y)
      for (int x = 0; x < source.Width(); ++x) {
        const Rgb c = source.Pixel(x, y);
        want[0] += c.r, want[1] += c.g, want[2] += c.b;
      }
    const QRect r = Q(cell.picture);
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QRgb c = image.pixel(x, y);
        got[0] += qRed(c), got[1] += qGreen(c), got[2] += qBlue(c);
      }
    const double n = double(source.Width()) * source.Height(), m = double(r.width()) * r.height();
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k] / m, want[k] / n, 4) << cell.symbol;
  }

  // The yellow frame: its left edge, halfway down.
  const QRect box = Q(layout.featureBox);
  // One pixel inside each side edge, at the box's vertical centre, must be pure yellow.
  EXPECT_EQ(image.pixel(box.left() + 1, box.center().y()), qRgb(255, 255, 0));
  EXPECT_EQ(image.pixel(box.right() - 1, box.center().y()), qRgb(255, 255, 0));
}

TEST_F(PayTablePictureTest, TheStoreFormIsThePictureItself) {
  const PixelCanvas canvas = DrawPayTablePicture(pictures);
  ASSERT_EQ(canvas.Width(), 800);
  ASSERT_EQ(canvas.Height(), 600);
  // The image's alpha byte is forced to full before comparing with the canvas's Argb value at each
  // sampled point.
  for (QPoint p : {QPoint(0, 0), QPoint(460, 300), QPoint(450, 40), QPoint(700, 420)})
    EXPECT_EQ(canvas.Pixel(p.x(), p.y()).Argb(), image.pixel(p) | 0xff000000u)
        << p.x() << "," << p.y();
}

}  // namespace
}  // namespace tindora
