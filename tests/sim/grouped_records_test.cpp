// Auto play's grouped records: what is held reads back, reaches the store
// only at a flush, and leaves there what writing each change through leaves;
// a flush the store refuses keeps everything for the next.
#include "tools/sim/grouped_records.h"

#include <gtest/gtest.h>

#include "tests/support/failing_settings_store.h"

namespace tindora::sim {
namespace {

// Writes the same changes through and grouped, the order of a run: the
// record rewritten whole, a key and a section added later, a second file.
void WriteSession(SettingsStore& store) {
  store.WriteSettings("Tindora", {{"meters", "CredIn", "10"}, {"session", "Balance", "10"}});
  store.WriteSettings("Games", {{"Porvanel", "GamesPlayed", "1"}});
  store.WriteSettings("Tindora", {{"meters", "CredIn", "10"}, {"session", "Balance", "9"}});
  store.WriteSettings("Tindora", {{"session", "Gamble", ""}, {"meters", "CredPlayed", "1"}});
  store.WriteSettings("Tindora", {{"game", "Journal", "game n=1"}, {"session", "Balance", "12"}});
  store.WriteSettings("Games", {{"Porvanel", "GamesPlayed", "2"}});
}

TEST(GroupedRecordsTest, AFlushLeavesTheFilesThatWritingThroughLeaves) {
  MemorySettingsStore through, disk;
  disk.WriteSettings("Tindora", {{"meters", "CredOut", "3"}});  // what a run before left
  through.WriteSettings("Tindora", {{"meters", "CredOut", "3"}});
  WriteSession(through);
  GroupedSettingsStore grouped(disk);
  WriteSession(grouped);
  // Held: read back from memory, not yet in the files.
  EXPECT_EQ(grouped.ReadSetting("Tindora", "session", "Balance", "-"), "12");
  EXPECT_EQ(grouped.ReadSetting("Tindora", "meters", "CredOut", "-"), "3");
  EXPECT_FALSE(disk.Has("Tindora", "session", "Balance"));
  EXPECT_TRUE(grouped.Holding());
  ASSERT_TRUE(grouped.Flush());
  EXPECT_FALSE(grouped.Holding());
  EXPECT_EQ(disk.FileText("Tindora"), through.FileText("Tindora"));
  EXPECT_EQ(disk.FileText("Games"), through.FileText("Games"));
}

TEST(GroupedRecordsTest, ARefusedFlushKeepsTheChangesForTheNext) {
  MemorySettingsStore disk;
  FailingSettingsStore failing(disk);
  GroupedSettingsStore grouped(failing);
  WriteSession(grouped);
  failing.FailWith("No space left on device");
  const StoreWrite refused = grouped.Flush();
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.error, "No space left on device");
  EXPECT_EQ(disk.FileText("Tindora"), "");
  EXPECT_EQ(grouped.ReadSetting("Games", "Porvanel", "GamesPlayed", "-"), "2");
  failing.Heal();
  ASSERT_TRUE(grouped.Flush());
  MemorySettingsStore through;
  WriteSession(through);
  EXPECT_EQ(disk.FileText("Tindora"), through.FileText("Tindora"));
  EXPECT_EQ(disk.FileText("Games"), through.FileText("Games"));
}

TEST(GroupedRecordsTest, TheHistoryAfterAFlushIsTheHistoryWrittenThrough) {
  // Appends, a rewrite between two flushes, appends after it; then appends
  // alone.
  auto session = [](RecordLog& log, bool withRewrite) {
    log.Append("game n=1");
    log.Append("game n=2");
    if (withRewrite) log.Rewrite({"game n=2"});
    log.Append("gamble n=2 k=1");
  };
  for (const bool withRewrite : {true, false}) {
    MemoryRecordLog through, disk;
    through.Append("game n=0");
    disk.Append("game n=0");
    session(through, withRewrite);
    GroupedRecordLog grouped(disk);
    session(grouped, withRewrite);
    EXPECT_EQ(grouped.Records(), through.Records());
    grouped.Flush();
    EXPECT_EQ(disk.text, through.text) << withRewrite;
    through.Append("game n=3");
    grouped.Append("game n=3");
    grouped.Flush();
    EXPECT_EQ(disk.text, through.text) << withRewrite;
  }
}

}  // namespace
}  // namespace tindora::sim
