/*
 * Makes the store's pictures at any pixel size asked. Pictures drawn by code are drawn afresh on
 * every request and never cached. Loaded ones start from the best larger drawing beside the stored
 * picture's folder, are scaled smoothly to the exact size, and are cached by key and size until
 * Clear.
 */
#include "app/scaled_pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "app/canvas_image.h"
#include "app/picture_loader.h"
#include "platform/picture_catalogue.h"

namespace tindora {

ScaledPictures::ScaledPictures(const PictureStore& store) : store_(store) {}

void ScaledPictures::Draw(const std::string& key, std::function<QImage(int, int)> draw) {
  drawn_[key] = std::move(draw);
}

// The smallest drawing at least as large as asked, else the largest there is.
QImage ScaledPictures::Largest(const std::string& key, int width, int height) const {
  const PixelCanvas& base = store_.Get(key);
  if (base.Null()) return {};
  // A deep copy, so the result owns its pixels.
  QImage best = ImageOf(base).copy();
  const auto where = folders_.find(key);
  if (where == folders_.end()) return best;
  const QDir folder(where->second);
  // The search stops as soon as the best image covers the asked size. A missing or wrongly sized
  // file also ends it, and the last good image is kept.
  for (const int scale : kPictureScales) {
    if (best.width() >= width && best.height() >= height) break;
    if (scale == 1) continue;
    const QString file = folder.filePath(QString::fromStdString(PictureFile(key, scale)));
    if (!QFileInfo::exists(file)) break;
    const QImage image = QImageReader(file).read();
    // For an 80 by 60 picture, scale 2 must be exactly 160 by 120.
    if (image.width() != base.Width() * scale || image.height() != base.Height() * scale) break;
    best = image.convertToFormat(QImage::Format_RGB32);
  }
  return best;
}

std::shared_ptr<const PixelCanvas> ScaledPictures::Get(const std::string& key, int width,
                                                       int height) {
  if (width < 1 || height < 1) return nullptr;
  // The cache name holds key and size, for example "symbol-0:160x120".
  const std::string name = key + ":" + std::to_string(width) + "x" + std::to_string(height);
  if (auto it = made_.find(name); it != made_.end()) return it->second;
  QImage image;
  if (auto draw = drawn_.find(key); draw != drawn_.end()) {
    // Drawn each time it is shown: a whole screen of pixels is not kept.
    image = draw->second(width, height);
    if (image.isNull()) return nullptr;
    return std::make_shared<const PixelCanvas>(ToCanvas(image));
  }
  image = Largest(key, width, height);
  if (image.isNull()) return nullptr;
  if (image.size() != QSize(width, height))
    image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  auto picture = std::make_shared<const PixelCanvas>(ToCanvas(image));
  made_.emplace(name, picture);
  return picture;
}

ScaledCanvas::Pictures ScaledPictures::Source(const std::shared_ptr<ScaledPictures>& pictures) {
  // Held weakly, so the returned function does not keep this object alive; once it is gone, every
  // lookup gives null.
  std::weak_ptr<ScaledPictures> weak = pictures;
  return [weak](const std::string& key, int w, int h) -> std::shared_ptr<const PixelCanvas> {
    const auto p = weak.lock();
    return p ? p->Get(key, w, h) : nullptr;
  };
}

}  // namespace tindora
