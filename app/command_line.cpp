#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tindora {

namespace {

// Qt's options, with whether each takes a value.
struct QtOption {
  const char* name;
  bool value;
};
constexpr std::array<QtOption, 19> kQtOptions{{{"-platform", true},
                                               {"-platformpluginpath", true},
                                               {"-platformtheme", true},
                                               {"-plugin", true},
                                               {"-qwindowgeometry", true},
                                               {"-qwindowicon", true},
                                               {"-qwindowtitle", true},
                                               {"-display", true},
                                               {"-geometry", true},
                                               {"-name", true},
                                               {"-title", true},
                                               {"-style", true},
                                               {"-stylesheet", true},
                                               {"-session", true},
                                               {"-reverse", false},
                                               {"-widgetcount", false},
                                               {"-nograb", false},
                                               {"-dograb", false},
                                               {"-sync", false}}};

std::optional<std::uint64_t> ParseSeed(const std::string& text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

ParsedCommandLine Fail(std::string message) {
  ParsedCommandLine parsed;
  parsed.exitStatus = 2;
  parsed.err = "tindora: " + message + "\nTry 'tindora --help' for the options.\n";
  return parsed;
}

}  // namespace

std::string UsageText() {
  return "Usage: tindora [options]\n"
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
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inlineValue;
    if (arg.rfind("--", 0) == 0) {
      if (auto eq = arg.find('='); eq != std::string::npos) {
        inlineValue = arg.substr(eq + 1);
        arg.resize(eq);
      }
    }
    // The value of an option: after '=' or the next argument.
    auto value = [&](std::string& into) {
      if (inlineValue) {
        into = *inlineValue;
        return true;
      }
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    auto noValue = [&] { return !inlineValue; };

    if (arg == "--help" || arg == "-h") {
      if (!noValue()) return Fail("option '" + arg + "' takes no value");
      parsed.exitStatus = 0;
      parsed.out = UsageText();
      return parsed;
    }
    if (arg == "--version") {
      if (!noValue()) return Fail("option '" + arg + "' takes no value");
      parsed.exitStatus = 0;
      parsed.out = std::string("tindora ") + TINDORA_VERSION + "\n";
      return parsed;
    }
    if (arg == "--windowed") {
      if (!noValue()) return Fail("option '" + arg + "' takes no value");
      parsed.options.windowed = true;
      continue;
    }
    if (arg == "--reset-meters") {
      if (!noValue()) return Fail("option '" + arg + "' takes no value");
      parsed.options.resetMeters = true;
      continue;
    }
    if (arg == "--seed") {
      std::string text;
      if (!value(text)) return Fail("option '--seed' needs a number");
      const auto seed = ParseSeed(text);
      if (!seed)
        return Fail("'" + text + "' is not a seed: give a whole number from 0 to " +
                    std::to_string(UINT64_MAX));
      parsed.options.seed = seed;
      continue;
    }
    if (arg == "--settings-dir") {
      std::string dir;
      if (!value(dir) || dir.empty()) return Fail("option '--settings-dir' needs a folder");
      parsed.options.settingsDir = dir;
      continue;
    }
    const auto qt = std::find_if(kQtOptions.begin(), kQtOptions.end(),
                                 [&](const QtOption& o) { return arg == o.name; });
    if (qt != kQtOptions.end()) {
      if (qt->value) ++i;  // Qt reads the value itself
      continue;
    }
    if (arg.rfind("-", 0) == 0) return Fail("unknown option '" + args[i] + "'");
    return Fail("unexpected argument '" + arg + "'");
  }
  return parsed;
}

}  // namespace tindora
