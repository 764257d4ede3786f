/*
 * Turns presses of M, + (or =) and - into the mute, louder and softer hooks. Those keys are
 * consumed even when the hook is empty, and other events pass on.
 */
#include "app/sound_keys.h"

#include <QKeyEvent>

namespace tindora {

bool SoundKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const std::function<void()>* action = nullptr;
  switch (key->key()) {
    case Qt::Key_M:
      // A held M switches only once: its repeats are swallowed.
      if (key->isAutoRepeat()) return true;
      action = &switchMute;
      break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:  // + without Shift on most layouts
      action = &louder;
      break;
    case Qt::Key_Minus:
      action = &softer;
      break;
    default:
      return QObject::eventFilter(watched, event);
  }
  if (*action) (*action)();
  return true;
}

}  // namespace tindora
