// The Qt services: event loop, clock, sound look-up, single instance, message
// boxes. Offscreen; nothing here depends on how fast the machine is.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <thread>

#include "app/instance_lock.h"
#include "app/qt_clock.h"
#include "app/qt_event_loop.h"
#include "app/qt_messages.h"
#include "app/qt_sound.h"
#include "tests/app/offscreen_app.h"

namespace tindora {
namespace {

struct QtServices : ::testing::Test {
  void SetUp() override { test::OffscreenApp(); }
};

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

  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  timer.SetEnabled(true);
  // A restart would be back near 500; the wait only makes the number smaller.
  EXPECT_LE(qtimer->remainingTime(), 450);

  timer.SetInterval(400);  // a new interval counts down afresh
  EXPECT_GT(qtimer->remainingTime(), 390);
  timer.SetEnabled(false);
  EXPECT_EQ(loop.QtTimerFor(timer), nullptr);
}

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
  EXPECT_TRUE(test::RunUntil([&] { return ticks >= 5; }, 5000));
  EXPECT_EQ(maxDepth, 1);
  fast.SetEnabled(false);
}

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

TEST_F(QtServices, SoundFilesAreFoundInTheCurrentFolderFirst) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString old = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  {
    QFile f(dir.filePath("TQ-Win.wav"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(QtSoundPlayer::FindSoundFile("TQ-Win.wav"), QDir(dir.path()).filePath("TQ-Win.wav"));
  EXPECT_EQ(QtSoundPlayer::SearchFolders().first(), QDir::currentPath());
  EXPECT_TRUE(QtSoundPlayer::SearchFolders().contains(
      QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tindora/sounds")));
  EXPECT_TRUE(QtSoundPlayer::FindSoundFile("no-such.wav").isEmpty());

  // A missing file never starts, with or without the alert.
  QtSoundPlayer player;
  EXPECT_FALSE(player.PlaySoundFile("no-such.wav", true));
  EXPECT_FALSE(player.PlaySoundFile("no-such.wav", false));
  QDir::setCurrent(old);
}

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

TEST_F(InstanceLockTest, ASecondCopyIsRefusedWhileTheFirstRuns) {
  InstanceLock first("tindora-test");
  EXPECT_EQ(first.Path(), QDir(runtime.path()).filePath("tindora-test.lock"));
  ASSERT_TRUE(first.TryAcquire());
  InstanceLock second("tindora-test");
  EXPECT_FALSE(second.TryAcquire());
  first.Release();
  EXPECT_TRUE(second.TryAcquire());
}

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

}  // namespace
}  // namespace tindora
