#pragma once
// The game's wave files through QSoundEffect, one sound at a time. A sound
// that cannot play gives the platform's beep when the caller asks for it.
#include <QSoundEffect>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <string>

#include "platform/sound.h"

namespace tindora {

class QtSoundPlayer : public SoundPlayer {
 public:
  // programFolder: the program's own folder; empty for the running program's.
  explicit QtSoundPlayer(QString programFolder = {});
  ~QtSoundPlayer() override;

  bool PlaySoundFile(const std::string& fileName, bool fallBackToDefault) override;
  void SetLevel(SoundLevel level) override;

  // Where the sound files are looked for, in order: beside the program in a
  // build tree (<program folder>/sounds), then the installed data folder
  // (<program folder>/../share/tindora/sounds). Never the current folder.
  static QStringList SearchFolders(const QString& programFolder);
  // The first existing file of that name there, or empty.
  QString FindSoundFile(const QString& fileName) const;
  // Empty when the file may be played; else why not. Checked once per file,
  // with a warning on standard error.
  std::string Problem(const QString& path);

 private:
  struct Effect {
    std::unique_ptr<QSoundEffect> sound;
    bool fallBackPending = false;  // beep if loading turns out to fail
  };
  Effect& EffectFor(const QString& path);
  void Alert(bool fallBackToDefault) const;
  double EffectVolume() const;

  QString programFolder_;
  std::map<QString, std::string> problems_;
  std::map<QString, Effect> effects_;
  QSoundEffect* playing_ = nullptr;
};

}  // namespace tindora
