// tindora-art: draws every picture of the catalogue into assets/pictures,
// synthesises the wave files into assets/sounds, draws the program's icon
// into assets/icons and docs/artwork.png.
// Usage: tindora-art [source-folder]   (run with QT_QPA_PLATFORM=offscreen)
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <set>

#include "platform/picture_catalogue.h"
#include "tools/art/art.h"
#include "tools/art/paint_kit.h"

int main(int argc, char** argv) {
  // This must happen before QGuiApplication is constructed, because that is when the platform
  // plugin is chosen. A value already in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // All output folders hang off the folder given in argv[1], or off the working directory.
  const QDir root(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
  const QString pictures = root.filePath("assets/pictures");
  const QString sounds = root.filePath("assets/sounds");
  const QString icons = root.filePath("assets/icons");
  const QString docs = root.filePath("docs");
  for (const QString& folder : {pictures, sounds, icons, docs}) {
    if (!QDir().mkpath(folder)) {
      std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
      return 1;
    }
  }
  int failures = 0;
  try {
    // Loads the fonts up front, so a missing font throws here and ends the run with status 1
    // before any picture is drawn.
    art::LoadFonts();
    // The scale-1 pictures, kept for the contact sheet.
    std::vector<std::pair<std::string, QImage>> drawn;
    // Every file name written at any scale, used below to delete stale PNGs.
    std::set<QString> wanted;
    for (const int scale : tindora::kPictureScales) {
      // NewImage reads this scale, so each drawer should return entry.width * scale by
      // entry.height * scale pixels; the check below rejects any other size.
      art::SetPictureScale(scale);
      for (const tindora::CataloguedPicture& entry : tindora::PictureCatalogue()) {
        // The drawers are tried in turn, and each returns a null image for a key it does not know.
        QImage image = art::DrawSymbol(entry.key, entry.width, entry.height);
        if (image.isNull()) image = art::DrawControl(entry.key, entry.width, entry.height);
        if (image.isNull()) image = art::DrawGamble(entry.key, entry.width, entry.height);
        if (image.isNull() || image.width() != entry.width * scale ||
            image.height() != entry.height * scale) {
          std::fprintf(stderr, "no drawing of %s at %dx%d, scale %d\n", entry.key.c_str(),
                       entry.width, entry.height, scale);
          ++failures;
          continue;
        }
        // RGB32 drops alpha, and a ratio of 1 makes the image save at its pixel size.
        image = image.convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        const QString name = QString::fromStdString(tindora::PictureFile(entry.key, scale));
        wanted.insert(name);
        if (!image.save(QDir(pictures).filePath(name), "PNG", 9)) {
          std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
          ++failures;
        }
        if (scale == 1) drawn.emplace_back(entry.key, image);
      }
    }
    // Resets the scale so later NewImage calls, such as DrawIcon's, make images at their plain
    // size.
    art::SetPictureScale(1);
    // Pictures no longer in the catalogue go.
    for (const QString& old : QDir(pictures).entryList({"*.png"}, QDir::Files)) {
      if (!wanted.count(old)) QFile::remove(QDir(pictures).filePath(old));
    }
    if (!art::ContactSheet(drawn).save(QDir(docs).filePath("artwork.png"), "PNG", 9)) {
      std::fprintf(stderr, "cannot write the contact sheet\n");
      ++failures;
    }
    art::WriteSounds(sounds);
    for (int size : art::kIconSizes) {
      const QString name = QString("tindora-%1.png").arg(size);
      if (!art::DrawIcon(size).save(QDir(icons).filePath(name), "PNG", 9)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
        ++failures;
      }
    }
    QFile svg(QDir(icons).filePath("tindora.svg"));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(art::IconSvg().toUtf8()) < 0) {
      std::fprintf(stderr, "cannot write tindora.svg\n");
      ++failures;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tindora-art: %s\n", e.what());
    return 1;
  }
  // A failed picture, file or icon does not stop the run, but any one of them makes the exit
  // status 1.
  return failures == 0 ? 0 : 1;
}
