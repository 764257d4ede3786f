#pragma once
// The sound keys of the game's window: M switches the sound off and on,
// + and - turn it up and down. The game's sound control does the rest.
#include <QObject>
#include <functional>

namespace tindora {

class SoundKeys : public QObject {
 public:
  std::function<void()> switchMute, louder, softer;
  // Install on the widget that has the keyboard.
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tindora
