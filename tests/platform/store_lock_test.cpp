// The lock on a settings folder: one keeper at a time, nothing stale after a
// kill, and a lock that cannot be made is a refusal that names the folder and
// the reason, never a file made elsewhere.
#include "platform/store_lock.h"

#include <grp.h>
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

// What Acquire says for `folder`: "Held", or why not.
std::string Said(const fs::path& folder) {
  StoreLock lock;
  return lock.Acquire(folder) == StoreLock::State::Held ? std::string("Held") : lock.Error();
}

// Said() by a user who may not write in `folder`: the user nobody, in a
// child, when the test runs as root (root writes anywhere).
std::string SaidByReader(const fs::path& folder) {
  if (::getuid() != 0) return Said(folder);
  int out[2];
  if (::pipe(out) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(3);
    const std::string said = Said(folder);
    _exit(::write(out[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0 : 4);
  }
  ::close(out[1]);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return said;
}

TEST_F(StoreLockTest, AReadOnlyFolderLocksWithItsLockFileAndIsNamedReadOnlyWithout) {
  const fs::path folder = root / "Tindora";
  fs::create_directories(folder);
  fs::permissions(root, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  // With its lock file (left by an earlier run) the folder still locks.
  std::FILE* f = std::fopen((folder / "Tindora.lock").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  fs::permissions(folder / "Tindora.lock", fs::perms::owner_read | fs::perms::owner_write |
                                               fs::perms::group_read | fs::perms::others_read);
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec;
  fs::permissions(folder, readOnly);
  EXPECT_EQ(SaidByReader(folder), "Held");

  // Without it the reason is the folder's being read-only, not a file missing.
  fs::permissions(folder, fs::perms::owner_all);
  fs::remove(folder / "Tindora.lock");
  fs::permissions(folder, readOnly);
  const std::string said = SaidByReader(folder);
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_NE(said.find("the settings folder " + folder.string() + " cannot be locked"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("the folder is read-only"), std::string::npos) << said;
  EXPECT_EQ(said.find("No such file"), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(folder / "Tindora.lock"));
}

}  // namespace
}  // namespace tindora
