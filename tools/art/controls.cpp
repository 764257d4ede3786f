// The pictures of the main window and the player menu: bet and line buttons,
// pay-line markers, the sign, the right-hand buttons, double-up, free games.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <tuple>

#include "platform/picture_catalogue.h"
#include "tools/art/art.h"
#include "tools/art/paint_kit.h"

namespace art {

namespace {

// Every picture here starts from an image filled with this colour, so the corners outside a
// rounded face show the game area's maroon.
const QColor kMaroon(128, 0, 0);  // the game area behind every picture here

// Text colours of the button rows.
Look RowText(bool selected) {
  Look look;
  // Selected captions run from pale yellow to gold, and unselected ones from light red to dark
  // red. The rest of the look is the same for both.
  if (selected) {
    look.top = QColor(255, 255, 190);
    look.bottom = QColor(245, 190, 0);
  } else {
    look.top = QColor(255, 120, 95);
    look.bottom = QColor(205, 0, 0);
  }
  look.outline = Qt::black;
  look.outlineWidth = 0;
  look.gloss = 0.2;
  look.shadowAlpha = 0;
  look.rim = QColor(255, 255, 255, 70);
  return look;
}

// Light text with a dark outline, for glossy coloured buttons.
Look LabelText(QColor top = QColor(255, 255, 255), QColor bottom = QColor(215, 225, 235),
               double outline = 3) {
  Look look;
  look.top = top;
  look.bottom = bottom;
  look.outline = QColor(20, 12, 8);
  look.outlineWidth = outline;
  look.gloss = 0;
  look.shadowOffset = {1, 1.5};
  look.shadowBlur = 1;
  look.shadowAlpha = 0.6;
  look.rim = QColor(0, 0, 0, 0);
  return look;
}

// Only the rim changes with selection: it is gold when selected and grey otherwise, on the same
// black face.
ButtonLook BlackButton(bool selected) {
  ButtonLook b;
  b.faceTop = QColor(44, 44, 50);
  b.faceBottom = QColor(0, 0, 0);
  if (selected) {
    b.rimLight = QColor(255, 240, 150);
    b.rimDark = QColor(150, 105, 10);
  } else {
    b.rimLight = QColor(175, 175, 185);
    b.rimDark = QColor(55, 55, 62);
  }
  b.radius = 7;
  b.rimWidth = 2.5;
  b.gloss = 0.14;
  return b;
}

// The rim is the same gold for every glossy button; only the face's two colours and the corner
// radius vary.
ButtonLook Glossy(QColor light, QColor dark, double radius) {
  ButtonLook b;
  b.faceTop = light;
  b.faceBottom = dark;
  b.rimLight = QColor(255, 240, 190);
  b.rimDark = QColor(120, 80, 20);
  b.radius = radius;
  b.rimWidth = 2;
  b.gloss = 0.4;
  return b;
}

// numberOnTop chooses which string gets the larger box, 19 pixels high. Bet buttons put a small
// BET over a large amount, and line buttons put a large count over a small LINE or LINES.
QImage RowButton(const QString& upper, const QString& lower, bool numberOnTop, bool selected) {
  QImage image = NewImage(80, 50, kMaroon);
  QPainter p(&image);
  PaintButtonFace(p, QRectF(0.5, 0.5, 79, 49), BlackButton(selected));
  const QFont word = MakeFont(LoadFonts().sans);
  const Look look = RowText(selected);
  if (numberOnTop) {
    PaintText(p, upper, word, QRectF(10, 6, 60, 19), look);
    PaintText(p, lower, word, QRectF(12, 30, 56, 12), look);
  } else {
    PaintText(p, upper, word, QRectF(12, 7, 56, 12), look);
    PaintText(p, lower, word, QRectF(10, 24, 60, 19), look);
  }
  return image;
}

QImage Marker(int line, bool played) {
  QImage image = NewImage(35, 42, kMaroon);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QColor colour(170, 170, 170);
  // Played markers take their colour from the line's group: 1 to 3, 4 and 5, 6 and 7, then 8 and
  // 9. Unplayed markers stay grey whatever the line.
  if (played) {
    if (line <= 3)
      colour = QColor(251, 64, 183);
    else if (line <= 5)
      colour = QColor(62, 210, 7);
    else if (line <= 7)
      colour = QColor(0, 247, 204);
    else
      colour = QColor(247, 246, 89);
  }
  const QRectF tile(1, 4, 33, 33);
  ButtonLook b;
  // The face and rim colours are all mixed from the one group colour, toward white or black, so
  // each group gets a matching gloss and bevel.
  b.faceTop = Mix(colour, Qt::white, 0.35);
  b.faceBottom = Mix(colour, Qt::black, 0.12);
  b.rimLight = Mix(colour, Qt::white, 0.6);
  b.rimDark = Mix(colour, Qt::black, 0.55);
  b.radius = 5;
  b.rimWidth = 2;
  b.gloss = 0.3;
  // The shadow uses the same rounded rectangle and radius as the face drawn after it, so it shows
  // only along the offset edge.
  DropShadow(
      p,
      [&] {
        QPainterPath path;
        path.addRoundedRect(tile, 5, 5);
        return path;
      }(),
      {1, 2}, 1, 0.5);
  PaintButtonFace(p, tile, b);
  Look digit;
  digit.top = QColor(40, 40, 40);
  digit.bottom = Qt::black;
  digit.outlineWidth = 0;
  digit.gloss = 0;
  digit.shadowOffset = {0.8, 1.2};
  digit.shadowBlur = 0;
  digit.shadowAlpha = 0;
  digit.rim = QColor(0, 0, 0, 0);
  // The number is fitted into a 17 by 20 box. A pale copy, shifted down and right, goes under it
  // first as a light edge.
  const QPainterPath number =
      FitPath(TextPath(QString::number(line), MakeFont(LoadFonts().sans)), QRectF(9, 10.5, 17, 20));
  p.fillPath(number.translated(0.7, 1.0), QColor(255, 255, 255, 120));
  PaintShape(p, number, digit);
  return image;
}

QImage Sign() {
  QImage image = NewImage(150, 50, kMaroon);
  QPainter p(&image);
  ButtonLook b;
  b.faceTop = QColor(35, 55, 150);
  b.faceBottom = QColor(8, 14, 60);
  b.rimLight = QColor(255, 236, 150);
  b.rimDark = QColor(150, 100, 15);
  b.radius = 9;
  b.rimWidth = 3;
  b.gloss = 0.22;
  PaintButtonFace(p, QRectF(1, 1, 148, 48), b);
  const QFont sans = MakeFont(LoadFonts().sans);
  const Look gold = LabelText(QColor(255, 250, 190), QColor(245, 185, 20), 2.5);
  const Look white = LabelText(QColor(255, 255, 255), QColor(200, 215, 240), 2.5);
  PaintText(p, "$1 = 20", sans, QRectF(12, 6, 126, 20), gold);
  PaintText(p, "Credits", sans, QRectF(30, 29, 90, 14), white);
  return image;
}

// The face fills the picture, or only its first faceWidth pixels when the
// picture's control reaches past what shows of it.
QImage TextButton(int width, int height, const QString& text, QColor light, QColor dark,
                  QRectF textBox, double outline = 2.5, int faceWidth = 0) {
  QImage image = NewImage(width, height, kMaroon);
  QPainter p(&image);
  // With faceWidth 100, as the score card's exit button passes, the face ends at 99.5 and the rest
  // of its width stays maroon. The radius is height / 2.6, capped at 8: a 28-high button gets 8,
  // and a 15-high one gets about 5.8.
  PaintButtonFace(p, QRectF(0.5, 0.5, (faceWidth > 0 ? faceWidth : width) - 1, height - 1),
                  Glossy(light, dark, std::min(8.0, height / 2.6)));
  PaintText(p, text, MakeFont(LoadFonts().sans), textBox,
            LabelText({255, 255, 255}, {225, 230, 240}, outline));
  return image;
}

QImage DoubleUp() {
  QImage image = NewImage(100, 72, kMaroon);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The shadow follows the same rounded body as the face that is painted over it.
  QPainterPath body;
  body.addRoundedRect(QRectF(1, 1, 98, 70), 12, 12);
  DropShadow(p, body, {2, 3}, 2, 0.5);
  ButtonLook b;
  b.faceTop = QColor(250, 70, 60);
  b.faceBottom = QColor(110, 0, 20);
  b.rimLight = QColor(255, 245, 170);
  b.rimDark = QColor(150, 95, 10);
  b.radius = 12;
  b.rimWidth = 3.5;
  b.gloss = 0.35;
  PaintButtonFace(p, QRectF(1, 1, 98, 70), b);
  // Faint card suits in the corners.
  const QFont sans = MakeFont(LoadFonts().sans, false);
  const QColor faint(255, 220, 200, 70);
  p.fillPath(FitPath(TextPath(QString::fromUtf8("\u2665"), sans), QRectF(8, 7, 12, 12)), faint);
  p.fillPath(FitPath(TextPath(QString::fromUtf8("\u2660"), sans), QRectF(80, 7, 12, 12)), faint);
  p.fillPath(FitPath(TextPath(QString::fromUtf8("\u2663"), sans), QRectF(8, 53, 12, 12)), faint);
  p.fillPath(FitPath(TextPath(QString::fromUtf8("\u2666"), sans), QRectF(80, 53, 12, 12)), faint);
  const Look gold = LabelText(QColor(255, 255, 200), QColor(255, 190, 0), 3.5);
  const QFont bold = MakeFont(LoadFonts().sans);
  PaintText(p, "DOUBLE", bold, QRectF(11, 13, 78, 20), gold);
  PaintText(p, "UP", bold, QRectF(28, 38, 44, 22), gold);
  return image;
}

// Draws a four-pointed star in which each quadratic curve bends through the centre, pinching the
// sides between the tips. A soft white glow, 0.8 times the radius, goes beneath it.
void Sparkle(QPainter& p, QPointF c, double r, QColor colour) {
  QPainterPath star;
  star.moveTo(c.x(), c.y() - r);
  star.quadTo(c.x(), c.y(), c.x() + r, c.y());
  star.quadTo(c.x(), c.y(), c.x(), c.y() + r);
  star.quadTo(c.x(), c.y(), c.x() - r, c.y());
  star.quadTo(c.x(), c.y(), c.x(), c.y() - r);
  QRadialGradient glow(c, r * 0.8);
  glow.setColorAt(0, QColor(255, 255, 255, 160));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, r * 0.8, r * 0.8);
  p.fillPath(star, colour);
}

QImage PlayFree() {
  QImage image = NewImage(480, 102, kMaroon);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(1.5, 1.5, 477, 99);
  ButtonLook b;
  b.faceTop = QColor(190, 40, 200);
  b.faceBottom = QColor(60, 0, 90);
  b.rimLight = QColor(255, 245, 170);
  b.rimDark = QColor(160, 100, 10);
  b.radius = 18;
  b.rimWidth = 5;
  b.gloss = 0;
  PaintButtonFace(p, r, b);
  // Rays of light from the middle.
  p.save();
  QPainterPath face;
  face.addRoundedRect(r.adjusted(5, 5, -5, -5), 14, 14);
  p.setClipPath(face);
  const QPointF centre(240, 62);
  for (int k = 0; k < 24; ++k) {
    // Twenty-four rays start 15 degrees apart (pi / 12), and each spans pi / 28, about 6.4
    // degrees. From (240, 62), a length of 400 reaches past every edge of the 480 by 102 image.
    const double a0 = k * std::numbers::pi / 12, a1 = a0 + std::numbers::pi / 28;
    QPainterPath ray;
    ray.moveTo(centre);
    ray.lineTo(centre + QPointF(400 * std::cos(a0), 400 * std::sin(a0)));
    ray.lineTo(centre + QPointF(400 * std::cos(a1), 400 * std::sin(a1)));
    ray.closeSubpath();
    p.fillPath(ray, QColor(255, 200, 255, 26));
  }
  QRadialGradient halo(centre, 200);
  halo.setColorAt(0, QColor(255, 180, 255, 110));
  halo.setColorAt(1, QColor(255, 180, 255, 0));
  p.fillRect(image.rect(), halo);
  QLinearGradient shine(QPointF(0, 6), QPointF(0, 50));
  shine.setColorAt(0, QColor(255, 255, 255, 90));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  QPainterPath top;
  top.addRoundedRect(QRectF(8, 7, 464, 40), 12, 12);
  p.fillPath(top, shine);
  p.restore();

  const QFont bold = MakeFont(LoadFonts().sans);
  PaintText(p, "Click Here To Play", bold, QRectF(60, 12, 360, 26),
            LabelText(QColor(255, 255, 255), QColor(230, 220, 255), 3.5));
  Look gold = LabelText(QColor(255, 255, 205), QColor(255, 175, 0), 5);
  gold.gloss = 0.35;
  gold.shadowOffset = {2, 3};
  gold.shadowBlur = 2;
  PaintText(p, "Free Games", bold, QRectF(70, 44, 340, 46), gold);
  // The sparkles pair off about the middle: each left x and its matching right x sum to 480.
  for (const auto& [x, y, s] : {std::tuple{32.0, 30.0, 13.0},
                                {58.0, 70.0, 9.0},
                                {26.0, 78.0, 6.0},
                                {448.0, 30.0, 13.0},
                                {422.0, 72.0, 9.0},
                                {454.0, 78.0, 6.0}}) {
    Sparkle(p, QPointF(x, y), s, QColor(255, 250, 200));
  }
  return image;
}

// The player menu's arrows: small orange faces like its buttons, on the
// menu's maroon, with a white triangle outlined dark so it reads at any scale.
QImage Arrow(bool up) {
  QImage image = NewImage(27, 15, kMaroon);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PaintButtonFace(p, QRectF(0.5, 0.5, 26, 14),
                  Glossy(QColor(255, 200, 60), QColor(190, 100, 0), 4));
  QPainterPath tri;
  // The up triangle's apex and the down triangle's tip both sit at x 13.5, the middle of the
  // 27-wide image.
  if (up) {
    tri.moveTo(13.5, 3.5);
    tri.lineTo(19.5, 10.5);
    tri.lineTo(7.5, 10.5);
  } else {
    tri.moveTo(7.5, 4.5);
    tri.lineTo(19.5, 4.5);
    tri.lineTo(13.5, 11.5);
  }
  tri.closeSubpath();
  PaintShape(p, tri, LabelText({255, 255, 255}, {225, 230, 240}, 1.5));
  return image;
}

// The sound control: a speaker with as many waves as the level has, or a
// cross when it is silent, on a violet face beside Scorecard and Quit.
QImage SoundButton(int width, int height, int waves) {
  QImage image = NewImage(width, height, kMaroon);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PaintButtonFace(p, QRectF(0.5, 0.5, width - 1, height - 1),
                  Glossy(QColor(200, 130, 255), QColor(80, 20, 140), std::min(8.0, height / 2.6)));
  QPainterPath speaker;
  // The speaker's box and cone overlap between x 29 and 30. simplified() merges them into one
  // outline, so the look's outline traces the whole shape once.
  speaker.addRect(QRectF(24, 11, 6, 7));
  QPolygonF cone;
  cone << QPointF(29, 11) << QPointF(37, 5) << QPointF(37, 23) << QPointF(29, 18);
  speaker.addPolygon(cone);
  speaker = speaker.simplified();
  const Look look = LabelText({255, 255, 255}, {225, 230, 240}, 2);
  PaintShape(p, speaker, look);
  QPen line(QColor(255, 255, 255), 2.2, Qt::SolidLine, Qt::RoundCap);
  QPen shade(QColor(40, 0, 60), 4.4, Qt::SolidLine, Qt::RoundCap);
  // The wide dark pen draws first and the thin white one goes over it, so every stroke shows a
  // dark edge.
  for (const QPen& pen : {shade, line}) {
    p.setPen(pen);
    // Silence draws a cross instead of waves. Each wave w is an arc of radius 4 + 4w (8, 12, 16)
    // round (33, 14), from -40 to +40 degrees, with Qt counting angles in sixteenths.
    if (waves == 0) {
      p.drawLine(QPointF(43, 9), QPointF(53, 19));
      p.drawLine(QPointF(53, 9), QPointF(43, 19));
    }
    for (int w = 1; w <= waves; ++w) {
      const double r = 4.0 + 4.0 * w;
      p.drawArc(QRectF(33 - r, 14 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }
  }
  return image;
}

}  // namespace

// Matches the key against each name in turn. Width and height reach only the text and sound
// buttons; the row buttons, markers, sign, double-up, free-games button and arrows draw at fixed
// sizes.
QImage DrawControl(const std::string& key, int width, int height) {
  // Picture i of each row, 1 to 5, shows entry i - 1. For example, bet-3-sel is the selected BET 5
  // button, and lines-1 reads LINE while the rest read LINES.
  static const char* const kBets[] = {"1", "2", "5", "10", "20"};
  static const char* const kLines[] = {"1", "3", "5", "7", "9"};
  for (int i = 1; i <= 5; ++i) {
    for (bool sel : {false, true}) {
      const std::string suffix = std::to_string(i) + (sel ? "-sel" : "");
      if (key == "bet-" + suffix) return RowButton("BET", kBets[i - 1], false, sel);
      if (key == "lines-" + suffix)
        return RowButton(kLines[i - 1], i == 1 ? "LINE" : "LINES", true, sel);
    }
  }
  for (int line = 1; line <= 9; ++line) {
    if (key == "marker-" + std::to_string(line)) return Marker(line, true);
    if (key == "marker-" + std::to_string(line) + "-off") return Marker(line, false);
  }
  if (key == "sign") return Sign();
  if (key == "menu")
    return TextButton(width, height, "Menu", QColor(255, 200, 60), QColor(190, 100, 0),
                      QRectF(18, 4, 37, 11), 2);
  if (key == "autoplay")
    return TextButton(width, height, "Auto-Play", QColor(90, 220, 70), QColor(10, 110, 20),
                      QRectF(8, 9, 64, 15));
  if (key == "autoplay-stop")
    return TextButton(width, height, "Stop", QColor(255, 90, 70), QColor(150, 0, 0),
                      QRectF(20, 8, 40, 17));
  if (key == "scorecard")
    return TextButton(width, height, "Scorecard", QColor(90, 160, 255), QColor(10, 40, 150),
                      QRectF(8, 8, 64, 13));
  if (key == "quit")
    return TextButton(width, height, "Quit", QColor(130, 130, 140), QColor(30, 30, 36),
                      QRectF(22, 7, 36, 14));
  // The sound keys come from the game's own SoundPicture, so the names drawn here are the ones the
  // game asks for.
  for (int waves = 0; waves <= 3; ++waves)
    if (key == tindora::SoundPicture(waves)) return SoundButton(width, height, waves);
  if (key == "doubleup") return DoubleUp();
  if (key == "playfree") return PlayFree();
  // The history screen's and the score card's buttons.
  if (key == "history-previous")
    return TextButton(width, height, "Previous", QColor(255, 200, 60), QColor(190, 100, 0),
                      QRectF(16, 7, 78, 14));
  if (key == "history-next")
    return TextButton(width, height, "Next", QColor(255, 200, 60), QColor(190, 100, 0),
                      QRectF(33, 7, 44, 14));
  if (key == "history-close")
    return TextButton(width, height, "Close", QColor(130, 130, 140), QColor(30, 30, 36),
                      QRectF(30, 7, 50, 14));
  if (key == "scorecard-exit")
    return TextButton(width, height, "Exit Scorecard", QColor(90, 160, 255), QColor(10, 40, 150),
                      QRectF(8, 12, 84, 15), 2.5, 100);
  if (key == "autoplay-start")
    return TextButton(width, height, "Start", QColor(90, 220, 70), QColor(10, 110, 20),
                      QRectF(31, 7, 48, 14));
  if (key == "autoplay-cancel")
    return TextButton(width, height, "Cancel", QColor(130, 130, 140), QColor(30, 30, 36),
                      QRectF(25, 7, 60, 14));
  // The reality check's answers: go on in Auto-Play's green, look back in
  // the history's, leave in Quit's grey.
  if (key == "check-continue")
    return TextButton(width, height, "Continue", QColor(90, 220, 70), QColor(10, 110, 20),
                      QRectF(16, 7, 78, 14));
  if (key == "check-history")
    return TextButton(width, height, "History", QColor(255, 200, 60), QColor(190, 100, 0),
                      QRectF(20, 7, 70, 14));
  if (key == "check-quit")
    return TextButton(width, height, "Quit", QColor(130, 130, 140), QColor(30, 30, 36),
                      QRectF(33, 7, 44, 14));
  if (key == "arrow-up") return Arrow(true);
  if (key == "arrow-down") return Arrow(false);
  // A key that none of the cases above draws gets a null image.
  return {};
}

}  // namespace art
