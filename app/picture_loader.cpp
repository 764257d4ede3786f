/*
 * Loads each catalogued picture into the store once, taking a file of the same name from the
 * pictures folder beside the program over the built-in resource. Each image must decode at exactly
 * its catalogued size. The folder it came from is recorded, so larger drawings can later be looked
 * for there.
 */
#include "app/picture_loader.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "platform/picture_catalogue.h"

namespace tindora {

PixelCanvas ToCanvas(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  PixelCanvas canvas(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
    // Canvas rows lie back to back, width pixels apart, so the image is copied row by row through
    // its own scanlines.
    std::uint32_t* out = canvas.Bits() + std::size_t(y) * rgb.width();
    for (int x = 0; x < rgb.width(); ++x) out[x] = in[x] | 0xff000000u;
  }
  return canvas;
}

PictureLoadResult LoadPictures(PictureStore& store, const QString& besideProgram) {
  PictureLoadResult result;
  const QDir builtIn(QStringLiteral(":/pictures"));
  const QDir local = besideProgram.isEmpty() ? QDir() : QDir(besideProgram + "/pictures");
  // With no program folder there are no local lookups at all.
  const bool haveLocal = !besideProgram.isEmpty() && local.exists();
  // A build made before the artwork existed still runs, on plain stand-ins.
  if (builtIn.entryList({"*.png"}, QDir::Files).isEmpty() && !haveLocal) {
    FillStandInPictures(store);
    result.standIns = true;
    return result;
  }
  for (const CataloguedPicture& entry : PictureCatalogue()) {
    const QString file = QString::fromStdString(entry.key) + ".png";
    QString path = builtIn.filePath(file);
    QString folder = builtIn.path();
    // The choice is made per file: one local file replaces only its own picture.
    if (haveLocal && QFileInfo::exists(local.filePath(file))) {
      path = local.filePath(file);
      folder = local.path();
    }
    QImageReader reader(path);
    const QImage image = reader.read();
    // The first failure ends loading with an error; pictures already put stay in the store.
    if (image.isNull()) {
      result.error = "The picture \"" + entry.key + "\" could not be loaded from " +
                     path.toStdString() + ": " + reader.errorString().toStdString() + ".";
      return result;
    }
    // A 1600 by 1200 file for an 800 by 600 entry is refused here.
    if (image.width() != entry.width || image.height() != entry.height) {
      result.error = "The picture \"" + entry.key + "\" is " + std::to_string(image.width()) +
                     " by " + std::to_string(image.height()) + " pixels, not " +
                     std::to_string(entry.width) + " by " + std::to_string(entry.height) + ".";
      return result;
    }
    store.Put(entry.key, ToCanvas(image));
    result.folders[entry.key] = folder;
  }
  return result;
}

}  // namespace tindora
