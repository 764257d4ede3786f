// The pictures of the gamble screen: card back and faces, small suit
// pictures, the previous-cards strip and the bet and take-win buttons.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "tools/art/art.h"
#include "tools/art/paint_kit.h"

namespace art {

namespace {

// Each new image is filled with this first, so the rounded corners of the cards, tiles and buttons
// leave it showing.
const QColor kBlack(0, 0, 0);  // the gamble screen behind every picture here
// Indexed by suit number 0 to 3. DrawGamble builds keys such as card-hearts and suit-hearts from
// these names, and kPips holds each suit's glyph in the same order.
const char* const kSuitKeys[] = {"spades", "clubs", "hearts", "diamonds"};
const char* const kPips[] = {"\u2660", "\u2663", "\u2665", "\u2666"};

// Suits 2 and 3, hearts and diamonds by kSuitKeys, are the red ones.
bool IsRed(int suit) {
  return suit >= 2;
}

// The glyph in the non-bold sans face, with its outline fitted into box. suit must be 0 to 3, as
// it indexes kPips directly.
QPainterPath Pip(int suit, const QRectF& box) {
  return FitPath(TextPath(QString::fromUtf8(kPips[suit]), MakeFont(LoadFonts().sans, false)), box);
}

// A red or near-black gradient chosen by IsRed, with no outline, a faint white rim and some gloss.
// shadow only switches the shadow alpha between 0.3 and 0, and DropShadow draws nothing at 0.
Look PipLook(int suit, bool shadow) {
  Look look;
  if (IsRed(suit)) {
    look.top = QColor(255, 70, 70);
    look.bottom = QColor(175, 0, 15);
  } else {
    look.top = QColor(85, 85, 95);
    look.bottom = QColor(5, 5, 10);
  }
  look.outlineWidth = 0;
  look.gloss = 0.28;
  look.rim = QColor(255, 255, 255, 60);
  look.shadowOffset = {2, 3};
  look.shadowBlur = 3;
  look.shadowAlpha = shadow ? 0.3 : 0;
  return look;
}

// Outline of the 141 by 200 card, inset by one pixel so the 1.2 wide border pen stays inside the
// image.
QPainterPath CardShape() {
  QPainterPath card;
  card.addRoundedRect(QRectF(1, 1, 139, 198), 11, 11);
  return card;
}

// Shared by face and back: white-to-cream paper inside CardShape, whose rounded corners leave the
// black fill visible.
void PaintCardBlank(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient paper(QPointF(0, 0), QPointF(141, 200));
  paper.setColorAt(0, QColor(255, 255, 255));
  paper.setColorAt(1, QColor(236, 234, 226));
  p.setPen(QPen(QColor(150, 150, 150), 1.2));
  p.setBrush(paper);
  p.drawPath(CardShape());
}

QImage CardFace(int suit) {
  // Sizes here are logical; NewImage multiplies them by the current picture scale, and main checks
  // the result against the catalogue entry.
  QImage image = NewImage(141, 200, kBlack);
  QPainter p(&image);
  PaintCardBlank(p);
  const QColor ink = IsRed(suit) ? QColor(200, 0, 20) : QColor(15, 15, 20);
  // A thin frame in the suit's colour.
  p.setPen(QPen(Mix(ink, Qt::white, 0.7), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(28.5, 12.5, 84, 175), 6, 6);
  // Corner indices, the second turned half round.
  const QFont serif = MakeFont(LoadFonts().serif);
  // Pass 0 draws the top-left index. Pass 1 moves the origin to (141, 200) and turns 180 degrees,
  // so (x, y) lands at (141 - x, 200 - y) and the same boxes appear upside down in the
  // bottom-right corner. save/restore keeps the turn out of later drawing.
  for (int corner = 0; corner < 2; ++corner) {
    p.save();
    if (corner == 1) {
      p.translate(141, 200);
      p.rotate(180);
    }
    p.fillPath(FitPath(TextPath("A", serif), QRectF(7, 9, 17, 20)), ink);
    PaintShape(p, Pip(suit, QRectF(7, 33, 17, 17)), PipLook(suit, false));
    p.restore();
  }
  // The large centre pip with its shadow, placed inside the 84 by 175 frame.
  PaintShape(p, Pip(suit, QRectF(33, 52, 75, 96)), PipLook(suit, true));
  return image;
}

QImage CardBack() {
  QImage image = NewImage(141, 200, kBlack);
  QPainter p(&image);
  PaintCardBlank(p);
  // The red field sits 9 pixels inside the card edge; the lattice below is clipped to its rounded
  // outline.
  const QRectF field(9, 9, 123, 182);
  QPainterPath inner;
  inner.addRoundedRect(field, 7, 7);
  QLinearGradient red(field.topLeft(), field.bottomRight());
  red.setColorAt(0, QColor(190, 20, 40));
  red.setColorAt(1, QColor(110, 0, 20));
  p.fillPath(inner, red);
  p.save();
  p.setClipPath(inner);
  // A lattice of diamonds with dots where the lines cross.
  p.setPen(QPen(QColor(255, 190, 190, 110), 1.3));
  // Two families of diagonals 14 apart, slopes 1 and -1. k runs far enough either side that, once
  // clipped, they cover the whole 141 by 200 card.
  for (int k = -220; k <= 220; k += 14) {
    p.drawLine(QPointF(k, 0), QPointF(k + 200, 200));
    p.drawLine(QPointF(k + 200, 0), QPointF(k, 200));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 215, 160, 150));
  // Dots on a 14 pixel grid. Odd rows shift 7 pixels, x runs one step past the width so the
  // shifted rows still reach the right edge, and every dot moves 4 pixels left (200 % 14).
  for (int y = 0; y <= 200; y += 14) {
    for (int x = 0; x <= 141 + 14; x += 14) {
      const double ox = ((y / 14) % 2) ? 7 : 0;
      p.drawEllipse(QPointF(x + ox - (200 % 14), y), 1.5, 1.5);
    }
  }
  // Ends the clip so the gold border and the medallion can overlap the field's edge.
  p.restore();
  p.setPen(QPen(QColor(255, 225, 150), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(field.adjusted(4, 4, -4, -4), 5, 5);
  // The medallion.
  const QPointF centre(70.5, 100);
  // The gradient centre sits up and left of the medallion centre, so the highlight falls toward
  // the top left.
  QRadialGradient gold(centre + QPointF(-8, -12), 44);
  gold.setColorAt(0, QColor(255, 245, 190));
  gold.setColorAt(0.6, QColor(230, 175, 40));
  gold.setColorAt(1, QColor(150, 95, 10));
  QPainterPath medal;
  medal.addEllipse(centre, 36, 48);
  // The shadow is drawn first so the medallion covers it; DropShadow follows the painter's current
  // transform.
  DropShadow(p, medal, {2, 3}, 3, 0.5);
  p.setPen(QPen(QColor(90, 50, 0), 1.5));
  p.setBrush(gold);
  p.drawPath(medal);
  QRadialGradient deep(centre, 40);
  deep.setColorAt(0, QColor(170, 10, 35));
  deep.setColorAt(1, QColor(85, 0, 15));
  p.setBrush(deep);
  // The dark red centre leaves a 7 pixel gold ring on every side (36 - 29 and 48 - 41).
  p.drawEllipse(centre, 29, 41);
  const QColor pipGold(255, 220, 120);
  const QPointF offsets[] = {{0, -21}, {-15, 0}, {0, 21}, {15, 0}};
  // suits[k] pairs with offsets[k]: spades above, hearts left, clubs below and diamonds right, by
  // kSuitKeys order.
  const int suits[] = {0, 2, 1, 3};
  for (int k = 0; k < 4; ++k) {
    const QPointF c = centre + offsets[k];
    p.fillPath(Pip(suits[k], QRectF(c.x() - 8, c.y() - 8, 16, 16)), pipGold);
  }
  return image;
}

// A 29 by 29 cream tile with a grey rounded edge and a shadowless pip 19 pixels square inside a 5
// pixel margin.
QImage SmallSuit(int suit) {
  QImage image = NewImage(29, 29, kBlack);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient paper(QPointF(0, 0), QPointF(0, 29));
  paper.setColorAt(0, QColor(255, 255, 255));
  paper.setColorAt(1, QColor(225, 222, 212));
  p.setPen(QPen(QColor(140, 140, 140), 1));
  p.setBrush(paper);
  p.drawRoundedRect(QRectF(0.5, 0.5, 28, 28), 4, 4);
  Look look = PipLook(suit, false);
  PaintShape(p, Pip(suit, QRectF(5, 5, 19, 19)), look);
  return image;
}

// The rim gradient fills the whole rounded bar, and the felt is inset 2 pixels so only that margin
// stays gold. A faint white line near the top catches the light.
QImage Strip() {
  QImage image = NewImage(758, 24, kBlack);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath bar;
  bar.addRoundedRect(QRectF(0.5, 0.5, 757, 23), 8, 8);
  QLinearGradient rim(QPointF(0, 0), QPointF(0, 24));
  rim.setColorAt(0, QColor(255, 235, 150));
  rim.setColorAt(1, QColor(140, 90, 10));
  p.fillPath(bar, rim);
  QPainterPath felt;
  felt.addRoundedRect(QRectF(2.5, 2.5, 753, 19), 6, 6);
  QLinearGradient green(QPointF(0, 2), QPointF(0, 22));
  green.setColorAt(0, QColor(20, 120, 60));
  green.setColorAt(0.5, QColor(5, 85, 40));
  green.setColorAt(1, QColor(0, 50, 22));
  p.fillPath(felt, green);
  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  p.drawLine(QPointF(10, 4.5), QPointF(748, 4.5));
  return image;
}

// The text fills the face inside 14 pixel side margins. When pips is given, the text narrows to
// leave 34 pixels each side, and the first and last characters of pips go into 18 pixel boxes at
// the two ends. For width 200, the text spans 34 to 166 and the pips 9 to 27 and 173 to 191.
QImage Button(int width, int height, const QString& text, const QString& pips, QColor light,
              QColor dark, QColor rimLight, QColor rimDark, QColor textTop, QColor textBottom) {
  QImage image = NewImage(width, height, kBlack);
  QPainter p(&image);
  ButtonLook b;
  b.faceTop = light;
  b.faceBottom = dark;
  b.rimLight = rimLight;
  b.rimDark = rimDark;
  b.radius = 8;
  b.rimWidth = 2.5;
  b.gloss = 0.35;
  PaintButtonFace(p, QRectF(0.5, 0.5, width - 1, height - 1), b);
  Look look;
  look.top = textTop;
  look.bottom = textBottom;
  look.outline = QColor(15, 10, 5);
  look.outlineWidth = 3;
  look.gloss = 0;
  look.shadowOffset = {1, 1.5};
  look.shadowBlur = 1;
  look.shadowAlpha = 0.6;
  look.rim = QColor(0, 0, 0, 0);
  const QFont bold = MakeFont(LoadFonts().sans);
  // Height left after 7 pixel margins at top and bottom: a height of 50 gives 36.
  const double h = height - 14;
  if (pips.isEmpty()) {
    PaintText(p, text, bold, QRectF(14, 7, width - 28, h), look);
  } else {
    PaintText(p, text, bold, QRectF(34, 8, width - 68, h - 2), look);
    const QFont plain = MakeFont(LoadFonts().sans, false);
    Look pip = look;
    // A thinner outline than the text's 3 for the smaller pip glyphs.
    pip.outlineWidth = 2;
    PaintText(p, pips.left(1), plain, QRectF(9, 7, 18, h), pip);
    PaintText(p, pips.right(1), plain, QRectF(width - 27, 7, 18, h), pip);
  }
  return image;
}

QImage SuitButton(int suit) {
  QImage image = NewImage(63, 33, kBlack);
  QPainter p(&image);
  ButtonLook b;
  b.faceTop = QColor(255, 255, 250);
  b.faceBottom = QColor(210, 205, 190);
  b.rimLight = QColor(255, 235, 150);
  b.rimDark = QColor(140, 90, 10);
  b.radius = 7;
  b.rimWidth = 2.5;
  b.gloss = 0.3;
  PaintButtonFace(p, QRectF(0.5, 0.5, 62, 32), b);
  Look look = PipLook(suit, true);
  look.shadowOffset = {1, 1.5};
  look.shadowBlur = 1;
  PaintShape(p, Pip(suit, QRectF(20, 6, 23, 21)), look);
  return image;
}

}  // namespace

// Maps a catalogue key to its picture. An unknown key gives a null QImage, which main takes to
// mean this drawer does not handle it. width and height matter only for the RED, BLACK and TAKE
// WIN buttons; the other pictures have fixed sizes, which main compares with the catalogue entry.
QImage DrawGamble(const std::string& key, int width, int height) {
  for (int suit = 0; suit < 4; ++suit) {
    if (key == std::string("card-") + kSuitKeys[suit]) return CardFace(suit);
    if (key == std::string("suit-") + kSuitKeys[suit]) return SmallSuit(suit);
  }
  if (key == "card-back") return CardBack();
  if (key == "cards-strip") return Strip();
  if (key == "gamble-red")
    return Button(width, height, "RED", QString::fromUtf8("\u2665\u2666"), QColor(255, 80, 70),
                  QColor(150, 0, 10), QColor(255, 200, 190), QColor(100, 0, 0), Qt::white,
                  QColor(255, 225, 225));
  if (key == "gamble-black")
    return Button(width, height, "BLACK", QString::fromUtf8("\u2660\u2663"), QColor(90, 90, 100),
                  QColor(10, 10, 14), QColor(220, 220, 230), QColor(70, 70, 80), Qt::white,
                  QColor(215, 215, 225));
  if (key == "gamble-spade") return SuitButton(0);
  if (key == "gamble-club") return SuitButton(1);
  if (key == "gamble-heart") return SuitButton(2);
  if (key == "gamble-diamond") return SuitButton(3);
  if (key == "gamble-take")
    return Button(width, height, "TAKE WIN", QString(), QColor(70, 200, 80), QColor(0, 90, 25),
                  QColor(255, 240, 160), QColor(140, 90, 10), QColor(255, 255, 205),
                  QColor(255, 195, 20));
  return {};
}

}  // namespace art
