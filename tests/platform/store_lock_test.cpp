// The lock on a settings folder: one keeper at a time, nothing stale after a
// kill, and a folder nobody can write needs none.
#include "platform/store_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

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

}  // namespace
}  // namespace tindora
