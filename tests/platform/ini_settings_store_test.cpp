/*
 * Tests the INI-file settings store against a real folder. Values must survive new store
 * instances, each application gets its own file, and hand-written and corrupt files must be
 * handled. Writes must be on disk when they return, failed writes must change nothing, batches
 * must replace the file once, and leftover temporaries must be cleaned while look-alike files are
 * kept. The IniStoreTest fixture gives each test a fresh folder two levels below a mkdtemp folder,
 * so the store has to create the path itself. The last tests cover the parse/format pair and the
 * default folder chosen from the environment.
 */
#include "platform/ini_settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/durable_file.h"

namespace tindora {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
struct IniStoreTest : ::testing::Test {
  // The folder handed to the store. It does not exist until something creates it.
  fs::path folder;

  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so afterwards pattern names the folder it created.
    std::string pattern = (fs::temp_directory_path() / "tindora-ini-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = fs::path(pattern) / "config" / "Tindora";  // not there yet
  }
  // Removes the mkdtemp folder two levels above folder, taking config and everything under it.
  void TearDown() override { fs::remove_all(folder.parent_path().parent_path()); }

  // Reads a file byte for byte. A missing file gives empty text.
  std::string FileText(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void WriteFile(const std::string& name, const std::string& text) const {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  // Lists the file names in folder, sorted so tests can compare whole listings. The directory
  // iterator throws if folder is missing.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Values come back exactly, leading blank included, and keys are case-sensitive. The created
// folder must be owner-only.
TEST_F(IniStoreTest, ValuesReadBackExactlyAndTheFileIsPlainIni) {
  IniSettingsStore store(folder);
  EXPECT_EQ(store.ReadSetting("Games", "Porvanel", "GamesPlayed", "0"), "0");
  store.WriteSetting("Games", "Porvanel", "GamesPlayed", " 17");
  store.WriteSetting("Tindora", "meters", "CredIn", "120");
  store.WriteSetting("Tindora", "meters", "CredOut", "0");
  store.WriteSetting("Tindora", "meters", "CredIn", "140");

  // A new store has only the files to read from, so these checks prove the values reached disk.
  IniSettingsStore again(folder);  // a later run
  EXPECT_EQ(again.ReadSetting("Games", "Porvanel", "GamesPlayed", "0"), " 17");
  EXPECT_EQ(again.ReadSetting("Tindora", "meters", "CredIn", "0"), "140");
  EXPECT_EQ(again.ReadSetting("Tindora", "meters", "CredWon", "0"), "0");
  EXPECT_EQ(again.ReadSetting("Tindora", "Meters", "CredIn", "0"), "0");  // case counts
  EXPECT_EQ(again.ReadSetting("Games", "meters", "CredIn", "0"), "0");    // a file per application

  // A value with a leading blank is written in quotes while plain values are written bare.
  // Rewriting CredIn changes its existing line instead of adding a second one.
  EXPECT_EQ(FileText("Games.ini"), "[Porvanel]\nGamesPlayed=\" 17\"\n");
  EXPECT_EQ(FileText("Tindora.ini"), "[meters]\nCredIn=140\nCredOut=0\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"Games.ini", "Tindora.ini"}));
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
}

// Each value must read back unchanged: quotes, backslashes, control characters, high bytes, an
// embedded NUL and outer blanks. So must section and key names that contain INI punctuation, and
// ParseIni must still accept the resulting file.
TEST_F(IniStoreTest, AwkwardValuesSurviveTheRoundTrip) {
  IniSettingsStore store(folder);
  const std::string values[] = {"",
                                " ",
                                "\"quoted\"",
                                "back\\slash\\",
                                "a\nb\r\t",
                                "=;#[x]",
                                "\xff\xfe",
                                "caf\xc3\xa9",
                                std::string("nul\0byte", 8),
                                "  trailing  "};
  // i is reset before the read loop so that each value is looked up under the key it was written
  // with.
  int i = 0;
  for (const std::string& v : values)
    store.WriteSetting("Odd", "s p", "k" + std::to_string(i++), v);
  store.WriteSetting("Odd", " [x]= ", "=key ", "v");
  i = 0;
  for (const std::string& v : values)
    EXPECT_EQ(store.ReadSetting("Odd", "s p", "k" + std::to_string(i++), "?"), v) << i;
  EXPECT_EQ(store.ReadSetting("Odd", " [x]= ", "=key ", "?"), "v");
  EXPECT_TRUE(ParseIni(FileText("Odd.ini")).has_value());
}

// A hand-written file is read despite CRLF line ends, comments starting with ; or #, blank lines,
// blanks around names and values, a quoted value and a section that repeats later. A key set twice
// takes the later value.
TEST_F(IniStoreTest, AFileWrittenByHandIsRead) {
  WriteFile("Tindora.ini",
            "\xef\xbb\xbf; kept by hand\r\n\r\n  [meters]  \r\n  CredIn = 25 \r\n# note\r\n"
            "CredWon=\"7\"\r\n[other]\r\nCredIn=1\r\n[meters]\r\nCredIn=30\r\n");
  IniSettingsStore store(folder);
  EXPECT_EQ(store.ReadSetting("Tindora", "meters", "CredIn", "0"), "30");  // last one wins
  EXPECT_EQ(store.ReadSetting("Tindora", "meters", "CredWon", "0"), "7");
  EXPECT_EQ(store.ReadSetting("Tindora", "other", "CredIn", "0"), "1");
}

// Each junk text makes the whole file read as empty. The next write moves the old file aside under
// a name starting Tindora.ini.corrupt-, reports that on stderr and writes a new file, so exactly
// two files remain.
TEST_F(IniStoreTest, ACorruptFileReadsAsMissingAndIsKeptAsideOnTheNextWrite) {
  const std::string junk[] = {
      std::string("\x7f"
                  "ELF\0\0\x01\x02",
                  8),
      "[meters]\nCredIn=5\nthis line is nothing\n",
      "[meters\nCredIn=5\n",
      "[meters]\nCredIn=\"5\n",
      "[meters]\nCredIn=5\xc0\xaf\n",
  };
  for (const std::string& text : junk) {
    // Each case starts from an empty folder, so the count of two files applies to each case
    // separately.
    fs::remove_all(folder);
    WriteFile("Tindora.ini", text);
    IniSettingsStore store(folder);
    EXPECT_EQ(store.ReadSetting("Tindora", "meters", "CredIn", "0"), "0");
    ::testing::internal::CaptureStderr();
    store.WriteSetting("Tindora", "meters", "CredOut", "3");
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warning.find("Tindora.ini.corrupt-"), std::string::npos) << warning;
    EXPECT_EQ(store.ReadSetting("Tindora", "meters", "CredOut", "0"), "3");
    const auto files = Files();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], "Tindora.ini");
    EXPECT_EQ(files[1].rfind("Tindora.ini.corrupt-", 0), 0u) << files[1];
    EXPECT_EQ(FileText(files[1]), text);  // kept as it was
  }
}

// A forked child writes and then kills itself with SIGKILL, so no destructor or buffer flush runs,
// yet the parent must read the value. Each of the three rounds overwrites the value from the round
// before.
TEST_F(IniStoreTest, AValueIsOnDiskWhenTheWriteReturns) {
  for (int round = 0; round < 3; ++round) {
    const std::string value = " " + std::to_string(1000 + round);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      IniSettingsStore store(folder);
      store.WriteSetting("Games", "Porvanel", "GamesPlayed", value);
      std::raise(SIGKILL);  // no chance to flush anything
      _exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    IniSettingsStore reader(folder);
    EXPECT_EQ(reader.ReadSetting("Games", "Porvanel", "GamesPlayed", "0"), value);
  }
  // The listing also shows that the write's temporary file was renamed away and not left beside
  // Games.ini.
  EXPECT_EQ(Files(), (std::vector<std::string>{"Games.ini"}));  // no temporary left behind
}

// None of these folders can be made: one is under /proc, one sits where a plain file is, and one
// is below that file. The write must return a false StoreWrite whose error contains the reason, a
// later read must give the default, and the plain file must keep its text.
TEST_F(IniStoreTest, AWriteThatCannotBeStoredSaysWhyAndChangesNothing) {
  struct Case {
    fs::path folder;
    const char* reason;
  };
  WriteFile("Tindora.ini", "[meters]\nCredIn=5\n");
  WriteFile("plain-file", "not a folder");
  const Case cases[] = {
      {"/proc/no-such-folder/Tindora", "/proc/no-such-folder"},
      {folder / "plain-file", "Not a directory"},  // a file where the folder should be
      {folder / "plain-file" / "Tindora", "Not a directory"},
  };
  for (const Case& c : cases) {
    IniSettingsStore store(c.folder);
    const StoreWrite w = store.WriteSetting("Games", "Porvanel", "GamesPlayed", " 1");
    EXPECT_FALSE(w) << c.folder;
    EXPECT_NE(w.error.find(c.reason), std::string::npos) << w.error;
    EXPECT_EQ(store.ReadSetting("Games", "Porvanel", "GamesPlayed", "0"), "0");
  }
  EXPECT_EQ(FileText("plain-file"), "not a folder");
}

// WriteSettings applies all changes to one application's file in a single replace. A new section
// goes after the existing one with a blank line between them, and no other file is left.
TEST_F(IniStoreTest, ChangesWrittenTogetherLandInOneReplace) {
  IniSettingsStore store(folder);
  ASSERT_TRUE(store.WriteSetting("Tindora", "meters", "CredIn", "5"));
  const StoreWrite w = store.WriteSettings(
      "Tindora",
      {{"meters", "CredIn", "1005"}, {"session", "Balance", "1000"}, {"meters", "CredOut", "0"}});
  ASSERT_TRUE(w) << w.error;
  EXPECT_EQ(FileText("Tindora.ini"),
            "[meters]\nCredIn=1005\nCredOut=0\n\n[session]\nBalance=1000\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"Tindora.ini"}));
}

// RemoveStaleTemporaries takes application names and RemoveLeftTemporaries takes exact file names,
// and each returns the names it removed. Only a dot, a listed name, .tindora-tmp- and exactly six
// letters or digits match. Five or seven characters, a dash, an unlisted name or another infix are
// all kept.
TEST_F(IniStoreTest, OnlyTheStoresOwnTemporariesAreRemovedAtStart) {
  // What a write killed between making its temporary and renaming it leaves,
  // beside files of other programs that merely look alike.
  const std::vector<std::string> stale = {".Tindora.ini.tindora-tmp-Ab3xYz",
                                          ".Games.ini.tindora-tmp-000000",
                                          ".Tindora.history.tindora-tmp-q1W2e3"};
  // Among them what other programs leave: backups and old copies that end
  // in six letters or digits as mkstemp's names do.
  const std::vector<std::string> foreign = {"Cargo.lock",
                                            "yarn.lock",
                                            "Tindora.ini.lock",
                                            ".Tindora.ini.lock",
                                            ".Tindora.ini.backup",
                                            ".Games.ini.old123",
                                            ".Tindora.ini.Ab3xYz",
                                            ".Tindora.ini.tindora-tmp-Ab3xY",
                                            ".Tindora.ini.tindora-tmp-Ab3xYz7",
                                            ".Other.ini.tindora-tmp-Ab3xYz",
                                            ".Tindora.ini.tindora-tmp-Ab-xYz",
                                            "Tindora.ini",
                                            ".Tindora.history.tindora-tmp-q1W2e",
                                            "Tindora.history"};
  // Stale files hold cut-off INI text, and foreign files hold "kept" so that any overwrite would
  // show.
  for (const auto& name : stale) WriteFile(name, "[meters]\nCredIn=");
  for (const auto& name : foreign) WriteFile(name, "kept");
  IniSettingsStore store(folder);
  std::vector<std::string> removed = store.RemoveStaleTemporaries({"Tindora", "Games"});
  for (const std::string& name : RemoveLeftTemporaries(folder, {"Tindora.history"}))
    removed.push_back(name);
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<std::string>{".Games.ini.tindora-tmp-000000",
                                               ".Tindora.history.tindora-tmp-q1W2e3",
                                               ".Tindora.ini.tindora-tmp-Ab3xYz"}));
  std::vector<std::string> left = foreign;
  std::sort(left.begin(), left.end());
  EXPECT_EQ(Files(), left);
  for (const auto& name : foreign) EXPECT_EQ(FileText(name), "kept") << name;
}

// Unsynced durability must still produce the same text and leave no temporary behind.
TEST_F(IniStoreTest, AnUnsyncedStoreWritesTheSameFiles) {
  IniSettingsStore store(folder, IniSettingsStore::Durability::Unsynced);
  ASSERT_TRUE(store.WriteSetting("Games", "Porvanel", "GamesPlayed", " 17"));
  EXPECT_EQ(FileText("Games.ini"), "[Porvanel]\nGamesPlayed=\" 17\"\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"Games.ini"}));
}

// Setting a key a second time replaces its value, so only three sections remain. The formatted
// text must parse back equal even with an empty section name, an empty key and INI punctuation in
// names and values.
TEST(IniFormat, ParseGivesBackWhatFormatWrote) {
  IniDocument doc;
  doc.Set("", "top", "level");
  doc.Set("meters", "CredIn", "12");
  doc.Set("meters", "", "empty key");
  doc.Set("[weird]", ";key", "#value");
  doc.Set("meters", "CredIn", "13");
  EXPECT_EQ(doc.sections.size(), 3u);
  EXPECT_EQ(*doc.Find("meters", "CredIn"), "13");
  EXPECT_EQ(doc.Find("meters", "CredOut"), nullptr);
  EXPECT_EQ(ParseIni(FormatIni(doc)), doc);
}

// XDG_CONFIG_HOME decides the folder when set, and otherwise HOME/.config is used. The test puts
// back a variable that was set before it ran.
TEST(DefaultSettingsFolder, FollowsTheUsersConfigHome) {
  const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
  // The value is copied now because setenv may invalidate the pointer that getenv returned.
  const std::string saved = oldConfig ? oldConfig : "";
  ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(DefaultSettingsFolder(), fs::path("/tmp/cfg/Tindora"));
  ::unsetenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // The check is skipped when HOME is unset or empty, since there is then no path to compare
  // against.
  if (home && *home) {
    EXPECT_EQ(DefaultSettingsFolder(), fs::path(home) / ".config" / "Tindora");
  }
  if (oldConfig) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace tindora
