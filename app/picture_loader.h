#pragma once
// Loads every picture the game names once at start-up: a file
// pictures/<key>.png beside the program wins over the picture built into the
// program. A picture that is missing, undecodable or of the wrong size stops
// the start.
#include <QImage>
#include <QString>
#include <map>
#include <string>

#include "platform/pictures.h"

namespace tindora {

struct PictureLoadResult {
  std::string error;      // names the picture that failed; empty when all loaded
  bool standIns = false;  // no artwork was built in: plain stand-ins were used
  // The folder each picture came from: its larger drawings lie beside it.
  std::map<std::string, QString> folders;
};

// `besideProgram` is the program's folder (empty: none).
PictureLoadResult LoadPictures(PictureStore& store, const QString& besideProgram);

// A picture as 0xffRRGGBB pixels.
PixelCanvas ToCanvas(const QImage& image);

}  // namespace tindora
