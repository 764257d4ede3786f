// The command line: help, refusals of bad arguments, the JSON forms, and an
// auto-played session whose meters balance on a store on disk.
#include "tools/sim/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace tindora::sim {
namespace {

struct ToolRun {
  int status;
  std::string out, err;
};

ToolRun Tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunTool(args, out, err, false);
  return {status, out.str(), err.str()};
}

TEST(CommandLineTest, HelpDescribesEveryCommand) {
  const ToolRun r = Tool({"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* word : {"par", "simulate", "autoplay", "--trace", "--gamble", "--store"})
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
}

TEST(CommandLineTest, BadArgumentsAreRefusedWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{}, "no command"},
      {{"spin"}, "unknown command"},
      {{"simulate", "--lines", "9", "--bet", "1", "--seed", "1"}, "--games is required"},
      {{"simulate", "--games", "0", "--lines", "9", "--bet", "1", "--seed", "1"}, "--games"},
      {{"simulate", "--games", "10x", "--lines", "9", "--bet", "1", "--seed", "1"}, "--games"},
      {{"simulate", "--games", "10", "--lines", "4", "--bet", "1", "--seed", "1"}, "one of 1, 3"},
      {{"simulate", "--games", "10", "--lines", "9", "--bet", "3", "--seed", "1"}, "--bet"},
      {{"simulate", "--games", "10", "--lines", "9", "--bet", "1", "--seed", "-1"}, "--seed"},
      {{"simulate", "--games", "10", "--lines", "9", "--bet", "1", "--seed", "1", "--gamble",
        "red"},
       "--gamble"},
      {{"simulate", "--games", "10", "--lines", "9", "--bet", "1", "--seed", "1", "--threads", "0"},
       "--threads"},
      {{"simulate", "--games"}, "needs a value"},
      {{"simulate", "--games", "1", "--games", "2"}, "given twice"},
      {{"par", "--games", "5"}, "unknown option"},
      {{"par", "extra"}, "unexpected argument"},
      {{"autoplay", "--games", "5", "--lines", "1", "--bet", "1", "--seed", "1"}, "--store"},
  };
  for (const Case& c : cases) {
    const ToolRun r = Tool(c.args);
    EXPECT_EQ(r.status, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << c.says;
  }
}

TEST(CommandLineTest, SimulateJsonHoldsTheFiguresOfTheRun) {
  const ToolRun r = Tool({"simulate", "--games", "2000", "--lines", "3", "--bet", "5", "--seed",
                          "11", "--threads", "2", "--gamble", "suit", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* key : {"\"games\":2000", "\"rtp\":", "\"rtp_ci99\":", "\"hit_frequency\":",
                          "\"armed_frequency\":", "\"games_per_second\":"})
    EXPECT_NE(r.out.find(key), std::string::npos) << key << " in " << r.out;
}

TEST(CommandLineTest, AnAutoPlayedSessionBalancesItsMetersOnDisk) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("tindora-sim-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       "-" + std::to_string(reinterpret_cast<std::uintptr_t>(&dir)));
  std::filesystem::remove_all(dir);
  const ToolRun r = Tool({"autoplay", "--games", "20", "--lines", "9", "--bet", "2", "--seed", "5",
                          "--store", dir.string()});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("20 paid games"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("CredPlayed  360"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("= 0 (balanced)"), std::string::npos) << r.out;
  EXPECT_TRUE(std::filesystem::exists(dir / "Tindora.ini"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tindora::sim
