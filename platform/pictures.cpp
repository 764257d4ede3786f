#include "platform/pictures.h"

#include <set>

#include "platform/picture_catalogue.h"

namespace tindora {

namespace {

std::uint32_t Fnv1a(const std::string& text, std::uint32_t salt) {
  std::uint32_t h = 2166136261u ^ salt;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// A mid-range colour, so its darker border and lighter band differ from it.
Rgb BaseColour(std::uint32_t h) {
  auto channel = [](std::uint32_t v) { return static_cast<std::uint8_t>(48 + v % 160); };
  return {channel(h), channel(h >> 8), channel(h >> 16)};
}

// The tile: a two-pixel border of half the colour, the colour inside, and a
// band near the top shading from white down to the colour, so a picture
// drawn upside down or shifted shows in its pixels.
PixelCanvas StandIn(int width, int height, Rgb base) {
  PixelCanvas tile(width, height, base);
  const Rgb border{static_cast<std::uint8_t>(base.r / 2), static_cast<std::uint8_t>(base.g / 2),
                   static_cast<std::uint8_t>(base.b / 2)};
  const int bandTop = height / 8, bandEnd = height * 3 / 8;
  for (int y = bandTop; y < bandEnd; ++y) {
    const int t = bandEnd - y;  // 1 at the bottom of the band
    const int span = bandEnd - bandTop;
    auto shade = [&](std::uint8_t c) {
      return static_cast<std::uint8_t>(c + (255 - c) * t / (span + 1));
    };
    const Rgb row{shade(base.r), shade(base.g), shade(base.b)};
    for (int x = 0; x < width; ++x) tile.SetPixel(x, y, row);
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (x < 2 || y < 2 || x >= width - 2 || y >= height - 2) tile.SetPixel(x, y, border);
    }
  }
  return tile;
}

}  // namespace

const PixelCanvas& PictureStore::Get(const std::string& key) const {
  static const PixelCanvas empty;
  auto it = pictures_.find(key);
  return it == pictures_.end() ? empty : it->second;
}

void FillStandInPictures(PictureStore& store) {
  std::set<std::uint32_t> used;
  for (const CataloguedPicture& entry : PictureCatalogue()) {
    // Every key gets a colour of its own.
    Rgb base;
    for (std::uint32_t salt = 0;; ++salt) {
      base = BaseColour(Fnv1a(entry.key, salt));
      if (used.insert(base.Argb()).second) break;
    }
    store.Put(entry.key, StandIn(entry.width, entry.height, base));
  }
}

}  // namespace tindora
