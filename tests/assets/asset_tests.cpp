// The committed artwork, sounds and fonts agree with the catalogue the game
// loads from.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/picture_catalogue.h"
#include "platform/wave_check.h"

namespace {

// When the environment variable is set and non-empty it overrides the source directory fixed at
// build time, so the same test binary can check another checkout.
QDir SourceDir() {
  if (const char* env = std::getenv("TINDORA_SOURCE_DIR"); env && *env) return QDir(env);
  return QDir(TINDORA_SOURCE_DIR);
}

QString AssetPath(const QString& relative) {
  return SourceDir().filePath("assets/" + relative);
}

// Scale 1 is the game's own size; the file name for each key and scale comes from the catalogue,
// so a renamed entry shows up here as a null image.
QImage Picture(const std::string& key, int scale = 1) {
  return QImage(AssetPath("pictures/" + QString::fromStdString(tindora::PictureFile(key, scale))));
}

TEST(AssetPictures, EveryCataloguedPictureExistsAtItsSizeAtEveryScale) {
  for (const tindora::CataloguedPicture& entry : tindora::PictureCatalogue()) {
    for (const int scale : tindora::kPictureScales) {
      SCOPED_TRACE(entry.key + " at " + std::to_string(scale));
      const QImage image = Picture(entry.key, scale);
      // A null image means the file is missing or unreadable; ASSERT stops this scale before its
      // zero width and height are compared.
      ASSERT_FALSE(image.isNull());
      // For example, a catalogued picture 128 wide must be 256 wide at scale 2.
      EXPECT_EQ(image.width(), entry.width * scale);
      EXPECT_EQ(image.height(), entry.height * scale);
    }
  }
}

TEST(AssetPictures, EveryPictureIsOpaque) {
  // The game copies pictures without blending, so no pixel may be see-through.
  for (const tindora::CataloguedPicture& entry : tindora::PictureCatalogue()) {
    for (const int scale : tindora::kPictureScales) {
      SCOPED_TRACE(entry.key + " at " + std::to_string(scale));
      // Converting to ARGB32 gives every format an alpha channel, so a file saved without one
      // reads as fully opaque.
      const QImage image = Picture(entry.key, scale).convertToFormat(QImage::Format_ARGB32);
      ASSERT_FALSE(image.isNull());
      bool opaque = true;
      // Both loops also test opaque, so the scan stops at the first see-through pixel.
      for (int y = 0; y < image.height() && opaque; ++y)
        for (int x = 0; x < image.width() && opaque; ++x) opaque = qAlpha(image.pixel(x, y)) == 255;
      EXPECT_TRUE(opaque);
    }
  }
}

// A larger picture is the same drawing in more pixels: brought down to the
// game's size it is close to the picture made at that size.
TEST(AssetPictures, LargerScalesAreTheSameDrawingInFinerGrain) {
  // Comparing in grey leaves one byte per pixel, so the difference below is measured on a single 0
  // to 255 channel.
  auto grey = [](const QImage& image) { return image.convertToFormat(QImage::Format_Grayscale8); };
  for (const tindora::CataloguedPicture& entry : tindora::PictureCatalogue()) {
    const QImage base = grey(Picture(entry.key));
    for (const int scale : {2, 3}) {
      SCOPED_TRACE(entry.key + " at " + std::to_string(scale));
      const QImage large = grey(Picture(entry.key, scale));
      // Smooth scaling averages the finer pixels, so a larger picture drawn the same way lands
      // close to the base picture.
      const QImage down =
          large.scaled(base.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      double difference = 0;
      for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x)
          difference += std::abs(int(base.constScanLine(y)[x]) - int(down.constScanLine(y)[x]));
      // The mean absolute difference per pixel must stay under 12 grey levels; a 100 by 100
      // picture tolerates a summed difference just under 120000.
      EXPECT_LT(difference / (base.width() * base.height()), 12.0);
    }
  }
}

TEST(AssetPictures, NoPictureOutsideTheCatalogue) {
  std::set<QString> known;
  for (const tindora::CataloguedPicture& entry : tindora::PictureCatalogue())
    for (const int scale : tindora::kPictureScales)
      known.insert(QString::fromStdString(tindora::PictureFile(entry.key, scale)));
  // Every file in the pictures folder must be one the catalogue names at some scale; missing files
  // are caught by the first test, stray ones here.
  const QStringList files = QDir(AssetPath("pictures")).entryList(QDir::Files);
  for (const QString& file : files) EXPECT_TRUE(known.count(file)) << file.toStdString();
}

TEST(AssetPictures, StatesOfOneControlDiffer) {
  // Pairs the player must tell apart at a glance.
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {tindora::BetPicture(1, false), tindora::BetPicture(1, true)},
      {tindora::BetPicture(5, false), tindora::BetPicture(5, true)},
      {tindora::LinesPicture(1, false), tindora::LinesPicture(1, true)},
      {tindora::LinesPicture(5, false), tindora::LinesPicture(5, true)},
      {tindora::MarkerPicture(1, true), tindora::MarkerPicture(1, false)},
      {tindora::MarkerPicture(9, true), tindora::MarkerPicture(9, false)},
      {tindora::MarkerPicture(3, true), tindora::MarkerPicture(4, true)},
      {"autoplay", "autoplay-stop"},
      {"arrow-up", "arrow-down"},
      {"card-back", tindora::CardPicture(0)},
      {tindora::CardPicture(2), tindora::CardPicture(3)},
      {tindora::SymbolPicture(9), tindora::SymbolPicture(11)},
  };
  for (const auto& [a, b] : pairs) {
    SCOPED_TRACE(a + " / " + b);
    const QImage first = Picture(a), second = Picture(b);
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    // QImage equality compares size, format and every pixel, so two differently named files with
    // identical drawings fail.
    EXPECT_NE(first, second);
  }
}

// The parts of a wave file the game relies on, read from its RIFF chunks.
struct Wave {
  // The fields keep the fmt chunk's codes as read; format 1 is integer PCM.
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<std::int16_t> samples;
};

// Reads an unsigned little-endian value of up to 4 bytes, starting from its last byte and shifting
// each earlier one in below it: bytes 44 AC 00 00 (hex) give 44100. Callers keep at + bytes inside
// b.
std::uint32_t Le(const QByteArray& b, qsizetype at, int bytes) {
  std::uint32_t v = 0;
  for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | static_cast<std::uint8_t>(b[at + k]);
  return v;
}

std::optional<Wave> ReadWave(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray b = file.readAll();
  if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return std::nullopt;
  // The RIFF size counts everything after its own eight bytes, so it plus 8 must equal the file
  // length exactly; trailing or missing bytes reject the file.
  if (Le(b, 4, 4) + 8 != static_cast<std::uint32_t>(b.size())) return std::nullopt;
  Wave wave;
  bool haveFormat = false, haveData = false;
  // Each chunk needs an 8-byte header of id and size; a trailing fragment shorter than that ends
  // the walk.
  for (qsizetype at = 12; at + 8 <= b.size();) {
    const QByteArray id = b.mid(at, 4);
    const qsizetype size = Le(b, at + 4, 4);
    const qsizetype body = at + 8;
    // A chunk claiming more bytes than remain rejects the file, which also keeps the reads below
    // inside the buffer.
    if (body + size > b.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      wave.format = static_cast<int>(Le(b, body, 2));
      wave.channels = static_cast<int>(Le(b, body + 2, 2));
      wave.rate = static_cast<int>(Le(b, body + 4, 4));
      // Bits per sample sits at byte 14 of the fmt body, after the byte rate and block alignment.
      wave.bits = static_cast<int>(Le(b, body + 14, 2));
      haveFormat = true;
    } else if (id == "data") {
      // Samples are read as 16-bit pairs whatever the bits field says, an odd last byte is
      // dropped, and a second data chunk appends its samples after the first's.
      for (qsizetype k = 0; k + 1 < size; k += 2)
        wave.samples.push_back(static_cast<std::int16_t>(Le(b, body + k, 2)));
      haveData = true;
    }
    // Chunk bodies are padded to an even length, so an odd size skips one extra byte.
    at = body + size + (size & 1);
  }
  if (!haveFormat || !haveData) return std::nullopt;
  return wave;
}

TEST(AssetSounds, EveryWaveIsSixteenBitPcmEndingInSilence) {
  for (const std::string& name : tindora::SoundCatalogue()) {
    SCOPED_TRACE(name);
    const std::optional<Wave> wave = ReadWave(AssetPath("sounds/" + QString::fromStdString(name)));
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->format, 1);
    EXPECT_EQ(wave->bits, 16);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->rate, 44100);
    // At 44100 Hz the tail is 8820 samples.
    const size_t tail = static_cast<size_t>(wave->rate / 5);  // 0.2 s
    ASSERT_GT(wave->samples.size(), tail);
    int loudTail = 0, peak = 0;
    for (size_t k = 0; k < wave->samples.size(); ++k) {
      const int v = std::abs(static_cast<int>(wave->samples[k]));
      // The assert above guarantees size exceeds tail, so this subtraction cannot wrap.
      if (k >= wave->samples.size() - tail) loudTail = std::max(loudTail, v);
      peak = std::max(peak, v);
    }
    EXPECT_EQ(loudTail, 0) << "the last 0.2 s must be silent";
    EXPECT_GT(peak, 1000) << "the sound must be audible";
    // abs on int turns -32768 into 32768, so a full negative swing fails here as well.
    EXPECT_LT(peak, 32767) << "the sound must not clip";
    QFile file(AssetPath("sounds/" + QString::fromStdString(name)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(tindora::WaveProblem(file.readAll().toStdString()), "");  // the game plays it
  }
}

// The program's icon at every size the menu and the window ask for, and as
// SVG: square, with clear corners around the rounded frame.
TEST(AssetIcons, EverySizeAndTheScalableOne) {
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage icon(AssetPath(QString("icons/tindora-%1.png").arg(size)));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon.hasAlphaChannel());
    // The corner pixel must be fully transparent and the centre fully opaque, matching a rounded
    // frame with clear corners.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
  }
  QFile svg(AssetPath("icons/tindora.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QByteArray text = svg.readAll();
  EXPECT_TRUE(text.contains("viewBox=\"0 0 256 256\""));
  EXPECT_GT(text.count("<path "), 4);
  // Eight files: the seven PNG sizes and the SVG; any extra file in the folder fails.
  EXPECT_EQ(QDir(AssetPath("icons")).entryList(QDir::Files).size(), 8);
}

TEST(AssetFonts, BundledFontsLoad) {
  const struct {
    const char* file;
    bool bold;
  } fonts[] = {{"DejaVuSans.ttf", false}, {"DejaVuSans-Bold.ttf", true}};
  for (const auto& font : fonts) {
    SCOPED_TRACE(font.file);
    // addApplicationFont returns -1 when the file cannot be loaded, hence the check against 0.
    const int id = QFontDatabase::addApplicationFont(AssetPath(QString("fonts/") + font.file));
    ASSERT_GE(id, 0);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    ASSERT_FALSE(families.isEmpty());
    EXPECT_EQ(families.front(), "DejaVu Sans");
    // Asks with the style name each file should carry, Bold or Book, so swapped or mislabelled
    // files fail.
    EXPECT_EQ(QFontDatabase::bold(families.front(), font.bold ? "Bold" : "Book"), font.bold);
  }
  EXPECT_TRUE(QFile::exists(AssetPath("fonts/DejaVu-LICENSE.txt")));
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults to the offscreen platform so the tests run without a display, while keeping a
  // platform chosen explicitly; QFontDatabase needs the QGuiApplication created next.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
