// The stores in memory: the one that keeps file texts and the one that fails
// on demand.
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include "platform/ini_settings_store.h"
#include "tests/support/failing_settings_store.h"

namespace tindora {
namespace {

// Sections appear in the order they were written, separated by one blank line, and an empty value
// is kept as a bare "Card=" line.
TEST(MemorySettingsStoreText, HoldsWhatTheFileOnDiskWould) {
  MemorySettingsStore store;
  ASSERT_TRUE(store.WriteSettings("Tindora", {{"meters", "CredIn", "7"}, {"session", "Card", ""}}));
  ASSERT_TRUE(store.WriteSetting("Games", "Porvanel", "GamesPlayed", " 3"));
  EXPECT_EQ(store.FileText("Tindora"), "[meters]\nCredIn=7\n\n[session]\nCard=\n");
  // A value with a leading space is written in quotes in the file text.
  EXPECT_EQ(store.FileText("Games"), "[Porvanel]\nGamesPlayed=\" 3\"\n");
  // An empty stored value reads back as "" and not as the default "?", so an empty value counts as
  // present.
  EXPECT_EQ(store.ReadSetting("Tindora", "session", "Card", "?"), "");
  // A file that was never written reads as empty text.
  EXPECT_EQ(store.FileText("Other"), "");
}

TEST(FailingSettingsStore, RefusesWhileFailingAndGoesThroughWhenHealed) {
  MemorySettingsStore disk;
  FailingSettingsStore store(disk);
  ASSERT_TRUE(store.WriteSetting("Tindora", "meters", "CredIn", "5"));
  store.FailWith("No space left on device");
  // While failing, the write returns a StoreWrite that tests false and carries the message given
  // to FailWith.
  const StoreWrite refused = store.WriteSettings("Tindora", {{"meters", "CredIn", "6"}});
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.error, "No space left on device");
  // The refused write left the earlier 5 in place, and refused counts that one refusal.
  EXPECT_EQ(store.ReadSetting("Tindora", "meters", "CredIn", "0"), "5");
  EXPECT_EQ(store.refused, 1);
  store.Heal();
  EXPECT_TRUE(store.WriteSettings("Tindora", {{"meters", "CredIn", "6"}}));
  // After Heal the write reaches the wrapped store, which is read directly here.
  EXPECT_EQ(disk.ReadSetting("Tindora", "meters", "CredIn", "0"), "6");
}

}  // namespace
}  // namespace tindora
