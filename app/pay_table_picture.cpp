/*
 * Lays out and draws the pay table picture. LayOutPayTable places every symbol with its pays, the
 * feature box and the scatter rows in fixed 1x coordinates. DrawPayTableImage paints that layout
 * onto a black image, scaling the painter when the requested size differs from the native one.
 * Scaled symbol pictures are used when they are available. DrawPayTablePicture returns the result
 * as a PixelCanvas.
 */
#include "app/pay_table_picture.h"

#include <QFontDatabase>
#include <QPainter>

#include "app/canvas_image.h"
#include "app/picture_loader.h"
#include "app/scaled_pictures.h"
#include "app/scene_renderer.h"
#include "engine/game_state.h"
#include "engine/pay_table.h"
#include "platform/conversions.h"
#include "platform/picture_catalogue.h"

namespace tindora {

namespace {

const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

// Columns as the players read them: the fruit and drinks first, then the
// cards from the ace down.
constexpr int kLeftColumn[] = {14, 2, 12, 5, 13, 6, 1};
constexpr int kSecondColumn[] = {7, 10, 3, 4, 8, 0};

constexpr int kIcon = 64;
// A 64 px icon in an 84 px row leaves 10 px above and below it.
constexpr int kRowHeight = 84;
constexpr int kLineHeight = 15;
constexpr int kPayWidth = 110;

QRect ToQRect(Rect r) {
  return QRect(r.x, r.y, r.w, r.h);
}

// A symbol with its pays to the right of its picture, the pays centred on
// the picture.
PayTableLayout::Symbol SymbolCell(int symbol, int x, int y) {
  // The picture sits at y + (84 - 64) / 2, which is y + 10.
  PayTableLayout::Symbol cell{symbol, {x, y + (kRowHeight - kIcon) / 2, kIcon, kIcon}, {}};
  // Pays run from five of a kind down, and counts that pay 0 are skipped.
  for (int count = 5; count >= 1; --count)
    if (const int pay = kPayTable[symbol][count]; pay != 0)
      cell.pays.push_back({count, {PlainForm(pay), {}, true, 14, false}});
  // For example, three pays make a 45 px block that starts at y + (84 - 45) / 2, which is y + 19.
  const int block = static_cast<int>(cell.pays.size()) * kLineHeight;
  int line = y + (kRowHeight - block) / 2;
  for (auto& pay : cell.pays) {
    // The count and the amount share this box; the count is drawn left-aligned and the amount
    // right-aligned.
    pay.amount.where = {x + kIcon + 10, line, kPayWidth, kLineHeight};
    line += kLineHeight;
  }
  return cell;
}

QFont TextFont(const PayTableLayout::Text& t) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(t.pixelSize);
  f.setBold(t.bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

void DrawText(QPainter& p, const PayTableLayout::Text& t, int flags) {
  p.setFont(TextFont(t));
  p.setPen(kRed);
  p.drawText(ToQRect(t.where), flags | (t.wrap ? int(Qt::TextWordWrap) : 0),
             QString::fromStdString(t.text));
}

void DrawSymbol(QPainter& p, const PictureStore& pictures, int symbol, Rect where,
                ScaledPictures* scaled) {
  if (scaled) {
    // The symbol made for its size on the device, drawn pixel for pixel.
    const QRect device = p.transform().mapRect(QRectF(ToQRect(where))).toRect();
    if (const auto made = scaled->Get(SymbolPicture(symbol), device.width(), device.height())) {
      p.save();
      // With no transform the made picture lands pixel for pixel, with no second smoothing.
      p.resetTransform();
      p.drawImage(device.topLeft(), ImageOf(*made));
      p.restore();
      return;
    }
  }
  // Fallback: the store's 1x picture, stretched by the painter. A null picture leaves the cell
  // black.
  const PixelCanvas& canvas = pictures.Get(SymbolPicture(symbol));
  if (canvas.Null()) return;
  p.drawImage(ToQRect(where), ImageOf(canvas));
}

}  // namespace

PayTableLayout LayOutPayTable() {
  PayTableLayout l;
  // Seven rows from y = 6 fill the first column down to y = 594.
  int y = 6;
  for (int symbol : kLeftColumn) {
    l.symbols.push_back(SymbolCell(symbol, 14, y));
    y += kRowHeight;
  }
  // The second column sits half a row lower, centred against the first.
  y = 6 + kRowHeight / 2;
  for (int symbol : kSecondColumn) {
    l.symbols.push_back(SymbolCell(symbol, 224, y));
    y += kRowHeight;
  }

  l.featureBox = {432, 8, 358, 234};
  l.featureSymbol = {446, 22, 52, 52};
  // For example, textLeft is 446 + 52 + 10 = 508 and textWidth is 432 + 358 - 12 - 508 = 270. The
  // wide texts start at 446 and are 330 wide.
  const int textLeft = l.featureSymbol.x + l.featureSymbol.w + 10;
  const int textWidth = l.featureBox.x + l.featureBox.w - 12 - textLeft;
  const int wideLeft = l.featureBox.x + 14;
  const int wideWidth = l.featureBox.w - 28;
  l.featureTexts = {
      {"SUBSTITUTE FEATURE", {textLeft, 20, textWidth, 20}, true, 15, false},
      {"The beer glass substitutes for every symbol except the apple. Highest win paid on "
       "each lit line. Scatter wins are added.",
       {textLeft, 44, textWidth, 80},
       false,
       13,
       true},
      {"FREE SPIN FEATURE", {wideLeft, 132, wideWidth, 20}, true, 15, false},
      {"A bought scatter win is followed by 3 free spins. Improved scatter combinations are "
       "held and the free spins start again. 5 held scatters repeat the 5-of-a-kind win "
       "3 times.",
       {wideLeft, 156, wideWidth, 80},
       false,
       13,
       true},
  };

  // The substitute's own pays are placed under the feature box, next to the box's left edge.
  l.symbols.push_back(SymbolCell(kSubstitute, 446, 248));
  l.scatterHeading = {"SCATTER", {432, 338, 358, 26}, true, 20, false};
  // The rows end above the score card's exit button, which stands at
  // (700, 550) on the picture.
  y = 370;
  // Rows for five down to two apples start at y = 370, 414, 458 and 502, so the last row ends at
  // 546. The apples are 42 px wide and 48 px apart.
  for (int count = 5; count >= 2; --count) {
    PayTableLayout::ScatterRow row{count, {}, {}};
    for (int i = 0; i < count; ++i) row.apples.push_back({446 + i * 48, y + 2, 42, 42});
    row.award = {
        PlainForm(static_cast<int>(ScatterAward(count))), {700, y, 80, 44}, true, 22, false};
    l.scatter.push_back(row);
    y += 44;
  }
  return l;
}

QImage DrawPayTableImage(const PictureStore& pictures, const PayTableLayout& l, QSize size,
                         ScaledPictures* scaled) {
  SceneRenderer::LoadBundledFonts();
  // RGB32 filled black, so any area nothing is drawn on stays black.
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  // A size other than the native one scales every 1x coordinate. At the native size the scaled
  // pictures are turned off and the store's own are drawn.
  if (size != QSize(kPayTableWidth, kPayTableHeight))
    p.scale(double(size.width()) / kPayTableWidth, double(size.height()) / kPayTableHeight);
  else
    scaled = nullptr;
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);

  for (const auto& cell : l.symbols) {
    DrawSymbol(p, pictures, cell.symbol, cell.picture, scaled);
    for (const auto& pay : cell.pays) {
      PayTableLayout::Text count = pay.amount;
      // The count is drawn in the amount's box, not bold, left of the amount.
      count.text = std::to_string(pay.count) + " \u00d7";  // "5 ×"
      count.bold = false;
      DrawText(p, count, Qt::AlignLeft | Qt::AlignVCenter);
      DrawText(p, pay.amount, Qt::AlignRight | Qt::AlignVCenter);
    }
  }

  // The features box: a yellow frame around two red texts.
  p.setPen(QPen(kYellow, 3));
  p.setBrush(Qt::NoBrush);
  // The rectangle is inset by half of the 3 px pen so the whole stroke stays inside featureBox.
  p.drawRoundedRect(QRectF(ToQRect(l.featureBox)).adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
  DrawSymbol(p, pictures, kSubstitute, l.featureSymbol, scaled);
  for (const auto& t : l.featureTexts) DrawText(p, t, Qt::AlignLeft | Qt::AlignTop);

  DrawText(p, l.scatterHeading, Qt::AlignCenter);
  for (const auto& row : l.scatter) {
    for (const Rect& apple : row.apples) DrawSymbol(p, pictures, kScatter, apple, scaled);
    DrawText(p, row.award, Qt::AlignRight | Qt::AlignVCenter);
  }
  p.end();
  return image;
}

PixelCanvas DrawPayTablePicture(const PictureStore& pictures) {
  // The picture is drawn with DrawPayTableImage's default arguments and converted to a canvas.
  return ToCanvas(DrawPayTableImage(pictures));
}

}  // namespace tindora
