#pragma once
// A pixel canvas seen as a Qt image, in place: both keep 32-bit pixels in
// RGB32's layout, so nothing is copied. The canvas must outlive the image
// and stay the same size while the image is in use.
#include <QImage>

#include "platform/pixel_canvas.h"

namespace tindora {

inline QImage ImageOf(const PixelCanvas& canvas) {
  if (canvas.Null()) return QImage();
  return QImage(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.Width(), canvas.Height(),
                canvas.Width() * 4, QImage::Format_RGB32);
}

}  // namespace tindora
