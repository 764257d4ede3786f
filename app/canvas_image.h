#pragma once
// A pixel canvas seen as a Qt image, in place: both keep 32-bit pixels in
// RGB32's layout, so nothing is copied. The canvas must outlive the image
// and stay the same size while the image is in use.
#include <QImage>
#include <memory>

#include "platform/pixel_canvas.h"

namespace tindora {

inline QImage ImageOf(const PixelCanvas& canvas) {
  if (canvas.Null()) return QImage();
  return QImage(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(),
                canvas.Width() * 4, QImage::Format_RGB32);
}

// The same, keeping the canvas alive as long as the image or a copy of it
// lives (a picture drawn for one paint and not kept).
inline QImage ImageOf(std::shared_ptr<const PixelCanvas> canvas) {
  if (!canvas || canvas->Null()) return QImage();
  auto* held = new std::shared_ptr<const PixelCanvas>(std::move(canvas));
  const PixelCanvas& c = **held;
  return QImage(
      reinterpret_cast<const uchar*>(c.Bits()), c.Width(), c.Height(), c.Width() * 4,
      QImage::Format_RGB32,
      [](void* p) { delete static_cast<std::shared_ptr<const PixelCanvas>*>(p); }, held);
}

}  // namespace tindora
