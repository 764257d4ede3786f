// The program's options.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace tindora {
namespace {

struct OptionCase {
  std::vector<std::string> args;
  std::optional<int> exit;
  bool windowed;
  std::optional<std::uint64_t> seed;
  std::string settingsDir;
  std::string errorHas;  // part of the message on standard error
};

class CommandLine : public ::testing::TestWithParam<OptionCase> {};

TEST_P(CommandLine, Parses) {
  const OptionCase& c = GetParam();
  const ParsedCommandLine parsed = ParseCommandLine(c.args);
  EXPECT_EQ(parsed.exitStatus, c.exit);
  EXPECT_EQ(parsed.options.windowed, c.windowed);
  EXPECT_EQ(parsed.options.seed, c.seed);
  EXPECT_EQ(parsed.options.settingsDir, c.settingsDir);
  if (c.errorHas.empty())
    EXPECT_EQ(parsed.err, "");
  else
    EXPECT_NE(parsed.err.find(c.errorHas), std::string::npos) << parsed.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(
        OptionCase{{}, std::nullopt, false, std::nullopt, "", ""},
        OptionCase{{"--windowed"}, std::nullopt, true, std::nullopt, "", ""},
        OptionCase{{"--seed", "42"}, std::nullopt, false, 42, "", ""},
        OptionCase{{"--seed=18446744073709551615"}, std::nullopt, false, UINT64_MAX, "", ""},
        OptionCase{{"--settings-dir", "/tmp/t", "--windowed"},
                   std::nullopt,
                   true,
                   std::nullopt,
                   "/tmp/t",
                   ""},
        // Qt's own options and their values pass through.
        OptionCase{
            {"-platform", "offscreen", "--windowed"}, std::nullopt, true, std::nullopt, "", ""},
        OptionCase{{"--seed"}, 2, false, std::nullopt, "", "needs a number"},
        OptionCase{{"--seed", "-1"}, 2, false, std::nullopt, "", "'-1' is not a seed"},
        OptionCase{{"--seed", "18446744073709551616"}, 2, false, std::nullopt, "", "not a seed"},
        OptionCase{{"--seed", "12x"}, 2, false, std::nullopt, "", "not a seed"},
        OptionCase{{"--fullscreen"}, 2, false, std::nullopt, "", "unknown option '--fullscreen'"},
        OptionCase{{"--windowed=yes"}, 2, false, std::nullopt, "", "takes no value"},
        OptionCase{{"extra"}, 2, false, std::nullopt, "", "unexpected argument 'extra'"},
        OptionCase{{"--settings-dir"}, 2, false, std::nullopt, "", "needs a folder"}));

TEST(CommandLineInfo, VersionAndHelpPrintAndStop) {
  const ParsedCommandLine version = ParseCommandLine({"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.out, std::string("tindora ") + TINDORA_VERSION + "\n");
  const ParsedCommandLine help = ParseCommandLine({"--windowed", "--help"});
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_NE(help.out.find("--seed N"), std::string::npos);
}

}  // namespace
}  // namespace tindora
