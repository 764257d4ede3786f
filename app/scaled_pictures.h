#pragma once
// The game's pictures made for a screen's resolution: each from the nearest
// source at least as large (the game-size picture, or the ones drawn at two
// and three times as many pixels), brought down to the size asked with good
// filtering, once. Larger drawings are looked for beside the picture the
// store loaded, so a picture beside the program replaces the built-in one
// at every scale.
#include <QImage>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/pictures.h"
#include "platform/scaled_canvas.h"

namespace tindora {

class ScaledPictures {
 public:
  // The store must outlive this.
  explicit ScaledPictures(const PictureStore& store);
  // Where the store's pictures were loaded from: larger drawings of a
  // picture are looked for beside it. Pictures without a folder are only
  // ever the store's own, enlarged.
  void SetFolders(std::map<std::string, QString> folders) { folders_ = std::move(folders); }

  // The picture at exactly `width` by `height` pixels; null for a key the
  // store does not hold.
  std::shared_ptr<const PixelCanvas> Get(const std::string& key, int width, int height);
  // A picture drawn for a size by code instead of loaded (the pay table),
  // drawn anew each time it is asked for.
  void Draw(const std::string& key, std::function<QImage(int width, int height)> draw);

  // Forgets every picture made (the screen's scale changed).
  void Clear() { made_.clear(); }
  std::size_t Count() const { return made_.size(); }

  // For a scaled canvas: pictures by key, kept alive as long as it needs them.
  static ScaledCanvas::Pictures Source(const std::shared_ptr<ScaledPictures>& pictures);

 private:
  QImage Largest(const std::string& key, int width, int height) const;

  const PictureStore& store_;
  std::map<std::string, QString> folders_;
  std::map<std::string, std::function<QImage(int, int)>> drawn_;
  std::map<std::string, std::shared_ptr<const PixelCanvas>> made_;
};

}  // namespace tindora
