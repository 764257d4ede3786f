#include "app/application.h"

#include <QCoreApplication>
#include <cstdio>

#include "app/picture_loader.h"

namespace tindora {

void QtProgramControl::EndProgram(int exitStatus) {
  ending_ = true;
  status_ = exitStatus;
  QCoreApplication::exit(exitStatus);
}

Application::Application(Options options)
    : options_(std::move(options)),
      renderer_(pictures_),
      view_(renderer_),
      presenter_(view_),
      random_(clock_, options_.seed),
      settings_(options_.settingsDir.empty() ? DefaultSettingsFolder()
                                             : std::filesystem::path(options_.settingsDir)),
      messages_(&view_),
      display_(view_, options_.windowed),
      services_{loop_,     clock_,   random_,  settings_, sound_,
                messages_, program_, display_, pictures_} {
  sinceStart_.start();
  view_.SetFullScreenWanted(!options_.windowed);
}

Application::~Application() = default;

Application::Start Application::StartGame() {
  // A second copy ends at once: no window, no message.
  if (!lock_.TryAcquire()) return Start::AlreadyRunning;
  InstanceLock::RemoveStaleStoreLocks(settings_.Folder());

  SceneRenderer::LoadBundledFonts();
  const PictureLoadResult pictures =
      LoadPictures(pictures_, QCoreApplication::applicationDirPath());
  if (!pictures.error.empty()) {
    error_ = pictures.error;
    return Start::Failed;
  }
  if (pictures.standIns)
    std::fputs("tindora: no artwork was built in; showing plain stand-in pictures\n", stderr);
  if (qEnvironmentVariableIsSet("TINDORA_TRACE_STARTUP")) {
    view_.onFirstFrame = [this] {
      std::fprintf(stderr, "tindora: first frame drawn %lld ms after start\n",
                   static_cast<long long>(sinceStart_.elapsed()));
    };
  }
  CreateGame();
  return Start::Running;
}

void Application::CreateGame() {
  // ---- The game's main window record is created and started here. ----
  // It gets services_ and its presenter, and its load step switches the
  // display to the scene's size and shows it; the view's hooks (play, auto
  // play, close) go to its buttons and its unload.
  mainWindow_ = std::make_unique<Window>("Form1", "Tindora", kSceneWidth, kSceneHeight);
  mainWindow_->backColour = {128, 0, 0};
  presenter_.Attach(*mainWindow_);
  display_.SetScreenSize(kSceneWidth, kSceneHeight);
  mainWindow_->Show();
  // The player closing the window unloads the main window, as its Unload
  // event would.
  view_.onClose = [this] { mainWindow_->Unload(); };
}

}  // namespace tindora
