/*
 * Checks, before Qt starts, whether a window can be opened, and turns a fatal Qt message during
 * start-up into one line on standard error and exit status 1. MissingDisplay reads the chosen
 * platforms from -platform or QT_QPA_PLATFORM, then the display variables. FatalStartGuard
 * installs FatalToExit for its lifetime and puts the earlier handler back.
 */
#include "app/display_check.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace tindora {

namespace {

// Qt platforms that draw on a display server.
bool NeedsDisplayServer(const std::string& platform) {
  // An unset platform counts as needing a server, as do names that start with xcb or wayland.
  return platform.empty() || platform.rfind("xcb", 0) == 0 || platform.rfind("wayland", 0) == 0;
}

// Non-fatal messages are passed on to this handler, and the guard's destructor reinstalls it.
QtMessageHandler previousHandler = nullptr;

void FatalToExit(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (previousHandler) previousHandler(type, context, message);
    return;
  }
  // Qt's own text speaks of reinstalling plugins, which would not help.
  const QByteArray display = qgetenv("DISPLAY");
  std::fprintf(
      stderr, "tindora: cannot open the display%s%s: the window system did not answer (%s)\n",
      display.isEmpty() ? "" : " ", display.constData(), qPrintable(message.section('.', 0, 0)));
  // _Exit ends at once, running no exit handlers or static destructors.
  std::_Exit(1);
}

}  // namespace

std::optional<std::string> MissingDisplay(const std::vector<std::string>& args,
                                          const std::function<std::string(const char*)>& env) {
  std::string platforms = env("QT_QPA_PLATFORM");
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    // A -platform word replaces the variable's value, and the last one given wins.
    if (args[i] == "-platform") platforms = args[i + 1];
    if (args[i] == "-display") return std::nullopt;  // Qt is told which
  }
  // "wayland;xcb": Qt tries each in turn; one without a server suffices.
  std::istringstream list(platforms);
  std::string platform;
  bool serverNeeded = true;
  while (std::getline(list, platform, ';'))
    if (!NeedsDisplayServer(platform.substr(0, platform.find(':')))) serverNeeded = false;
  if (!serverNeeded) return std::nullopt;
  if (!env("DISPLAY").empty() || !env("WAYLAND_DISPLAY").empty()) return std::nullopt;
  return "no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
         "Start it from a desktop session, or set DISPLAY (for example DISPLAY=:0).";
}

FatalStartGuard::FatalStartGuard() {
  previousHandler = qInstallMessageHandler(FatalToExit);
}

FatalStartGuard::~FatalStartGuard() {
  qInstallMessageHandler(previousHandler);
  previousHandler = nullptr;
}

}  // namespace tindora
