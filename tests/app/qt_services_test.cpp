// The Qt services: event loop, clock, sound look-up, single instance, message
// boxes. Offscreen; nothing here depends on how fast the machine is.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProperty>
#include <QPushButton>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>
#include <vector>

#include "app/front_requests.h"
#include "app/instance_lock.h"
#include "app/qt_clock.h"
#include "app/qt_event_loop.h"
#include "app/qt_messages.h"
#include "app/qt_sound.h"
#include "tests/app/offscreen_app.h"

namespace tindora {
namespace {

// Each test first makes sure the offscreen application exists, since the tests below create Qt
// timers, widgets and sockets.
struct QtServices : ::testing::Test {
  void SetUp() override { test::OffscreenApp(); }
};

// A Timer holds a Qt timer only while it is enabled: none before SetEnabled(true), then a
// repeating precise timer at its interval, and none again after SetEnabled(false).
TEST_F(QtServices, EnablingAnEnabledTimerKeepsItsCountdown) {
  QtEventLoop loop;
  Timer timer(loop, "endOfGameTimer", 500);
  EXPECT_EQ(loop.QtTimerFor(timer), nullptr);
  timer.SetEnabled(true);
  const QTimer* qtimer = loop.QtTimerFor(timer);
  ASSERT_NE(qtimer, nullptr);
  EXPECT_EQ(qtimer->interval(), 500);
  EXPECT_EQ(qtimer->timerType(), Qt::PreciseTimer);
  EXPECT_FALSE(qtimer->isSingleShot());

  // Each start of a countdown stops the Qt timer and starts it again, and
  // both show as changes of its active state.
  int restarts = 0;
  // The notifier counts every change of the Qt timer's active state, so a stop and restart shows
  // as at least one change; it fires only while the returned handle is alive.
  const QPropertyNotifier watch =
      const_cast<QTimer*>(qtimer)->bindableActive().addNotifier([&] { ++restarts; });
  // Enabling a timer that is already enabled must leave its Qt timer alone: no state change, and
  // the same object.
  timer.SetEnabled(true);
  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(loop.QtTimerFor(timer), qtimer);

  timer.SetInterval(400);  // a new interval counts down afresh
  EXPECT_GT(restarts, 0);
  EXPECT_EQ(qtimer->interval(), 400);
  EXPECT_TRUE(qtimer->isActive());
  timer.SetEnabled(false);
  EXPECT_EQ(loop.QtTimerFor(timer), nullptr);
}

// A 1 ms timer whose handler sleeps 5 ms, so the next tick is already due, and then processes
// events from inside itself. If that tick were delivered during the handler, depth would reach 2;
// maxDepth of 1 shows each tick waits until the handler has returned.
TEST_F(QtServices, TicksArriveAndAHandlerIsNotReentered) {
  QtEventLoop loop;
  Timer fast(loop, "fast", 1);
  int ticks = 0, depth = 0, maxDepth = 0;
  fast.onTick = [&] {
    ++ticks;
    maxDepth = std::max(maxDepth, ++depth);
    if (ticks < 3) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));  // overdue again
      loop.ProcessPendingEvents();
    }
    --depth;
  };
  fast.SetEnabled(true);
  // Five ticks are needed, with 5000 as the limit for the wait.
  EXPECT_TRUE(test::RunUntil([&] { return ticks >= 5; }, 5000));
  EXPECT_EQ(maxDepth, 1);
  fast.SetEnabled(false);
}

// Post runs nothing at once. The first processing runs 1 and then 2 in posting order; 3, posted
// from inside 1, comes after 2. Processing twice lets 3 run in either pass.
TEST_F(QtServices, PostedWorkRunsInOrderAtTheNextProcessing) {
  QtEventLoop loop;
  std::vector<int> order;
  loop.Post([&] {
    order.push_back(1);
    loop.Post([&] { order.push_back(3); });
  });
  loop.Post([&] { order.push_back(2); });
  EXPECT_TRUE(order.empty());
  loop.ProcessPendingEvents();
  loop.ProcessPendingEvents();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// The 1 ms timer is enabled and destroyed before any event is processed. The 20 ms witness gives
// the loop time in which a leftover tick of the destroyed timer would have run.
TEST_F(QtServices, ATimerDestroyedWhileRunningNeverTicksAgain) {
  QtEventLoop loop;
  int ticks = 0;
  {
    Timer doomed(loop, "doomed", 1);
    doomed.onTick = [&] { ++ticks; };
    doomed.SetEnabled(true);
  }
  Timer witness(loop, "witness", 20);
  bool seen = false;
  witness.onTick = [&] { seen = true; };
  witness.SetEnabled(true);
  EXPECT_TRUE(test::RunUntil([&] { return seen; }, 5000));
  EXPECT_EQ(ticks, 0);
}

// The counter is in microseconds, reported as a frequency of 1,000,000 per second, so a 2 ms sleep
// advances it by at least 2000; seconds since midnight lie in [0, 86400).
TEST_F(QtServices, ClockCountsMicroseconds) {
  QtClock clock;
  std::int64_t frequency = 0;
  ASSERT_TRUE(clock.QueryFrequency(frequency));
  EXPECT_EQ(frequency, 1'000'000);
  const std::int64_t a = clock.QueryCounter();
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_GE(clock.QueryCounter() - a, 2000);
  const float s = clock.SecondsSinceMidnight();
  EXPECT_GE(s, 0.0f);
  EXPECT_LT(s, 86400.0f);
}

// Sound files come from beside the program (a build tree) or from the data
// folder of its installed tree, never from the current folder.
TEST_F(QtServices, SoundFilesAreFoundBesideTheProgramOrInItsDataFolder) {
  // The layout of an installed tree: bin is the program's folder, share/tindora/sounds its data
  // folder, and elsewhere becomes the current folder.
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QDir tree(root.path());
  ASSERT_TRUE(tree.mkpath("bin/sounds") && tree.mkpath("share/tindora/sounds") &&
              tree.mkpath("elsewhere"));
  const QString program = tree.filePath("bin");
  // The search order is beside the program first, then the data folder.
  EXPECT_EQ(QtSoundPlayer::SearchFolders(program),
            (QStringList{tree.filePath("bin/sounds"), tree.filePath("share/tindora/sounds")}));
  auto touch = [&](const QString& path) { QFile(tree.filePath(path)).open(QIODevice::WriteOnly); };
  touch("share/tindora/sounds/TQ-Win.wav");
  touch("share/tindora/sounds/DU-Ding.wav");
  // DU-Ding.wav is in both folders; the copy in bin is found because bin is searched first.
  touch("bin/sounds/DU-Ding.wav");
  touch("elsewhere/DU-Clonk.wav");

  // The current folder is switched so that a file found only there proves it is not searched; the
  // old folder is restored at the end.
  const QString old = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(tree.filePath("elsewhere")));
  QtSoundPlayer player(program);
  EXPECT_EQ(player.FindSoundFile("TQ-Win.wav"), tree.filePath("share/tindora/sounds/TQ-Win.wav"));
  EXPECT_EQ(player.FindSoundFile("DU-Ding.wav"), tree.filePath("bin/sounds/DU-Ding.wav"));
  EXPECT_EQ(player.FindSoundFile("DU-Clonk.wav"), "");  // in the current folder only
  // A relative name that climbs out of the search folders finds nothing either.
  EXPECT_EQ(player.FindSoundFile("../elsewhere/DU-Clonk.wav"), "");
  EXPECT_EQ(player.FindSoundFile("no-such.wav"), "");

  // A missing file never starts, with or without the alert.
  EXPECT_FALSE(player.PlaySoundFile("no-such.wav", true));
  // DU-Clonk.wav exists only in the current folder, so it counts as missing and does not play.
  EXPECT_FALSE(player.PlaySoundFile("DU-Clonk.wav", false));
  QDir::setCurrent(old);
}

// A wave header claiming a rate the output cannot play is never handed to
// it: the file counts as missing, with one warning.
TEST_F(QtServices, AWaveFileWithAnImpossibleRateIsTreatedAsMissing) {
  // TINDORA_SOURCE_DIR gives the source tree, so a real wave file serves as the template.
  QFile good(TINDORA_SOURCE_DIR "/assets/sounds/TQ-QuietClonk.wav");
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  const QByteArray bytes = good.readAll();
  QTemporaryDir program;
  ASSERT_TRUE(QDir(program.path()).mkpath("sounds"));
  struct Case {
    const char* file;
    std::uint32_t rate;
    const char* problem;
  } cases[] = {{"one.wav", 1, "sample rate 1 Hz is outside 8000 to 192000 Hz"},
               {"ten.wav", 10, "sample rate 10 Hz is outside 8000 to 192000 Hz"},
               {"good.wav", 44100, ""}};
  QtSoundPlayer player(program.path());
  for (const Case& c : cases) {
    QByteArray patched = bytes;
    // Writes the rate into the four bytes at offset 24, lowest byte first, which is the
    // sample-rate field of a canonical WAV header: 44100 = 0xAC44 becomes 44 AC 00 00.
    for (int i = 0; i < 4; ++i) patched[24 + i] = char((c.rate >> (8 * i)) & 0xff);
    QFile out(QDir(program.path()).filePath("sounds/" + QString(c.file)));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(patched);
    out.close();
    const QString path = player.FindSoundFile(c.file);
    ASSERT_FALSE(path.isEmpty());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(player.Problem(path), c.problem) << c.file;
    EXPECT_EQ(player.Problem(path), c.problem) << c.file;  // asked again: no new warning
    const std::string warned = ::testing::internal::GetCapturedStderr();
    // A rate outside 8000 to 192000 Hz gives exactly one warning line, naming the path and the
    // problem, and the file then refuses to play; 44100 Hz gives no problem and no warning.
    if (*c.problem) {
      EXPECT_EQ(warned, "tindora: sound file " + path.toStdString() + " is not usable (" +
                            c.problem + "); treated as missing\n");
      EXPECT_FALSE(player.PlaySoundFile(c.file, false));
    } else {
      EXPECT_EQ(warned, "");
    }
  }
}

// Each lock test points XDG_RUNTIME_DIR at its own temporary folder, so its lock files never meet
// those of a real running copy; TearDown puts the saved value back.
struct InstanceLockTest : QtServices {
  QTemporaryDir runtime;
  QByteArray saved;
  void SetUp() override {
    QtServices::SetUp();
    saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  }
  void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved); }
};

// Two locks with the same name share one file, <runtime>/tindora-test.lock; the second is refused
// while the first holds it, and succeeds once it is released.
TEST_F(InstanceLockTest, ASecondCopyIsRefusedWhileTheFirstRuns) {
  InstanceLock first("tindora-test");
  EXPECT_EQ(first.Path(), QDir(runtime.path()).filePath("tindora-test.lock"));
  ASSERT_TRUE(first.TryAcquire());
  InstanceLock second("tindora-test");
  EXPECT_FALSE(second.TryAcquire());
  first.Release();
  EXPECT_TRUE(second.TryAcquire());
}

// The child takes the lock and then kills itself with SIGKILL, so nothing gets the chance to
// release it. Exit codes 3 and 4 are reached only if acquiring fails or the signal does not kill,
// and the parent reports them. The lock file stays on disk, yet a new copy still acquires.
TEST_F(InstanceLockTest, ALockLeftByAKilledCopyDoesNotBlock) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstanceLock crashed("tindora-test");
    if (!crashed.TryAcquire()) _exit(3);
    std::raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exit " << WEXITSTATUS(status);
  ASSERT_TRUE(QFile::exists(QDir(runtime.path()).filePath("tindora-test.lock")));
  InstanceLock next("tindora-test");
  EXPECT_TRUE(next.TryAcquire());
}

// Nothing can create a file in /proc, so Acquire fails, and its error begins with the full path it
// tried.
TEST_F(InstanceLockTest, ALockThatCannotBeMadeIsAFailureThatSaysWhere) {
  qputenv("XDG_RUNTIME_DIR", "/proc");  // not even root may create files there
  InstanceLock lock("tindora-test");
  EXPECT_EQ(lock.Acquire(), InstanceLock::Result::Failed);
  EXPECT_TRUE(lock.Error().startsWith("cannot create the lock file /proc/tindora-test.lock"))
      << lock.Error().toStdString();
}

// A non-empty runtime folder is used as it is; an empty one gives temp/tindora-<uid>, so ("",
// "/tmp", 1000) gives "/tmp/tindora-1000", and each user id gets a different folder.
TEST(InstanceLockFolder, IsTheUsersOwn) {
  // The runtime folder is the user's already; without one, a folder with the
  // user id in its name, never the temporary folder everyone shares.
  EXPECT_EQ(InstanceLock::LockFolderFor("/run/user/1000", "/tmp", 1000), "/run/user/1000");
  EXPECT_EQ(InstanceLock::LockFolderFor("", "/tmp", 1000), "/tmp/tindora-1000");
  EXPECT_EQ(InstanceLock::LockFolderFor("", "/tmp", 1001), "/tmp/tindora-1001");
}

// With XDG_RUNTIME_DIR unset and TMPDIR pointed at a temporary folder, the lock goes into
// TMPDIR/tindora-<uid>.
TEST_F(InstanceLockTest, WithoutARuntimeFolderTheLockIsInAFolderOfTheUsersOwn) {
  QTemporaryDir temporary;
  const QByteArray savedTemp = qgetenv("TMPDIR");
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", temporary.path().toUtf8());
  {
    InstanceLock lock("tindora-test");
    const QString folder = QDir(temporary.path()).filePath(QString("tindora-%1").arg(getuid()));
    EXPECT_EQ(lock.Path(), QDir(folder).filePath("tindora-test.lock"));
    EXPECT_TRUE(lock.TryAcquire());
    // 0x0077 covers every group and other permission bit of Qt's permission flags, so only the
    // owner may read, write or enter the folder.
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0);  // nobody else's to read or enter
  }
  // A link in its place, as another user could leave one, is not used.
  const QString other = QDir(temporary.path()).filePath("elsewhere");
  QDir().mkdir(other);
  // The inner block has already released the lock. Its folder is removed and replaced by a
  // symbolic link to another folder, which Acquire must refuse.
  QDir(QDir(temporary.path()).filePath(QString("tindora-%1").arg(getuid()))).removeRecursively();
  ASSERT_TRUE(
      QFile::link(other, QDir(temporary.path()).filePath(QString("tindora-%1").arg(getuid()))));
  InstanceLock lured("tindora-test");
  EXPECT_EQ(lured.Acquire(), InstanceLock::Result::Failed);
  EXPECT_TRUE(lured.Error().contains("not a folder of this user's")) << lured.Error().toStdString();
  // Only TMPDIR is restored here; TearDown restores XDG_RUNTIME_DIR.
  qputenv("TMPDIR", savedTemp);
}

// A second start asks the running copy, through the socket beside the lock,
// to come to the front, handing over its launch notice; a socket left by a
// killed copy is replaced.
TEST_F(InstanceLockTest, ASecondStartReachesTheRunningCopy) {
  // With nobody listening, AskToFront gives up and returns false within its limit of 200.
  EXPECT_FALSE(FrontRequests::AskToFront({}, "tindora-test.socket", 200));  // nobody listens
  // An empty file at the socket path, like one left by a killed copy, must not stop Listen from
  // succeeding.
  QFile stale(FrontRequests::SocketPath("tindora-test.socket"));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();

  FrontRequests running("tindora-test.socket");
  std::vector<LaunchNotice> requests;
  running.onRequest = [&](const LaunchNotice& notice) { requests.push_back(notice); };
  ASSERT_TRUE(running.Listen());
  // The three notices: an empty one, one with only its first field, and one with only its second;
  // each must arrive unchanged.
  const LaunchNotice starts[] = {{}, {"menu-1_TIME42", ""}, {"", "wayland token"}};
  for (const LaunchNotice& start : starts) {
    const std::size_t before = requests.size();
    std::atomic<int> answered{-1};
    // AskToFront blocks until answered, so it runs on another thread while this thread's RunUntil
    // processes events for the listener. answered stays -1 until it returns, then holds 1 for
    // true; it is atomic because the other thread writes it.
    std::thread second(
        [&] { answered = FrontRequests::AskToFront(start, "tindora-test.socket", 5000); });
    EXPECT_TRUE(test::RunUntil([&] { return answered >= 0 && requests.size() > before; }, 5000));
    second.join();
    EXPECT_EQ(answered, 1);
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back(), start);
  }
}

// ShowMessage returns at once and reports the answer through the callback when a button is
// clicked. An empty title shows as "Tindora". The box has no icon and is modal only to its window.
TEST_F(QtServices, MessageBoxesAnswerThroughTheirButtons) {
  QWidget window;
  window.show();
  QtMessages messages(&window);
  struct Case {
    MessageButtons buttons;
    std::string title;
    QMessageBox::StandardButton click;
    MessageAnswer answer;
    const char* shownTitle;
  } cases[] = {
      {MessageButtons::YesNo, "Tindora", QMessageBox::Yes, MessageAnswer::Yes, "Tindora"},
      {MessageButtons::YesNo, "Tindora", QMessageBox::No, MessageAnswer::No, "Tindora"},
      {MessageButtons::Ok, "Problem Encountered", QMessageBox::Ok, MessageAnswer::Ok,
       "Problem Encountered"},
      {MessageButtons::Ok, "", QMessageBox::Ok, MessageAnswer::Ok, "Tindora"},
  };
  for (const Case& c : cases) {
    std::vector<MessageAnswer> answers;
    messages.ShowMessage("taking out Credits to the amount of 40", c.buttons, c.title,
                         [&](MessageAnswer a) { answers.push_back(a); });
    QMessageBox* box = messages.OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(answers.empty());  // the call did not wait
    EXPECT_EQ(box->windowTitle(), c.shownTitle);
    EXPECT_EQ(box->text(), "taking out Credits to the amount of 40");
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->buttons().size(), c.buttons == MessageButtons::YesNo ? 2 : 1);
    ASSERT_NE(box->button(c.click), nullptr);
    box->button(c.click)->click();
    EXPECT_EQ(answers, (std::vector<MessageAnswer>{c.answer}));
  }
  QApplication::processEvents();  // closed boxes delete themselves
}

// A question's keys, pressed where its keyboard is: only Y says yes; Enter,
// Space, N and Escape say no (No is the default button, and no button takes
// the keyboard, so Tab moves nothing onto Yes); a key already held when it
// opened repeats into it and answers nothing.
TEST_F(QtServices, AQuestionSaysYesOnlyToY) {
  QWidget window;
  window.show();
  QtMessages messages(&window);
  struct Case {
    int key;
    bool autoRepeat;
    std::optional<MessageAnswer> answer;  // none: still open
  } cases[] = {
      {Qt::Key_Y, false, MessageAnswer::Yes},
      {Qt::Key_N, false, MessageAnswer::No},
      {Qt::Key_Return, false, MessageAnswer::No},
      {Qt::Key_Enter, false, MessageAnswer::No},
      {Qt::Key_Space, false, MessageAnswer::No},
      {Qt::Key_Escape, false, MessageAnswer::No},
      {Qt::Key_Y, true, std::nullopt},
      {Qt::Key_Return, true, std::nullopt},
      {Qt::Key_Space, true, std::nullopt},
      {Qt::Key_Tab, false, std::nullopt},
      {Qt::Key_T, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << (c.autoRepeat ? " repeated" : ""));
    std::vector<MessageAnswer> answers;
    messages.ShowMessage("taking out Credits to the amount of 40", MessageButtons::YesNo, "Tindora",
                         [&](MessageAnswer a) { answers.push_back(a); });
    QMessageBox* box = messages.OpenBox();
    ASSERT_NE(box, nullptr);
    // No is the default button, and no button accepts focus.
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    for (QAbstractButton* button : box->buttons()) EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    // Keys go to the widget holding the box's focus, or to the box itself when none has it.
    QWidget* keyboard = box->focusWidget() ? box->focusWidget() : box;
    // Each key is sent as a press and then a release, as a real keystroke would be.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, c.key, Qt::NoModifier, QString(), c.autoRepeat);
      QApplication::sendEvent(keyboard, &key);
    }
    if (c.answer) {
      EXPECT_EQ(answers, (std::vector<MessageAnswer>{*c.answer}));
    } else {
      EXPECT_TRUE(answers.empty());
      EXPECT_EQ(messages.OpenBox(), box);
      // Clicking No closes a box the key left open, so each case starts with no box.
      box->button(QMessageBox::No)->click();
    }
    // The next case waits until the box is gone, since closed boxes delete themselves only when
    // events are processed.
    ASSERT_TRUE(test::RunUntil([&] { return messages.OpenBox() == nullptr; }));
  }
}

}  // namespace
}  // namespace tindora
