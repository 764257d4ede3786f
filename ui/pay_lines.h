#pragma once
// The nine pay-line markers beside the reels: coloured while the line is
// played, grey while it is not.
#include <array>
#include <cstdint>

#include "platform/controls.h"

namespace tindora {

class clsPayLineMarker {
 public:
  void imgMe(Image* MyImage) { imgMe_ = MyImage; }
  Image* imgMe() const { return imgMe_; }
  void imgEnabled(Image* vData) { imgEnabled_ = vData; }
  Image* imgEnabled() const { return imgEnabled_; }
  void imgDisabled(Image* vData) { imgDisabled_ = vData; }
  Image* imgDisabled() const { return imgDisabled_; }
  void Enabled(bool vData);
  bool Enabled() const { return enabled_; }

 private:
  void UpdatePicture();
  Image* imgMe_ = nullptr;
  Image* imgEnabled_ = nullptr;
  Image* imgDisabled_ = nullptr;
  bool enabled_ = false;
};

class clsPayLines {
 public:
  void Add(std::int16_t PayLine, Image* imgTarget, Image* imgEnabled, Image* imgDisabled);
  // The markers' places are fixed; the arguments are those of the one caller.
  void Arrange(std::int32_t Left, std::int32_t Top, std::int32_t Height);
  // Lines 1..PayLines played, the rest not.
  void Show(std::int16_t PayLines);
  clsPayLineMarker& Marker(int line) { return Markers[line]; }

  std::array<clsPayLineMarker, 10> Markers{};  // 1..9
};

// Which of the window's twenty marker images shows each line's marker.
inline constexpr int MarkerImageOrder[10] = {0, 4, 2, 18, 6, 10, 12, 8, 14, 16};

}  // namespace tindora
