#pragma once
// Asynchronous playback of the game's wave files, one sound at a time.
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace tindora {

// How loud the game plays: a volume in percent, and whether it is silenced.
struct SoundLevel {
  int volume = 100;
  bool muted = false;
  friend bool operator==(const SoundLevel&, const SoundLevel&) = default;
};

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts the file (the program's data folder) and returns at once; a new
  // sound cuts off the one still playing. A file that cannot be played gives
  // the default alert when fallBackToDefault, else silence. True when
  // playback of the file started. Muted, no sound and no alert is heard.
  virtual bool PlaySoundFile(const std::string& fileName, bool fallBackToDefault) = 0;
  // Applies at once, also to a sound still playing.
  virtual void SetLevel(SoundLevel level) { level_ = level; }
  SoundLevel Level() const { return level_; }

 private:
  SoundLevel level_;
};

// Headless player: remembers what was asked for, the last `keep` requests
// (all of them unless a long session sets a bound).
class RecordingSoundPlayer : public SoundPlayer {
 public:
  struct Played {
    std::string fileName;
    bool fallBackToDefault;
  };
  bool PlaySoundFile(const std::string& fileName, bool fallBackToDefault) override {
    if (keep == 0) return true;
    if (played.size() >= keep) played.erase(played.begin());
    played.push_back({fileName, fallBackToDefault});
    return true;
  }
  std::vector<Played> played;
  std::size_t keep = std::numeric_limits<std::size_t>::max();
};

}  // namespace tindora
