#pragma once
// The program: the pictures, the scene view and the services around it, and
// the game's main window record shown in the view.
#include <QElapsedTimer>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/qt_display.h"
#include "app/qt_presenter.h"
#include "app/scene_renderer.h"
#include "app/scene_view.h"
#include "platform/pictures.h"
#include "platform/window.h"

namespace tindora {

class Application {
 public:
  explicit Application(Options options);
  ~Application();

  // Loads the pictures and starts the game. An error text when the start
  // failed (a picture that cannot be loaded).
  std::string Start();

  const Options& options() const { return options_; }
  PictureStore& Pictures() { return pictures_; }
  SceneView& View() { return view_; }
  QtPresenter& Presenter() { return presenter_; }
  QtDisplay& Display() { return display_; }

 private:
  void StartGame();

  Options options_;
  QElapsedTimer sinceStart_;
  PictureStore pictures_;
  SceneRenderer renderer_;
  SceneView view_;
  QtPresenter presenter_;
  QtDisplay display_;

  // The game. Until it is plugged in, an empty main window stands in.
  std::unique_ptr<Window> mainWindow_;
};

}  // namespace tindora
