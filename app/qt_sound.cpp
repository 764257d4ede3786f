#include "app/qt_sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QUrl>

namespace tindora {

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() {
  for (auto& [path, effect] : effects_) effect.sound->stop();
}

QStringList QtSoundPlayer::SearchFolders() {
  QStringList folders{QDir::currentPath()};
  if (QCoreApplication::instance()) {
    const QString program = QCoreApplication::applicationDirPath();
    folders << program << QDir::cleanPath(program + "/../share/tindora/sounds")
            << program + "/sounds";
  }
  return folders;
}

QString QtSoundPlayer::FindSoundFile(const QString& fileName) {
  if (fileName.isEmpty()) return {};
  if (QFileInfo(fileName).isAbsolute()) return QFileInfo(fileName).isFile() ? fileName : QString();
  for (const QString& folder : SearchFolders()) {
    const QString path = QDir(folder).filePath(fileName);
    if (QFileInfo(path).isFile()) return QFileInfo(path).absoluteFilePath();
  }
  return {};
}

void QtSoundPlayer::Alert(bool fallBackToDefault) {
  if (fallBackToDefault) QApplication::beep();
}

QtSoundPlayer::Effect& QtSoundPlayer::EffectFor(const QString& path) {
  Effect& effect = effects_[path];
  if (!effect.sound) {
    effect.sound = std::make_unique<QSoundEffect>();
    QSoundEffect* sound = effect.sound.get();
    Effect* entry = &effect;  // map nodes stay put
    // Loading runs in the background; a file that turns out undecodable
    // still gets its alert.
    QObject::connect(sound, &QSoundEffect::statusChanged, [entry, sound] {
      if (sound->status() != QSoundEffect::Error) return;
      if (entry->fallBackPending) QApplication::beep();
      entry->fallBackPending = false;
    });
    sound->setSource(QUrl::fromLocalFile(path));
  }
  return effect;
}

bool QtSoundPlayer::PlaySoundFile(const std::string& fileName, bool fallBackToDefault) {
  // A new sound cuts off the one still playing, whatever becomes of the new one.
  if (playing_) {
    playing_->stop();
    playing_ = nullptr;
  }
  for (auto& [path, effect] : effects_) effect.fallBackPending = false;

  const QString path = FindSoundFile(QString::fromStdString(fileName));
  // With no audio output QSoundEffect reports no error, it just stays quiet.
  if (path.isEmpty() || QMediaDevices::audioOutputs().isEmpty()) {
    Alert(fallBackToDefault);
    return false;
  }
  Effect& effect = EffectFor(path);
  if (effect.sound->status() == QSoundEffect::Error) {
    Alert(fallBackToDefault);
    return false;
  }
  effect.fallBackPending = fallBackToDefault && effect.sound->status() != QSoundEffect::Ready;
  effect.sound->play();  // queued until loaded when still loading
  playing_ = effect.sound.get();
  return true;
}

}  // namespace tindora
