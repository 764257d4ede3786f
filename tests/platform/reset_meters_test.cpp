// Resetting the meters moves exactly the money and meter files aside.
#include "platform/reset_meters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "platform/ini_settings_store.h"
#include "platform/store_lock.h"

namespace tindora {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, named from the run's random seed and the test name. The folder is
// cleared before the test and removed after it.
struct ResetMetersTest : ::testing::Test {
  fs::path folder;
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("reset-meters-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  std::set<std::string> Files() const {
    std::set<std::string> names;
    // The folder's lock file stays; only the lock goes.
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().filename() != "Tindora.lock") names.insert(e.path().filename().string());
    return names;
  }
};

TEST_F(ResetMetersTest, MovesTheMeterFilesAsideAndKeepsThePreferences) {
  // The first argument of each write names the file, so these writes create Tindora.ini, Games.ini
  // and Preferences.ini.
  IniSettingsStore store(folder);
  store.WriteSetting("Tindora", "meters", "CredIn", "1000");
  store.WriteSetting("Games", "Porvanel", "GamesPlayed", " 7");
  store.WriteSetting("Preferences", "sound", "Volume", "40");
  std::ofstream(folder / "Tindora.history") << "game n=7\n";

  const ResetReport report = ResetMeters(folder);
  EXPECT_TRUE(report.ok);
  const std::set<std::string> files = Files();
  // The four files are Preferences.ini plus the three moved ones.
  ASSERT_EQ(files.size(), 4u) << report.text;
  EXPECT_TRUE(files.count("Preferences.ini"));
  // A moved file keeps its name and gains ".reset-" followed by an 8-digit, T, 6-digit, Z stamp.
  const std::regex aside(R"((Tindora\.ini|Games\.ini|Tindora\.history)\.reset-\d{8}T\d{6}Z)");
  for (const std::string& f : files) {
    if (f == "Preferences.ini") continue;
    EXPECT_TRUE(std::regex_match(f, aside)) << f;
    EXPECT_NE(report.text.find(f), std::string::npos) << report.text;  // says where it went
  }

  // The game reads fresh meters; the preference is as it was.
  EXPECT_EQ(store.ReadSetting("Tindora", "meters", "CredIn", "0"), "0");
  EXPECT_EQ(store.ReadSetting("Games", "Porvanel", "GamesPlayed", "0"), "0");
  EXPECT_EQ(store.ReadSetting("Preferences", "sound", "Volume", "100"), "40");

  // A second reset in the same second keeps both sets apart.
  store.WriteSetting("Tindora", "meters", "CredIn", "5");
  // Only Tindora.ini was rewritten, so one more file appears. Its aside name must differ from the
  // first one even within the same second.
  EXPECT_TRUE(ResetMeters(folder).ok);
  EXPECT_EQ(Files().size(), 5u);
}

TEST_F(ResetMetersTest, NothingToResetSaysSo) {
  const ResetReport report = ResetMeters(folder);
  EXPECT_TRUE(report.ok);
  // The text is compared exactly, including the folder path and the trailing newline.
  EXPECT_EQ(report.text, "nothing to reset: no meters in " + folder.string() + "\n");
  EXPECT_TRUE(Files().empty());
}

TEST_F(ResetMetersTest, MovesNothingWhileAnotherProgramKeepsItsRecordsThere) {
  IniSettingsStore store(folder);
  store.WriteSetting("Tindora", "meters", "CredIn", "1000");
  StoreLock running;  // the game, or tindora-sim autoplay, on this folder
  // A lock held in this process on the same folder must make the reset refuse and leave every file
  // as it was.
  ASSERT_EQ(running.Acquire(folder), StoreLock::State::Held);
  const std::set<std::string> before = Files();

  const ResetReport report = ResetMeters(folder);
  EXPECT_FALSE(report.ok);
  EXPECT_NE(report.text.find("in use"), std::string::npos) << report.text;
  EXPECT_EQ(Files(), before);

  running.Release();
  // Once the lock is released, the same reset succeeds.
  EXPECT_TRUE(ResetMeters(folder).ok);
  EXPECT_FALSE(Files().count("Tindora.ini"));
}

TEST_F(ResetMetersTest, MovesNothingWhenTheLockCannotBeMade) {
  IniSettingsStore store(folder);
  store.WriteSetting("Tindora", "meters", "CredIn", "1000");
  // A dangling symlink in place of the lock file must be refused and named in the report, without
  // the reset following it to create the directory it points into.
  fs::create_symlink(folder / "elsewhere" / "lock", folder / "Tindora.lock");  // dangling
  const std::set<std::string> before = Files();
  const ResetReport report = ResetMeters(folder);
  EXPECT_FALSE(report.ok);
  EXPECT_NE(report.text.find("cannot be locked"), std::string::npos) << report.text;
  EXPECT_NE(report.text.find("symbolic link"), std::string::npos) << report.text;
  EXPECT_EQ(Files(), before);
  EXPECT_FALSE(fs::exists(folder / "elsewhere"));
}

}  // namespace
}  // namespace tindora
