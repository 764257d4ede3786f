/*
 * Checks that CachedSettingsStore answers reads from its own writes first and from the backing
 * store second, and that it holds writes back from the backing store until Flush copies them
 * across.
 */
#include "platform/cached_settings_store.h"

#include <gtest/gtest.h>

namespace tindora {
namespace {

TEST(CachedSettingsStoreTest, WritesReachTheBackingStoreOnlyWhenFlushed) {
  MemorySettingsStore backing;
  backing.WriteSetting("Tindora", "meters", "CredIn", "250");
  CachedSettingsStore cache(backing);
  EXPECT_EQ(cache.ReadSetting("Tindora", "meters", "CredIn", "0"), "250");
  EXPECT_EQ(cache.ReadSetting("Tindora", "meters", "CredOut", "0"), "0");  // missing: default
  cache.WriteSetting("Tindora", "meters", "CredIn", "1250");
  cache.WriteSetting("Games", "Porvanel", "GamesPlayed", " 1");
  EXPECT_EQ(cache.ReadSetting("Tindora", "meters", "CredIn", "0"), "1250");
  // Before Flush the backing store still holds 250, so the 1250 exists only in the cache.
  EXPECT_EQ(backing.ReadSetting("Tindora", "meters", "CredIn", "0"), "250");
  EXPECT_FALSE(backing.Has("Games", "Porvanel", "GamesPlayed"));
  cache.Flush();
  EXPECT_EQ(backing.ReadSetting("Tindora", "meters", "CredIn", "0"), "1250");
  EXPECT_EQ(backing.ReadSetting("Games", "Porvanel", "GamesPlayed", "0"), " 1");
  // A read that fell back to its default is not written through when Flush runs.
  EXPECT_FALSE(backing.Has("Tindora", "meters", "CredOut"));  // only what was written
}

}  // namespace
}  // namespace tindora
