#include "app/application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <ctime>

#include "app/pay_table_picture.h"
#include "app/picture_loader.h"
#include "engine/failure.h"
#include "platform/durable_file.h"
#include "platform/preferences.h"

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
      random_(options_.seed ? Mt19937Random(*options_.seed) : Mt19937Random(entropy_)),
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

Application::Start Application::StartGame(const LaunchNotice& launch) {
  switch (lock_.Acquire()) {
    case InstanceLock::Result::Acquired:
      break;
    case InstanceLock::Result::HeldByOther:
      // A second copy shows the running one and ends, storing nothing.
      if (!FrontRequests::AskToFront(launch))
        error_ = "the game is already running, but its window could not be brought to the front";
      return Start::AlreadyRunning;
    case InstanceLock::Result::Failed:
      error_ = lock_.Error().toStdString() + " (it keeps a second copy from starting)";
      return Start::Failed;
  }
  // Outcomes come from the operating system, never from the clock: without
  // it the game does not play.
  if (!random_.Fault().empty()) {
    error_ = random_.Fault() + "; the game does not play without it";
    return Start::Failed;
  }
  // The settings folder has one keeper at a time, and the game never runs
  // on it without its lock.
  if (storeLock_.Acquire(settings_.Folder()) != StoreLock::State::Held) {
    error_ = storeLock_.Error();
    return Start::Failed;
  }
  // Only the game's own temporaries, left by a write that was killed.
  std::vector<std::string> left =
      settings_.RemoveStaleTemporaries({"Tindora", "Tindora-previous", "Games", kPreferences});
  for (const std::string& name : RemoveLeftTemporaries(settings_.Folder(), {kHistoryFileName}))
    left.push_back(name);
  for (const std::string& name : left)
    std::fprintf(stderr, "tindora: removed %s, left by an interrupted write\n", name.c_str());
  frontRequests_.onRequest = [this](const LaunchNotice& notice) { view_.BringToFront(notice); };
  if (!frontRequests_.Listen())
    std::fputs("tindora: a second start will not find this window\n", stderr);
  ApplyPreferences();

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

void Application::ApplyPreferences() {
  sound_.SetLevel(ReadSoundLevel(settings_));

  rememberedWindow_ = ReadWindowState(settings_);
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
  const WindowState start = StartingWindowState(rememberedWindow_, options_.windowed, screens);
  display_.SetWindowed(!start.fullScreen);
  view_.SetFullScreenWanted(start.fullScreen);
  if (start.place) view_.UsePlace(*start.place);
  display_.beforeSceneEnds = [this] { RememberWindow(); };
}

void Application::RememberWindow() {
  if (windowRemembered_ || !view_.isVisible()) return;
  windowRemembered_ = true;
  const WindowState now{view_.isFullScreen(), view_.WindowPlace()};
  WriteWindowState(settings_, EndingWindowState(rememberedWindow_, now, options_.windowed));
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
  // Nothing plays, stakes or pays after the chance failed: the game holds at
  // once (auto play stops), then the message ends the program.
  random_.OnFault([this](const std::string& reason) {
    if (game_) game_->mainWindow.Model().Fail(reason);
    FailAndEnd(messages_, program_, "The game cannot go on: " + reason + ".");
  });

  game_ = std::make_unique<GameAssembly>(services_, &presenter_);
  // The history of games lives beside the settings, read before the start
  // finishes a game the last run cut off.
  history_ = std::make_unique<FileRecordLog>(settings_.Folder() / kHistoryFileName);
  game_->mainWindow.Model().KeepHistoryIn(*history_);
  menuDialog_ = std::make_unique<MenuDialog>(game_->menu, pictures_, &view_);
  menuDialog_->UseScaledPictures(&renderer_.Pictures());
  // The score card hides its picture while another program is in front.
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged,
                   [this](Qt::ApplicationState state) {
                     ScoreCard* card = game_->scoreCard.Card();
                     if (!card || !card->Visible()) return;
                     if (state == Qt::ApplicationActive) {
                       if (card->onActivate) card->onActivate();
                     } else if (card->onDeactivate) {
                       card->onDeactivate();
                     }
                   });

  // Keys go to the game's key map through the window that has the keyboard.
  view_.onKey = [this](Key key) { return game_->Press(key, game_->mainWindow); };
  menuDialog_->onKey = [this](Key key) { return game_->Press(key, game_->menu); };
  // The player closing the window ends the program as a signal does, once a
  // game whose reels turn is settled; the window stays until then.
  view_.onClose = [this] {
    RememberWindow();
    return game_->CloseBox();
  };
  endSignals_ = std::make_unique<EndSignals>([this](int) {
    RememberWindow();
    game_->Signal();
  });
  // For the end-to-end tests only: a chosen reality check falls due after
  // this many seconds of play rather than its minutes.
  const int checkSeconds = qEnvironmentVariableIntValue("TINDORA_REALITY_CHECK_SECONDS");
  if (checkSeconds > 0) game_->mainWindow.Model().ShortenRealityChecks(checkSeconds * 1000LL);
  game_->Start();  // the start-up: the scene mode, the reels, the first paint
}

void Application::Finish() {
  // Also an end after an internal failure leaves the main window loaded;
  // unloading books nothing, the records hold everything already.
  RememberWindow();
  if (game_) game_->Finish();
  endSignals_.reset();
  storeLock_.Release();
}

}  // namespace tindora
