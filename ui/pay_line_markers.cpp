/*
 * Keeps each pay line's marker image showing its enabled or disabled picture, and moves the
 * markers to fixed places. Lines are indexed 1 to 9, and slot 0 is unused.
 */
#include "ui/pay_line_markers.h"

namespace tindora {

namespace {
// From the top: lines 2, 4, 6, 9, 1, 8, 7, 5, 3, 43 pixels apart.
constexpr int kMarkerTop[10] = {0, 280, 108, 452, 151, 409, 194, 366, 323, 237};
}  // namespace

void PayLineMarker::Enabled(bool value) {
  enabled_ = value;
  UpdatePicture();
}

void PayLineMarker::UpdatePicture() {
  // The picture is copied only when both the target and the source image are set. Otherwise just
  // the flag changes.
  Image* source = enabled_ ? enabledImage_ : disabledImage_;
  if (markerImage_ && source) markerImage_->SetPicture(source->Picture());
}

void PayLineMarkers::Add(std::int16_t line, Image* target, Image* enabledImage,
                         Image* disabledImage) {
  if (line < 1 || line > 9) return;
  PayLineMarker& m = markers[line];
  m.SetMarkerImage(target);
  m.SetEnabledImage(enabledImage);
  m.SetDisabledImage(disabledImage);
}

// The arguments are ignored: each marker goes to x 0, at the top that kMarkerTop gives for its
// line.
void PayLineMarkers::Arrange(std::int32_t, std::int32_t, std::int32_t) {
  for (int line = 1; line <= 9; ++line)
    if (Image* img = markers[line].MarkerImage()) img->Move(0, kMarkerTop[line], 35, 42);
}

void PayLineMarkers::Show(std::int16_t linesPlayed) {
  for (int n = 1; n <= 9; ++n) markers[n].Enabled(n <= linesPlayed);
}

}  // namespace tindora
