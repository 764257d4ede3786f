// Loading the artwork: the built-in pictures, pictures beside the program,
// and a start stopped by a picture that cannot be used.
#include "app/picture_loader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/picture_catalogue.h"
#include "tests/app/offscreen_app.h"

namespace tindora {
namespace {

// Fixture giving each test a fresh temporary folder with an empty "pictures" subfolder, and an
// empty store; tests that pass dir.path() to LoadPictures have it read that subfolder.
class PictureLoaderTest : public ::testing::Test {
 protected:
  PictureLoaderTest() {
    test::OffscreenApp();
    QDir(dir.path()).mkdir("pictures");
  }
  // Builds the file name for a key inside that subfolder: "sign" gives "<dir>/pictures/sign.png".
  QString PicturePath(const std::string& key) const {
    return dir.filePath("pictures/" + QString::fromStdString(key) + ".png");
  }
  // True when the Qt resource folder ":/pictures" has entries; tests that rely on the built-in
  // artwork are skipped otherwise.
  bool ArtworkBuiltIn() const { return !QDir(":/pictures").isEmpty(); }
  QTemporaryDir dir;
  PictureStore store;
};

TEST_F(PictureLoaderTest, LoadsEveryPictureOfTheCatalogueAtItsSize) {
  if (!ArtworkBuiltIn()) GTEST_SKIP() << "no artwork built in";
  // An empty folder means only the built-in pictures are read, so none may be missing or replaced.
  const PictureLoadResult result = LoadPictures(store, QString());
  ASSERT_EQ(result.error, "");
  EXPECT_FALSE(result.standIns);
  for (const CataloguedPicture& entry : PictureCatalogue()) {
    ASSERT_TRUE(store.Has(entry.key)) << entry.key;
    EXPECT_EQ(store.Get(entry.key).Width(), entry.width) << entry.key;
    EXPECT_EQ(store.Get(entry.key).Height(), entry.height) << entry.key;
  }
}

TEST_F(PictureLoaderTest, PictureBesideTheProgramWins) {
  if (!ArtworkBuiltIn()) GTEST_SKIP() << "no artwork built in";
  // The size must match the catalogue's size for "sign"; otherwise the load would fail the way
  // BadPicture expects, and the error checked below would not be empty.
  QImage sign(150, 50, QImage::Format_RGB32);
  sign.fill(QColor(1, 2, 3));
  ASSERT_TRUE(sign.save(PicturePath("sign")));
  ASSERT_EQ(LoadPictures(store, dir.path()).error, "");
  // The centre pixel carries the uncommon colour (1, 2, 3), which shows the file beside the
  // program replaced the built-in picture.
  EXPECT_EQ(store.Get("sign").Pixel(75, 25), (Rgb{1, 2, 3}));
}

struct BadCase {
  const char* name;
  bool wrongSize;  // else undecodable
  const char* messageHas;
};

class BadPicture : public PictureLoaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadPicture, StopsTheStartNamingThePicture) {
  if (!ArtworkBuiltIn()) GTEST_SKIP() << "no artwork built in";
  // Both cases write the file for the key "symbol-3": either a 120 by 120 picture of the wrong
  // size, or bytes no image reader can decode.
  if (GetParam().wrongSize) {
    QImage wrong(120, 120, QImage::Format_RGB32);
    wrong.fill(Qt::red);
    ASSERT_TRUE(wrong.save(PicturePath("symbol-3")));
  } else {
    QFile broken(PicturePath("symbol-3"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
  }
  const PictureLoadResult result = LoadPictures(store, dir.path());
  // The message names the key inside double quotes, and then states the case's problem.
  EXPECT_NE(result.error.find("\"symbol-3\""), std::string::npos) << result.error;
  EXPECT_NE(result.error.find(GetParam().messageHas), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(Cases, BadPicture,
                         ::testing::Values(BadCase{"WrongSize", true, "120 by 120"},
                                           BadCase{"Undecodable", false, "could not be loaded"}),
                         [](const auto& c) { return std::string(c.param.name); });

// Every pixel starts fully transparent, yet the canvas's first pixel has 0xff in its top byte, so
// ToCanvas makes alpha opaque while keeping the colours.
TEST(PictureConversion, KeepsEveryPixelOpaque) {
  QImage image(3, 2, QImage::Format_ARGB32);
  image.fill(QColor(10, 20, 30, 0));
  image.setPixelColor(2, 1, QColor(200, 100, 50));
  const PixelCanvas canvas = ToCanvas(image);
  EXPECT_EQ(canvas.Bits()[0] >> 24, 0xffu);
  EXPECT_EQ(canvas.Pixel(2, 1), (Rgb{200, 100, 50}));
}

}  // namespace
}  // namespace tindora
