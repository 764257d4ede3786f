#include "app/game_dialog_style.h"

#include <QWidget>
#include <cmath>

#include "app/scene_geometry.h"
#include "app/scene_renderer.h"

namespace tindora {

namespace {

// Whole pixels of a 1x length at a scale, at least one.
int Px(double length, double scale) {
  return std::max(1, int(std::lround(length * scale)));
}

}  // namespace

double SceneScaleIn(const QWidget& view) {
  return SceneGeometry(view.size()).Scale();
}

QRect ScaledPlace(const QRect& place, double scale) {
  const auto at = [scale](int v) { return int(std::lround(v * scale)); };
  const int left = at(place.x());
  const int top = at(place.y());
  return QRect(left, top, at(place.x() + place.width()) - left,
               at(place.y() + place.height()) - top);
}

QFont GameDialogFont(double scale) {
  SceneRenderer::LoadBundledFonts();
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(Px(10, scale));
  font.setBold(true);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QString GameDialogStyleSheet(double scale) {
  // The colours of the scene: its maroon, the yellow of its captions, the
  // gold rim and the orange gloss of its Menu button.
  QString sheet = QStringLiteral(
      "QDialog { background: #800000; border: @2px solid #f5b914; }"
      "QLabel { color: #ffff00; }"
      "QLabel:disabled { color: #c08060; }"
      "QGroupBox { color: #ffff00; border: @2px solid #f5b914; border-radius: @5px;"
      "  margin-top: @6px; }"
      "QGroupBox:disabled { color: #c08060; border-color: #a05030; }"
      "QGroupBox::title { subcontrol-origin: margin; left: @7px; padding: 0 @2px; }"
      "QRadioButton { color: #ffffff; spacing: @4px; }"
      "QRadioButton:disabled { color: #c08060; }"
      "QRadioButton:focus { color: #ffff00; }"
      "QRadioButton::indicator { width: @9px; height: @9px; border: @1px solid #f5b914;"
      "  border-radius: @5px; background: #400000; }"
      "QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5,"
      "  radius:0.5, fx:0.4, fy:0.4, stop:0 #ffffa0, stop:0.55 #ffd000, stop:0.7 #400000,"
      "  stop:1 #400000); }"
      "QRadioButton::indicator:disabled { border-color: #a05030; }"
      "QCheckBox { color: #ffffff; spacing: @4px; }"
      "QCheckBox:disabled { color: #c08060; }"
      "QCheckBox:focus { color: #ffff00; }"
      "QCheckBox::indicator { width: @9px; height: @9px; border: @1px solid #f5b914;"
      "  background: #400000; }"
      "QCheckBox::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5,"
      "  radius:0.7, fx:0.4, fy:0.4, stop:0 #ffffa0, stop:0.55 #ffd000, stop:0.62 #400000,"
      "  stop:1 #400000); }"
      "QPushButton { color: #ffffff; border: @2px solid; border-radius: @6px;"
      "  border-color: #ffe08a #a04a00 #a04a00 #ffe08a; padding: 0 @6px;"
      "  min-height: @18px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
      "  stop:0 #ffd46a, stop:0.48 #ffb83a, stop:0.52 #e88a10, stop:1 #be6400); }"
      "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
      "  stop:0 #be6400, stop:1 #ffb83a); }"
      // Focus: a yellow rim and a dark caption that reads on the orange; no
      // dotted box drawn through the caption.
      "QPushButton { outline: none; }"
      "QPushButton:focus { border: @2px solid #ffff00; color: #400000; }"
      "QPushButton:disabled { color: #d0b0a0; border-color: #a08070 #604030 #604030 #a08070;"
      "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #a08878, stop:1 #705040); }"
      "QMessageBox QPushButton { min-width: @64px; min-height: @22px; }"
      // A question's buttons take no keyboard: the rim marks the answer that
      // Enter and Space give.
      "QMessageBox QPushButton:default { border: @2px solid #ffff00; color: #400000; }");
  // Every "@n" is n pixels of the 1x look at the scale.
  QString out;
  out.reserve(sheet.size());
  for (qsizetype i = 0; i < sheet.size(); ++i) {
    if (sheet[i] != '@') {
      out += sheet[i];
      continue;
    }
    qsizetype end = i + 1;
    while (end < sheet.size() && sheet[end].isDigit()) ++end;
    out += QString::number(Px(sheet.mid(i + 1, end - i - 1).toInt(), scale));
    i = end - 1;
  }
  return out;
}

void CentreOverScene(QWidget& dialog, const QWidget& view) {
  const QRectF scene = SceneGeometry(view.size()).Target();
  const QPoint centre = view.mapToGlobal(scene.center().toPoint());
  QRect place = dialog.frameGeometry();
  place.moveCenter(centre);
  dialog.move(place.topLeft());
}

}  // namespace tindora
