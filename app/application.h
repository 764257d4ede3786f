#pragma once
// The program: the Qt services, the pictures and the scene view, and the
// game's main window record shown in the view.
#include <QElapsedTimer>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/end_signals.h"
#include "app/front_requests.h"
#include "app/instance_lock.h"
#include "app/menu_dialog.h"
#include "app/qt_clock.h"
#include "app/qt_display.h"
#include "app/qt_event_loop.h"
#include "app/qt_messages.h"
#include "app/qt_presenter.h"
#include "app/qt_sound.h"
#include "app/scene_renderer.h"
#include "app/scene_view.h"
#include "app/window_state.h"
#include "platform/entropy.h"
#include "platform/ini_settings_store.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "platform/record_log.h"
#include "platform/services.h"
#include "platform/store_lock.h"
#include "platform/window.h"
#include "ui/game_assembly.h"

namespace tindora {

// Ends the program through Qt's event loop; before the loop runs, main reads
// the status.
class QtProgramControl : public ProgramControl {
 public:
  void EndProgram(int exitStatus) override;
  bool Ending() const override { return ending_; }
  int Status() const { return status_; }

 private:
  bool ending_ = false;
  int status_ = 0;
};

class Application {
 public:
  explicit Application(Options options);
  ~Application();

  enum class Start { Running, AlreadyRunning, Failed };
  // Takes the single-instance lock, loads the pictures and starts the game.
  // AlreadyRunning: the running copy was asked to come to the front, with
  // the launch notice this start was given; Error() says so when it did not
  // answer. Failed: Error() says why (no lock file, a picture that cannot be
  // loaded).
  Start StartGame(const LaunchNotice& launch);
  const std::string& Error() const { return error_; }
  // After the event loop has ended.
  void Finish();

  QtProgramControl& Program() { return program_; }

 private:
  void CreateGame();
  // Applies the remembered sound level and window state for this run.
  void ApplyPreferences();
  // Keeps how the window is shown, once, before the game gives it up.
  void RememberWindow();

  Options options_;
  QElapsedTimer sinceStart_;
  std::string error_;
  InstanceLock lock_;
  FrontRequests frontRequests_;
  StoreLock storeLock_;
  PictureStore pictures_;
  SceneRenderer renderer_;
  SceneView view_;
  QtPresenter presenter_;
  QtEventLoop loop_;
  QtClock clock_;
  SystemEntropy entropy_;
  Mt19937Random random_;
  IniSettingsStore settings_;
  QtSoundPlayer sound_;
  QtMessages messages_;
  QtProgramControl program_;
  QtDisplay display_;
  Services services_;
  WindowState rememberedWindow_;
  bool windowRemembered_ = false;

  // The game, assembled once the pictures are in; the menu as a dialog.
  std::unique_ptr<FileRecordLog> history_;  // outlives the game, which writes it
  std::unique_ptr<GameAssembly> game_;
  std::unique_ptr<MenuDialog> menuDialog_;
  std::unique_ptr<EndSignals> endSignals_;
};

}  // namespace tindora
