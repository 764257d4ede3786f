// Tindora: the program's entry.
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/instance_lock.h"
#include "platform/ini_settings_store.h"
#include "platform/reset_meters.h"

namespace {

// An unset variable reads as "", so the display check treats unset and empty alike.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// --reset-meters: needs no display, and refuses while the game runs, which
// would write its meters straight back.
int ResetMetersAndQuit(const tindora::Options& options) {
  // A settings folder given on the command line wins; otherwise the default folder is used.
  const std::filesystem::path folder = options.settingsDir.empty()
                                           ? tindora::DefaultSettingsFolder()
                                           : std::filesystem::path(options.settingsDir);
  // The lock stays held until this function returns, so a game started meanwhile finds it taken.
  tindora::InstanceLock lock;
  switch (lock.Acquire()) {
    case tindora::InstanceLock::Result::Acquired:
      break;
    case tindora::InstanceLock::Result::HeldByOther:
      std::fputs("tindora: the game is running; quit it before resetting the meters\n", stderr);
      return 1;
    case tindora::InstanceLock::Result::Failed:
      std::fprintf(stderr, "tindora: %s\n", qPrintable(lock.Error()));
      return 1;
  }
  const tindora::ResetReport report = tindora::ResetMeters(folder);
  std::fputs(report.text.c_str(), report.ok ? stdout : stderr);
  return report.ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The arguments without the program's own name.
  const std::vector<std::string> args(argv + 1, argv + argc);
  const tindora::ParsedCommandLine parsed = tindora::ParseCommandLine(args);
  // A set exit status means the parser has already produced the whole answer, so the program
  // prints it and ends before any display is checked.
  if (parsed.exitStatus) {
    std::fputs(parsed.out.c_str(), stdout);
    std::fputs(parsed.err.c_str(), stderr);
    return *parsed.exitStatus;
  }
  // This runs before the display check because the reset needs no display.
  if (parsed.options.resetMeters) return ResetMetersAndQuit(parsed.options);
  if (const auto missing = tindora::MissingDisplay(args, Environment)) {
    std::fprintf(stderr, "tindora: %s\n", missing->c_str());
    return 1;
  }

  const tindora::LaunchNotice launch = tindora::LaunchNotice::FromEnvironment();
  // The guard exists only while QApplication is being constructed and is destroyed right after.
  std::optional<tindora::FatalStartGuard> guard(std::in_place);
  QApplication qt(argc, argv);
  guard.reset();
  QApplication::setApplicationName(QStringLiteral("Tindora"));
  QApplication::setApplicationVersion(QStringLiteral(TINDORA_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tindora.Tindora"));
  QIcon icon;
  // Each size is a separate bundled picture, so the icon can pick the closest size instead of
  // scaling one image.
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/tindora-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);

  tindora::Application application(parsed.options);
  switch (application.StartGame(launch)) {
    case tindora::Application::Start::AlreadyRunning:
      // AlreadyRunning with no error text ends quietly with status 0; with an error text it ends
      // with status 1.
      if (application.Error().empty()) return 0;
      std::fprintf(stderr, "tindora: %s\n", application.Error().c_str());
      return 1;
    case tindora::Application::Start::Failed:
      std::fprintf(stderr, "tindora: %s\n", application.Error().c_str());
      // The error goes to stderr and also into a message box, since a display is available at this
      // point.
      QMessageBox::critical(nullptr, QStringLiteral("Tindora"),
                            QString::fromStdString(application.Error()));
      return 1;
    case tindora::Application::Start::Running:
      break;
  }
  // The game may have ended already while it started.
  const int status = application.Program().Ending() ? application.Program().Status() : qt.exec();
  // Finish runs on both paths, whether the game ended during start-up or after the event loop.
  application.Finish();
  return status;
}
