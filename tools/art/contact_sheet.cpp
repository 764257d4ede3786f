// The contact sheet: every picture at its real size, its key beneath.
#include <QFontMetrics>
#include <algorithm>

#include "tools/art/art.h"
#include "tools/art/paint_kit.h"

namespace art {

QImage ContactSheet(const std::vector<std::pair<std::string, QImage>>& pictures) {
  constexpr int kWidth = 1240, kMargin = 16, kGap = 14, kLabel = 18;
  QFont font(LoadFonts().sans);
  font.setBold(false);
  font.setPixelSize(11);
  // Lay out in rows first, then draw.
  struct Place {
    int x, y;
  };
  std::vector<Place> places;
  int x = kMargin, y = kMargin, rowHeight = 0;
  // In the first pass each cell is as wide as its picture or its key's text, whichever is wider.
  // Cells are placed left to right, and a row wraps when the next cell would pass the right
  // margin.
  for (const auto& [key, image] : pictures) {
    const QFontMetrics metrics(font);
    const int cell =
        std::max(image.width(), metrics.horizontalAdvance(QString::fromStdString(key)));
    // The x > kMargin test stops a picture wider than the sheet from wrapping in front of an empty
    // row. Such a picture is placed alone and runs past the edge.
    if (x + cell > kWidth - kMargin && x > kMargin) {
      x = kMargin;
      y += rowHeight + kLabel + kGap;
      rowHeight = 0;
    }
    places.push_back({x, y});
    x += cell + kGap;
    rowHeight = std::max(rowHeight, image.height());
  }
  // The last row's height plus its label band sets the sheet's height.
  const int height = y + rowHeight + kLabel + kMargin;
  QImage sheet(kWidth, height, QImage::Format_RGB32);
  sheet.fill(QColor(34, 36, 42));
  QPainter p(&sheet);
  p.setFont(font);
  p.setPen(QColor(205, 210, 220));
  for (size_t i = 0; i < pictures.size(); ++i) {
    const QImage& image = pictures[i].second;
    p.drawImage(places[i].x, places[i].y, image);
    p.drawText(QPointF(places[i].x, places[i].y + image.height() + 13),
               QString::fromStdString(pictures[i].first));
  }
  return sheet;
}

}  // namespace art
