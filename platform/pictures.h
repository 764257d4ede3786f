#pragma once
// The game's pictures by asset key ("symbol-0", "bet-1", "bet-1-sel", ...),
// loaded once at start-up.
#include <map>
#include <string>

#include "platform/pixel_canvas.h"

namespace tindora {

class PictureStore {
 public:
  void Put(const std::string& key, PixelCanvas picture) {
    picture.SetOrigin(key);
    pictures_[key] = std::move(picture);
  }
  bool Has(const std::string& key) const { return pictures_.count(key) != 0; }
  // An unknown key gives an empty canvas.
  const PixelCanvas& Get(const std::string& key) const;

 private:
  std::map<std::string, PixelCanvas> pictures_;
};

// Plain generated stand-ins of every picture the game names, at their sizes:
// for headless runs and tests that do not load the artwork.
void FillStandInPictures(PictureStore& store);

}  // namespace tindora
