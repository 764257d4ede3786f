#include "app/application.h"

#include <QCoreApplication>
#include <cstdio>

#include "app/picture_loader.h"

namespace tindora {

Application::Application(Options options)
    : options_(std::move(options)),
      renderer_(pictures_),
      view_(renderer_),
      presenter_(view_),
      display_(view_, options_.windowed) {
  sinceStart_.start();
  view_.SetFullScreenWanted(!options_.windowed);
}

Application::~Application() = default;

std::string Application::Start() {
  SceneRenderer::LoadBundledFonts();
  const PictureLoadResult pictures =
      LoadPictures(pictures_, QCoreApplication::applicationDirPath());
  if (!pictures.error.empty()) return pictures.error;
  if (pictures.standIns)
    std::fputs("tindora: no artwork was built in; showing plain stand-in pictures\n", stderr);
  if (qEnvironmentVariableIsSet("TINDORA_TRACE_STARTUP")) {
    view_.onFirstFrame = [this] {
      std::fprintf(stderr, "tindora: first frame drawn %lld ms after start\n",
                   static_cast<long long>(sinceStart_.elapsed()));
    };
  }
  StartGame();
  return {};
}

void Application::StartGame() {
  // ---- The game's main window record is created and started here. ----
  // Its load step switches the display to the scene's size and shows the
  // window; the presenter puts it into the view.
  mainWindow_ = std::make_unique<Window>("Form1", "Tindora", 800, 600);
  mainWindow_->backColour = {128, 0, 0};
  presenter_.Attach(*mainWindow_);
  display_.SetScreenSize(kSceneWidth, kSceneHeight);
  mainWindow_->Show();
  // The player closing the window unloads the main window, as its Unload
  // event would.
  view_.onClose = [this] { mainWindow_->Unload(); };
}

}  // namespace tindora
