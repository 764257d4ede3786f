// The persistent meters on a real store in a temporary folder.
#include "ui/meter_book.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/ini_settings_store.h"

namespace tindora {
namespace {

// Each test gets its own folder under the system temporary directory, named with a random number,
// and a store built on it; the destructor removes the folder and everything in it so no meters
// carry over between tests.
class MetersTest : public ::testing::Test {
 protected:
  static std::filesystem::path NewFolder() {
    std::random_device rd;
    return std::filesystem::temp_directory_path() / ("tindora-meters-" + std::to_string(rd()));
  }
  ~MetersTest() override { std::filesystem::remove_all(folder_); }

  std::string Stored(const std::string& key) {
    // A key never written reads back as "(missing)", so an absent meter is told apart from one
    // stored as "0".
    return store.ReadSetting("Tindora", "meters", key, "(missing)");
  }
  void Store(const std::string& key, const std::string& value) {
    store.WriteSetting("Tindora", "meters", key, value);
  }

  // The folder must be declared before the store, because members are initialised in declaration
  // order and the store is built from this path.
  std::filesystem::path folder_ = NewFolder();
  IniSettingsStore store{folder_};
};

// A win of 0 and a stake of 5 touch only two meters, yet CredIn and CredOut are also written, as
// "0", on this first update.
TEST_F(MetersTest, TheFirstUpdateOfARunWritesAllFourMeters) {
  MeterBook meters(store);
  meters.AddToCreditsWon(0);
  meters.AddToCreditsPlayed(5);
  EXPECT_EQ(Stored("CredIn"), "0");
  EXPECT_EQ(Stored("CredOut"), "0");
  EXPECT_EQ(Stored("CredPlayed"), "5");
  EXPECT_EQ(Stored("CredWon"), "0");
}

TEST_F(MetersTest, UpdatesAddToTheStoredTextInPlainForm) {
  struct Case {
    const char* stored;
    std::int64_t add;
    const char* expected;
  };
  // Leading zeros and surrounding spaces are dropped ("0042" + 0 gives "42", " 17 " + 1 gives
  // "18"), negatives add normally (-5 + 3 gives -2), and 2147483647 + 1 gives 2147483648.
  const Case cases[] = {
      {"250", 1000, "1250"}, {"0042", 0, "42"},
      {"-5", 3, "-2"},       {"2147483647", 1, "2147483648"},  // past 32 bits: nothing wraps
      {" 17 ", 1, "18"},
  };
  for (const Case& c : cases) {
    Store("CredIn", c.stored);
    // The book is built after the text is stored, so each case starts from the value just written.
    MeterBook meters(store);
    meters.AddToCreditsIn(c.add);
    EXPECT_EQ(Stored("CredIn"), c.expected) << c.stored << " + " << c.add;
  }
}

TEST_F(MetersTest, TotalsSurviveARestart) {
  {
    MeterBook meters(store);
    meters.AddToCreditsIn(1000);
    meters.AddToCreditsIn(1000);
  }
  // A second store on the same folder reads what the first wrote to disk: 1000 + 1000 + 250 gives
  // 2250.
  IniSettingsStore reopened(folder_);
  MeterBook meters(reopened);
  meters.AddToCreditsIn(250);
  EXPECT_EQ(reopened.ReadSetting("Tindora", "meters", "CredIn", ""), "2250");
}

TEST_F(MetersTest, AnUnreadableTotalIsKeptAsideAndTheMeterGoesOnFromZero) {
  Store("CredWon", "12abc");
  MeterBook meters(store);
  // Capture starts after the book is built, so the warning checked is the one written during the
  // add.
  testing::internal::CaptureStderr();
  meters.AddToCreditsWon(7);
  const std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Stored("CredWon"), "7");
  EXPECT_EQ(Stored("CredWon_unreadable"), "12abc");
  EXPECT_NE(warning.find("CredWon"), std::string::npos);
}

}  // namespace
}  // namespace tindora
