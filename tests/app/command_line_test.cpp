// The program's options.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <map>

#include "app/display_check.h"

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

TEST(CommandLineInfo, ResetMetersIsAnOptionOfItsOwn) {
  const ParsedCommandLine reset = ParseCommandLine({"--reset-meters", "--settings-dir", "/tmp/t"});
  EXPECT_EQ(reset.exitStatus, std::nullopt);
  EXPECT_TRUE(reset.options.resetMeters);
  EXPECT_EQ(reset.options.settingsDir, "/tmp/t");
  EXPECT_FALSE(ParseCommandLine({"--windowed"}).options.resetMeters);
  EXPECT_EQ(ParseCommandLine({"--reset-meters=1"}).exitStatus, 2);
}

// Whether a window can be hoped for, before Qt would abort the program.
TEST(CommandLineInfo, AMissingDisplayIsFoundBeforeQtStarts) {
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    bool missing;
  } cases[] = {
      {{}, {}, true},
      {{}, {{"DISPLAY", ":0"}}, false},
      {{}, {{"WAYLAND_DISPLAY", "wayland-0"}}, false},
      {{}, {{"QT_QPA_PLATFORM", "xcb"}}, true},
      {{}, {{"QT_QPA_PLATFORM", "wayland;xcb"}}, true},
      {{}, {{"QT_QPA_PLATFORM", "offscreen"}}, false},
      {{}, {{"QT_QPA_PLATFORM", "wayland;offscreen"}}, false},
      {{}, {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, false},
      {{"-platform", "offscreen"}, {}, false},
      {{"-platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, true},
      {{"-display", ":1"}, {}, false},
  };
  for (const Case& c : cases) {
    const auto env = [&](const char* name) {
      auto it = c.env.find(name);
      return it == c.env.end() ? std::string() : it->second;
    };
    const auto missing = MissingDisplay(c.args, env);
    EXPECT_EQ(missing.has_value(), c.missing)
        << ::testing::PrintToString(c.args) << " " << ::testing::PrintToString(c.env);
    if (missing) {
      EXPECT_NE(missing->find("DISPLAY"), std::string::npos);
    }
  }
}

TEST(CommandLineInfo, VersionAndHelpPrintAndStop) {
  const ParsedCommandLine version = ParseCommandLine({"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.out, std::string("tindora ") + TINDORA_VERSION + "\n");
  const ParsedCommandLine help = ParseCommandLine({"--windowed", "--help"});
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_NE(help.out.find("--seed N"), std::string::npos);
  EXPECT_NE(help.out.find("--reset-meters"), std::string::npos);
}

}  // namespace
}  // namespace tindora
