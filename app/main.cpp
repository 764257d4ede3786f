// Tindora: the program's entry.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const tindora::ParsedCommandLine parsed = tindora::ParseCommandLine(args);
  if (parsed.exitStatus) {
    std::fputs(parsed.out.c_str(), stdout);
    std::fputs(parsed.err.c_str(), stderr);
    return *parsed.exitStatus;
  }

  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tindora"));
  QApplication::setApplicationVersion(QStringLiteral(TINDORA_VERSION));

  tindora::Application application(parsed.options);
  switch (application.StartGame()) {
    case tindora::Application::Start::AlreadyRunning:
      return 0;
    case tindora::Application::Start::Failed:
      std::fprintf(stderr, "tindora: %s\n", application.Error().c_str());
      QMessageBox::critical(nullptr, QStringLiteral("Tindora"),
                            QString::fromStdString(application.Error()));
      return 1;
    case tindora::Application::Start::Running:
      break;
  }
  // The game may have ended already while it started.
  const int status = application.Program().Ending() ? application.Program().Status() : qt.exec();
  application.Finish();
  return status;
}
