// The sound level: its steps, and how it is kept between runs.
#include "platform/preferences.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tindora {
namespace {

// Steps are 10 and clamp at 0 and 100. Louder unmutes, Softer keeps the mute flag, and
// MuteSwitched only flips the flag.
TEST(Preferences, SoundLevelSteps) {
  struct Case {
    SoundLevel from;
    SoundLevel louder, softer, switched;
  } cases[] = {
      {{100, false}, {100, false}, {90, false}, {100, true}},
      {{50, true}, {60, false}, {40, true}, {50, false}},
      {{5, false}, {15, false}, {0, false}, {5, true}},
      {{0, false}, {10, false}, {0, false}, {0, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Louder(c.from), c.louder) << c.from.volume;
    EXPECT_EQ(Softer(c.from), c.softer) << c.from.volume;
    EXPECT_EQ(MuteSwitched(c.from), c.switched) << c.from.volume;
  }
}

TEST(Preferences, TheSoundControlStepsThroughLoudMediumSoftAndSilent) {
  SoundLevel level{100, false};
  std::vector<std::pair<SoundLevel, int>> seen;
  // From 100 the control steps to 60, 30, 30 muted, then 100 unmuted, showing 2, 1, 0 and 3 waves.
  for (int click = 0; click < 5; ++click) {
    level = NextSoundStep(level);
    seen.emplace_back(level, SoundWaves(level));
  }
  const std::vector<std::pair<SoundLevel, int>> expected{
      {{60, false}, 2}, {{30, false}, 1}, {{30, true}, 0}, {{100, false}, 3}, {{60, false}, 2}};
  EXPECT_EQ(seen, expected);
  // From a level the keys made: the next step down, or loud from silence.
  EXPECT_EQ(NextSoundStep({80, false}), (SoundLevel{60, false}));
  EXPECT_EQ(NextSoundStep({50, false}), (SoundLevel{30, false}));
  EXPECT_EQ(NextSoundStep({10, false}), (SoundLevel{10, true}));
  EXPECT_EQ(NextSoundStep({0, false}), (SoundLevel{100, false}));
  // No waves show at volume 0 or when muted; 70 shows 3.
  EXPECT_EQ(SoundWaves({0, false}), 0);
  EXPECT_EQ(SoundWaves({70, false}), 3);
  EXPECT_EQ(SoundWaves({100, true}), 0);
}

TEST(Preferences, TheSoundLevelIsAppliedAndKeptInItsOwnFile) {
  MemorySettingsStore store;
  RecordingSoundPlayer player;
  // An empty store reads as full volume, unmuted.
  EXPECT_EQ(ReadSoundLevel(store), (SoundLevel{100, false}));  // a first run: full volume
  ChangeSoundLevel(store, player, {30, true});
  EXPECT_EQ(player.Level(), (SoundLevel{30, true}));
  // The level is stored as decimal text, with the mute flag as "1".
  EXPECT_EQ(store.ReadSetting("Preferences", "sound", "Volume", ""), "30");
  EXPECT_EQ(store.ReadSetting("Preferences", "sound", "Muted", ""), "1");
  EXPECT_EQ(ReadSoundLevel(store), (SoundLevel{30, true}));
}

TEST(Preferences, ValuesOutOfRangeOrNotNumbersReadAsTheDefault) {
  // Each text goes into both keys, and the whole level falls back to the default. Out-of-range
  // numbers, spaces, signs, suffixes and exponents are all rejected.
  for (const char* text : {"", "abc", "101", "-1", "50%", " 50", "1e2"}) {
    MemorySettingsStore store;
    store.WriteSetting("Preferences", "sound", "Volume", text);
    store.WriteSetting("Preferences", "sound", "Muted", text);
    EXPECT_EQ(ReadSoundLevel(store), (SoundLevel{100, false})) << '"' << text << '"';
  }
  MemorySettingsStore store;
  // 0 is the lowest value still accepted.
  store.WriteSetting("Preferences", "sound", "Volume", "0");
  EXPECT_EQ(ReadSoundLevel(store).volume, 0);
}

}  // namespace
}  // namespace tindora
