#pragma once
// The game's look for its dialogs (the player menu, the message boxes): the
// scene's maroon, yellow captions and glossy orange buttons in the bundled
// bold face, every size times the scene's scale, so a dialog over a scaled
// scene matches it.
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace tindora {

// The scale the scene is shown at in `view` (widget pixels a scene pixel).
double SceneScaleIn(const QWidget& view);
// A place of the 1x layout at a scale: edges rounded, so neighbours meet.
QRect ScaledPlace(const QRect& place, double scale);
// The dialogs' caption font at a scale.
QFont GameDialogFont(double scale);
QString GameDialogStyleSheet(double scale);
// Moves a top-level dialog so its centre is the centre of the scene in
// `view`.
void CentreOverScene(QWidget& dialog, const QWidget& view);

}  // namespace tindora
