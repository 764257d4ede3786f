// The lock on a settings folder: one keeper at a time, nothing stale after a
// kill, and a lock that cannot be made is a refusal that names the folder and
// the reason, never a file made elsewhere.
#include "platform/store_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

namespace tindora {
namespace {

namespace fs = std::filesystem;

struct StoreLockTest : ::testing::Test {
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tindora-lock-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(StoreLockTest, OneKeeperAtATime) {
  const fs::path folder = root / "config" / "Tindora";  // made by the lock
  StoreLock first, second;
  ASSERT_EQ(first.Acquire(folder), StoreLock::State::Held);
  EXPECT_TRUE(fs::is_regular_file(folder / "Tindora.lock"));
  EXPECT_EQ(second.Acquire(folder), StoreLock::State::Busy);
  EXPECT_NE(second.Error().find(folder.string()), std::string::npos) << second.Error();
  first.Release();
  EXPECT_EQ(second.Acquire(folder), StoreLock::State::Held);
  second.Release();
  EXPECT_TRUE(fs::exists(folder / "Tindora.lock"));  // the file stays; only the lock goes
}

TEST_F(StoreLockTest, AKilledKeeperLeavesNothingStale) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    StoreLock held;
    if (held.Acquire(root) != StoreLock::State::Held) _exit(3);
    std::raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exit " << WEXITSTATUS(status);
  StoreLock next;
  EXPECT_EQ(next.Acquire(root), StoreLock::State::Held);
}

TEST_F(StoreLockTest, AFolderThatCannotBeMadeHasNoLock) {
  std::FILE* f = std::fopen((root / "plain-file").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  StoreLock lock;
  EXPECT_EQ(lock.Acquire(root / "plain-file"), StoreLock::State::Unavailable);
  EXPECT_FALSE(lock.Held());
  EXPECT_FALSE(lock.Error().empty());
}

TEST_F(StoreLockTest, ALockThatCannotBeMadeIsRefusedWithTheFolderAndTheReason) {
  const struct {
    const char* name;
    std::function<void(const fs::path& folder)> make;
    const char* reason;
  } cases[] = {
      {"a dangling symbolic link",
       [this](const fs::path& f) {
         fs::create_directories(f);
         fs::create_symlink(root / "outside" / "Tindora.lock", f / "Tindora.lock");
       },
       "symbolic link"},
      {"a link to a file elsewhere",
       [this](const fs::path& f) {
         fs::create_directories(f);
         std::FILE* out = std::fopen((root / "target").c_str(), "w");
         std::fclose(out);
         fs::create_symlink(root / "target", f / "Tindora.lock");
       },
       "symbolic link"},
      {"a folder in its place",
       [](const fs::path& f) { fs::create_directories(f / "Tindora.lock"); }, "directory"},
      {"a file in the folder's place",
       [](const fs::path& f) {
         std::FILE* out = std::fopen(f.c_str(), "w");
         std::fclose(out);
       },
       ""},
  };
  for (const auto& c : cases) {
    const fs::path folder = root / "Tindora";
    c.make(folder);
    StoreLock lock;
    EXPECT_EQ(lock.Acquire(folder), StoreLock::State::Unavailable) << c.name;
    EXPECT_FALSE(lock.Held()) << c.name;
    EXPECT_NE(lock.Error().find("the settings folder " + folder.string() + " cannot be locked"),
              std::string::npos)
        << c.name << ": " << lock.Error();
    EXPECT_NE(lock.Error().find(c.reason), std::string::npos) << c.name << ": " << lock.Error();
    EXPECT_FALSE(fs::exists(root / "outside")) << c.name;  // nothing made through the link
    fs::remove_all(folder);
    fs::remove_all(root / "target");
  }
}

}  // namespace
}  // namespace tindora
