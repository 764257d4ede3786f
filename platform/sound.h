#pragma once
// Asynchronous playback of the game's wave files, one sound at a time.
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace tindora {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts the file (current directory first, then the program's data folder)
  // and returns at once; a new sound cuts off the one still playing. A file
  // that cannot be played gives the default alert when fallBackToDefault,
  // else silence. True when playback of the file started.
  virtual bool PlaySoundFile(const std::string& fileName, bool fallBackToDefault) = 0;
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
