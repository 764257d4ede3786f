// The program's options.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <map>

#include "app/display_check.h"

namespace tindora {
namespace {

// exit is empty when the program should go on; otherwise it holds the status to quit with. args
// exclude the program name.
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
  // An empty errorHas demands that nothing at all is written to standard error, not just that some
  // text is absent.
  if (c.errorHas.empty())
    EXPECT_EQ(parsed.err, "");
  else
    EXPECT_NE(parsed.err.find(c.errorHas), std::string::npos) << parsed.err;
}

// Usage faults quit with status 2. 18446744073709551615 is the largest seed, and one more is
// refused rather than wrapped. "-1" is refused too instead of being read as a huge unsigned value.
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
  // The flag refuses an attached value just as --windowed does.
  EXPECT_EQ(ParseCommandLine({"--reset-meters=1"}).exitStatus, 2);
}

// Whether a window can be hoped for, before Qt would abort the program.
TEST(CommandLineInfo, AMissingDisplayIsFoundBeforeQtStarts) {
  // The environment is supplied through a lookup function, so the cases never depend on the real
  // environment of the test run.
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
  // The cases show the rules MissingDisplay follows. DISPLAY, WAYLAND_DISPLAY or a -display
  // argument each count as a display. A QT_QPA_PLATFORM list naming offscreen or vnc anywhere
  // needs none. A -platform argument outranks the variable, so -platform xcb still needs a display
  // under QT_QPA_PLATFORM=offscreen.
  for (const Case& c : cases) {
    // Unset names come back as an empty string, so to MissingDisplay an unset variable and an
    // empty one look the same here.
    const auto env = [&](const char* name) {
      auto it = c.env.find(name);
      return it == c.env.end() ? std::string() : it->second;
    };
    const auto missing = MissingDisplay(c.args, env);
    EXPECT_EQ(missing.has_value(), c.missing)
        << ::testing::PrintToString(c.args) << " " << ::testing::PrintToString(c.env);
    if (missing) {
      // Whatever the cause, the message names DISPLAY, so a user knows what to set.
      EXPECT_NE(missing->find("DISPLAY"), std::string::npos);
    }
  }
}

// The whole of what a command line prints, byte for byte: the first fault in
// the line is the one named, each word as given.
TEST(CommandLineInfo, EachFaultIsNamedWithTheWordAsGiven) {
  // This builds the exact text written to standard error: the program name, the message, then a
  // hint line.
  const auto fault = [](const std::string& message) {
    return "tindora: " + message + "\nTry 'tindora --help' for the options.\n";
  };
  // The offending word is quoted as given, even when it is empty ("--seed=") or looks like an
  // option ("--seed --windowed").
  const std::string notASeed =
      "' is not a seed: give a whole number from 0 to 18446744073709551615";
  struct Case {
    std::vector<std::string> args;
    std::string err;  // empty: parsed, nothing printed
  } cases[] = {
      {{"--seed"}, fault("option '--seed' needs a number")},
      {{"--seed", "12x"}, fault("'12x" + notASeed)},
      {{"--seed="}, fault("'" + notASeed)},
      {{"--seed", "--windowed"}, fault("'--windowed" + notASeed)},
      {{"--settings-dir="}, fault("option '--settings-dir' needs a folder")},
      {{"--windowed=yes"}, fault("option '--windowed' takes no value")},
      {{"--help="}, fault("option '--help' takes no value")},
      {{"--fullscreen=1"}, fault("unknown option '--fullscreen=1'")},
      // Qt's options with two dashes or '=', the game's with one dash: unknown.
      {{"--platform", "offscreen"}, fault("unknown option '--platform'")},
      {{"-platform=offscreen"}, fault("unknown option '-platform=offscreen'")},
      {{"-windowed"}, fault("unknown option '-windowed'")},
      {{"-hh"}, fault("unknown option '-hh'")},
      {{"-h=1"}, fault("unknown option '-h=1'")},
      {{"--h"}, fault("unknown option '--h'")},
      {{"--", "extra"}, fault("unknown option '--'")},
      {{"-"}, fault("unknown option '-'")},
      {{"--\xff"}, fault("unknown option '--\xff'")},
      {{"\xff"}, fault("unexpected argument '\xff'")},
      // The first fault in the line.
      {{"extra", "--bogus"}, fault("unexpected argument 'extra'")},
      {{"--bogus", "extra"}, fault("unknown option '--bogus'")},
      {{"--windowed=1", "--bogus"}, fault("option '--windowed' takes no value")},
      {{"--seed", "x", "--bogus"}, fault("'x" + notASeed)},
      {{"--bogus", "--help"}, fault("unknown option '--bogus'")},
      // Qt's own options take their values, whatever they look like.
      {{"-platform", "--bogus"}, ""},
      {{"-platform"}, ""},
      {{"-reverse", "-style", "fusion", "--windowed"}, ""},
  };
  // Each case must print the exact text and nothing to standard output, and it quits with 2
  // exactly when something was printed.
  for (const Case& c : cases) {
    const ParsedCommandLine parsed = ParseCommandLine(c.args);
    EXPECT_EQ(parsed.err, c.err) << ::testing::PrintToString(c.args);
    EXPECT_EQ(parsed.exitStatus, c.err.empty() ? std::nullopt : std::optional<int>(2))
        << ::testing::PrintToString(c.args);
    EXPECT_EQ(parsed.out, "") << ::testing::PrintToString(c.args);
  }
}

// A folder's name is kept byte for byte, UTF-8 or not.
TEST(CommandLineInfo, TheSettingsFolderIsKeptAsGiven) {
  // Both the separate form and the "=" form must pass bytes that are not UTF-8 through unchanged.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--settings-dir", "/tmp/t\xff\xfe"},
        std::vector<std::string>{"--settings-dir=/tmp/t\xff\xfe"}})
    EXPECT_EQ(ParseCommandLine(args).options.settingsDir, "/tmp/t\xff\xfe");
}

// Version and help write to standard output and quit with status 0, unlike faults, which write to
// standard error with 2.
TEST(CommandLineInfo, VersionAndHelpPrintAndStop) {
  const ParsedCommandLine version = ParseCommandLine({"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.out, std::string("tindora ") + TINDORA_VERSION + "\n");
  const std::string usage =
      "Usage: tindora [options]\n"
      "A five-reel video slot machine.\n\n"
      "  --windowed          play in an ordinary window instead of full screen\n"
      "  --seed N            fixed random seed (0 to 18446744073709551615), for replays\n"
      "  --settings-dir DIR  keep the meters, counters and preferences in DIR\n"
      "  --reset-meters      move the files of the meters and counters aside\n"
      "                      (renamed with a time stamp) and quit\n"
      "  --help              show this help and quit\n"
      "  --version           show the version and quit\n\n"
      "Keys: Space or Enter plays at the selected bet, A switches auto play,\n"
      "M switches the sound off and on, + and - turn it up and down,\n"
      "F11 switches full screen, Escape leaves full screen.\n";
  // Help stops the line where it stands: what follows is not read.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--windowed", "--help"}, std::vector<std::string>{"-h", "--bogus"},
        std::vector<std::string>{"-platform", "x", "--help"}}) {
    // Help wins over a fault that comes after it ("-h --bogus") because parsing stops at help.
    // "-platform x" takes x as its value before --help is reached.
    const ParsedCommandLine help = ParseCommandLine(args);
    EXPECT_EQ(help.exitStatus, 0) << ::testing::PrintToString(args);
    EXPECT_EQ(help.out, usage) << ::testing::PrintToString(args);
    EXPECT_EQ(help.err, "") << ::testing::PrintToString(args);
  }
}

}  // namespace
}  // namespace tindora
