#include "app/qt_sound.h"

#include <QApplication>
#include <QAudio>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QUrl>
#include <cstdio>

#include "platform/wave_check.h"

namespace tindora {

namespace {
// Sound files above this size are no short effect and are not read whole.
constexpr qint64 kLargestSound = 16 * 1024 * 1024;
}  // namespace

QtSoundPlayer::QtSoundPlayer(QString programFolder) : programFolder_(std::move(programFolder)) {}

QtSoundPlayer::~QtSoundPlayer() {
  for (auto& [path, effect] : effects_) effect.sound->stop();
}

QStringList QtSoundPlayer::SearchFolders(const QString& programFolder) {
  return {QDir(programFolder).filePath("sounds"),
          QDir::cleanPath(QDir(programFolder).filePath(TINDORA_SOUNDS_FROM_BIN))};
}

QString QtSoundPlayer::FindSoundFile(const QString& fileName) const {
  if (fileName.isEmpty() || fileName.contains('/')) return {};
  QString program = programFolder_;
  if (program.isEmpty() && QCoreApplication::instance())
    program = QCoreApplication::applicationDirPath();
  if (program.isEmpty()) return {};
  for (const QString& folder : SearchFolders(program)) {
    const QString path = QDir(folder).filePath(fileName);
    if (QFileInfo(path).isFile()) return QFileInfo(path).absoluteFilePath();
  }
  return {};
}

std::string QtSoundPlayer::Problem(const QString& path) {
  auto known = problems_.find(path);
  if (known != problems_.end()) return known->second;
  QFile file(path);
  std::string problem;
  if (!file.open(QIODevice::ReadOnly))
    problem = "cannot read it: " + file.errorString().toStdString();
  else if (file.size() > kLargestSound)
    problem = "larger than " + std::to_string(kLargestSound) + " bytes";
  else
    problem = WaveProblem(file.readAll().toStdString());
  if (!problem.empty())
    std::fprintf(stderr, "tindora: sound file %s is not usable (%s); treated as missing\n",
                 qPrintable(path), problem.c_str());
  problems_[path] = problem;
  return problem;
}

void QtSoundPlayer::Alert(bool fallBackToDefault) const {
  if (fallBackToDefault && !Level().muted) QApplication::beep();
}

double QtSoundPlayer::EffectVolume() const {
  // Steps of the volume sound even to the ear.
  return QAudio::convertVolume(Level().volume / 100.0, QAudio::LogarithmicVolumeScale,
                               QAudio::LinearVolumeScale);
}

void QtSoundPlayer::SetLevel(SoundLevel level) {
  SoundPlayer::SetLevel(level);
  for (auto& [path, effect] : effects_) {
    effect.sound->setVolume(EffectVolume());
    effect.sound->setMuted(level.muted);
  }
}

QtSoundPlayer::Effect& QtSoundPlayer::EffectFor(const QString& path) {
  Effect& effect = effects_[path];
  if (!effect.sound) {
    effect.sound = std::make_unique<QSoundEffect>();
    QSoundEffect* sound = effect.sound.get();
    sound->setVolume(EffectVolume());
    sound->setMuted(Level().muted);
    Effect* entry = &effect;  // map nodes stay put
    // Loading runs in the background; a file that turns out undecodable
    // still gets its alert.
    QObject::connect(sound, &QSoundEffect::statusChanged, [this, entry, sound] {
      if (sound->status() != QSoundEffect::Error) return;
      if (entry->fallBackPending) Alert(true);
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
  if (path.isEmpty() || !Problem(path).empty() || QMediaDevices::audioOutputs().isEmpty()) {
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
