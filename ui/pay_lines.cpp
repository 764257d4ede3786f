#include "ui/pay_lines.h"

namespace tindora {

namespace {
// From the top: lines 2, 4, 6, 9, 1, 8, 7, 5, 3, 43 pixels apart.
constexpr int kMarkerTop[10] = {0, 280, 108, 452, 151, 409, 194, 366, 323, 237};
}  // namespace

void clsPayLineMarker::Enabled(bool vData) {
  enabled_ = vData;
  UpdatePicture();
}

void clsPayLineMarker::UpdatePicture() {
  Image* source = enabled_ ? imgEnabled_ : imgDisabled_;
  if (imgMe_ && source) imgMe_->SetPicture(source->Picture());
}

void clsPayLines::Add(std::int16_t PayLine, Image* imgTarget, Image* imgEnabled,
                      Image* imgDisabled) {
  // Lines outside 1 to 9 are ignored without a sign.
  if (PayLine < 1 || PayLine > 9) return;
  clsPayLineMarker& m = Markers[PayLine];
  m.imgMe(imgTarget);
  m.imgEnabled(imgEnabled);
  m.imgDisabled(imgDisabled);
}

// The left, top and height are not used; each image moves to x 0 and its line's fixed top, 35 by
// 42.
void clsPayLines::Arrange(std::int32_t, std::int32_t, std::int32_t) {
  for (int line = 1; line <= 9; ++line)
    if (Image* img = Markers[line].imgMe()) img->Move(0, kMarkerTop[line], 35, 42);
}

void clsPayLines::Show(std::int16_t PayLines) {
  // For example, PayLines of 9 enables every marker, and 0 greys them all.
  for (int n = 1; n <= 9; ++n) Markers[n].Enabled(n <= PayLines);
}

}  // namespace tindora
