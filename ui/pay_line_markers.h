#pragma once
// The nine pay-line markers beside the reels: coloured while the line is
// played, grey while it is not.
#include <array>
#include <cstdint>

#include "platform/controls.h"

namespace tindora {

class PayLineMarker {
 public:
  void SetMarkerImage(Image* image) { markerImage_ = image; }
  Image* MarkerImage() const { return markerImage_; }
  void SetEnabledImage(Image* value) { enabledImage_ = value; }
  Image* EnabledImage() const { return enabledImage_; }
  void SetDisabledImage(Image* value) { disabledImage_ = value; }
  Image* DisabledImage() const { return disabledImage_; }
  void Enabled(bool value);
  bool Enabled() const { return enabled_; }

 private:
  void UpdatePicture();
  Image* markerImage_ = nullptr;
  Image* enabledImage_ = nullptr;
  Image* disabledImage_ = nullptr;
  bool enabled_ = false;
};

class PayLineMarkers {
 public:
  void Add(std::int16_t line, Image* target, Image* enabledImage, Image* disabledImage);
  // The markers' places are fixed; the arguments are those of the one caller.
  void Arrange(std::int32_t left, std::int32_t top, std::int32_t height);
  // Lines 1..linesPlayed played, the rest not.
  void Show(std::int16_t linesPlayed);
  PayLineMarker& Marker(int line) { return markers[line]; }
  const PayLineMarker& Marker(int line) const { return markers[line]; }

  std::array<PayLineMarker, 10> markers{};  // 1..9
};

// Which of the window's twenty marker images shows each line's marker.
inline constexpr int kMarkerImageOrder[10] = {0, 4, 2, 18, 6, 10, 12, 8, 14, 16};

}  // namespace tindora
