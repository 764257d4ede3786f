#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace tindora {

namespace {

// Qt's options, read by QApplication itself, with whether each takes a value.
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

bool IsQtOption(std::string_view word) {
  return std::any_of(kQtOptions.begin(), kQtOptions.end(),
                     [&](const QtOption& o) { return word == o.name; });
}

// The game's options and Qt's, as QCommandLineParser reads them.
struct KnownOptions {
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
  QCommandLineOption version{QStringLiteral("version")};
  QCommandLineOption windowed{QStringLiteral("windowed")};
  QCommandLineOption resetMeters{QStringLiteral("reset-meters")};
  QCommandLineOption seed{QStringLiteral("seed"), QString(), QStringLiteral("N")};
  QCommandLineOption settingsDir{QStringLiteral("settings-dir"), QString(), QStringLiteral("DIR")};

  void AddTo(QCommandLineParser& parser) const {
    // Qt's options are single-dash words ("-platform").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({help, version, windowed, resetMeters, seed, settingsDir});
    for (const QtOption& o : kQtOptions) {
      QCommandLineOption qt(QString::fromLatin1(o.name + 1), QString(),
                            o.value ? QStringLiteral("value") : QString());
      qt.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(qt);
    }
  }
};

// Words QCommandLineParser would take that the game refuses as unknown
// options: Qt's options with two dashes or with '=', the game's with one
// dash (all but -h), and "-" and "--".
bool RefusedForm(const std::string& word) {
  if (word == "-" || word == "--") return true;
  if (word.starts_with("--")) {
    const std::string name = "-" + word.substr(2, word.find('=') - 2);
    return name == "-h" || IsQtOption(name);
  }
  if (word.starts_with("-")) return word != "-h" && !IsQtOption(word);
  return false;
}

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

// Each word goes to QCommandLineParser alone (a value it asks for is the next
// word, taken here): the parser reports the faults of a whole line as an
// unordered set, and the first fault in the line is the one named. Values are
// taken from the arguments as given, byte for byte (a folder's name need not
// be UTF-8).
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  const KnownOptions known;
  ParsedCommandLine parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (RefusedForm(word)) return Fail("unknown option '" + word + "'");
    QCommandLineParser parser;
    known.AddTo(parser);
    const bool complete =
        parser.parse({QStringLiteral("tindora"), QString::fromLocal8Bit(word.c_str())});
    if (!parser.positionalArguments().isEmpty()) return Fail("unexpected argument '" + word + "'");
    if (!parser.unknownOptionNames().isEmpty()) return Fail("unknown option '" + word + "'");

    const std::size_t eq = word.find('=');
    // Not complete: a value after '=' where none is taken, or one to follow.
    if (!complete && eq != std::string::npos)
      return Fail("option '" + word.substr(0, eq) + "' takes no value");
    std::optional<std::string> value;
    if (eq != std::string::npos)
      value = word.substr(eq + 1);
    else if (!complete && i + 1 < args.size())
      value = args[++i];

    if (parser.isSet(known.help)) {
      parsed.exitStatus = 0;
      parsed.out = UsageText();
      return parsed;
    }
    if (parser.isSet(known.version)) {
      parsed.exitStatus = 0;
      parsed.out = std::string("tindora ") + TINDORA_VERSION + "\n";
      return parsed;
    }
    if (parser.isSet(known.windowed)) parsed.options.windowed = true;
    if (parser.isSet(known.resetMeters)) parsed.options.resetMeters = true;
    if (parser.isSet(known.seed)) {
      if (!value) return Fail("option '--seed' needs a number");
      const auto seed = ParseSeed(*value);
      if (!seed)
        return Fail("'" + *value + "' is not a seed: give a whole number from 0 to " +
                    std::to_string(UINT64_MAX));
      parsed.options.seed = seed;
    }
    if (parser.isSet(known.settingsDir)) {
      if (!value || value->empty()) return Fail("option '--settings-dir' needs a folder");
      parsed.options.settingsDir = *value;
    }
  }
  return parsed;
}

}  // namespace tindora
