#pragma once
// The game's wave files through QSoundEffect, one sound at a time. A sound
// that cannot play gives the platform's beep when the caller asks for it.
#include <QSoundEffect>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "platform/sound.h"

namespace tindora {

class QtSoundPlayer : public SoundPlayer {
 public:
  QtSoundPlayer();
  ~QtSoundPlayer() override;

  bool PlaySoundFile(const std::string& fileName, bool fallBackToDefault) override;

  // Where a sound file is looked for, in order: the current directory, then
  // the program's data folders.
  static QStringList SearchFolders();
  // The first existing file of that name in those folders, or empty.
  static QString FindSoundFile(const QString& fileName);

 private:
  struct Effect {
    std::unique_ptr<QSoundEffect> sound;
    bool fallBackPending = false;  // beep if loading turns out to fail
  };
  Effect& EffectFor(const QString& path);
  static void Alert(bool fallBackToDefault);

  std::map<QString, Effect> effects_;
  QSoundEffect* playing_ = nullptr;
};

}  // namespace tindora
