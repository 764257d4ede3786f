#include "app/application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <ctime>

#include "app/pay_table_picture.h"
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
  renderer_.Pictures().SetFolders(pictures.folders);
  if (pictures.standIns)
    std::fputs("tindora: no artwork was built in; showing plain stand-in pictures\n", stderr);
  if (qEnvironmentVariableIsSet("TINDORA_TRACE_STARTUP")) {
    view_.onFirstFrame = [this] {
      // The processor time beside the wall time: on a busy machine the wall
      // time also counts the waits for a free core.
      std::fprintf(stderr,
                   "tindora: first frame drawn %lld ms after start (%ld ms of processor time)\n",
                   static_cast<long long>(sinceStart_.elapsed()),
                   long(std::clock() * 1000.0 / CLOCKS_PER_SEC));
    };
  }
  CreateGame();
  return Start::Running;
}

void Application::CreateGame() {
  // The score card's pay table is drawn from the game's own pays.
  pictures_.Put("paytable", DrawPayTablePicture(pictures_));
  // On a large screen it is drawn anew at the screen's resolution.
  renderer_.Pictures().Draw("paytable", [this](int width, int height) {
    return DrawPayTableImage(pictures_, LayOutPayTable(), QSize(width, height),
                             &renderer_.Pictures());
  });
  messages_.SetParentWidget(&view_);

  mainWindow_ = std::make_unique<MainWindow>(services_);
  presenter_.Attach(*mainWindow_);
  menu_ = std::make_unique<PlayerMenu>(*mainWindow_);
  menuDialog_ = std::make_unique<MenuDialog>(*menu_, pictures_, &view_);
  scoreCard_ = std::make_unique<ScoreCardOpener>(*mainWindow_);
  mainWindow_->closeOtherWindows = [this] { menu_->Unload(); };
  // The score card hides its picture while another program is in front.
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged,
                   [this](Qt::ApplicationState state) {
                     ScoreCard* card = scoreCard_->Card();
                     if (!card || !card->Visible()) return;
                     if (state == Qt::ApplicationActive) {
                       if (card->onActivate) card->onActivate();
                     } else if (card->onDeactivate) {
                       card->onDeactivate();
                     }
                   });
  // Made last: it guards the handlers the screens above have set.
  gamble_ = std::make_unique<DoubleUpWiring>(*mainWindow_);
  mainWindow_->onUnload = [this, booking = std::move(mainWindow_->onUnload)] {
    // Ending while a win is gambled: the player keeps the amount in play.
    if (gamble_->screen.Visible()) gamble_->screen.TakeWin();
    booking();
  };

  view_.onPlay = [this] { mainWindow_->PlaySelectedBet(); };
  view_.onToggleAutoPlay = [this] { mainWindow_->game.controls.autoPlayButton.Click(); };
  // The player closing the window unloads the main window, as its unload
  // event does; the program ends with the last window.
  view_.onClose = [this] {
    mainWindow_->Unload();
    program_.EndProgram(0);
  };
  mainWindow_->Load();  // the start-up: the scene mode, the reels, the first paint
}

void Application::Finish() {
  // Every orderly end books the balance: also an end after an internal
  // failure, which leaves the main window loaded.
  if (mainWindow_ && mainWindow_->Loaded()) mainWindow_->Unload();
}

}  // namespace tindora
