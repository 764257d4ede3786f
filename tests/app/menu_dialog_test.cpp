// The player menu as a real dialog over the game's main window record
// (offscreen): widgets where the record puts its controls, clicks to its
// handlers, the take-out question as a real message box.
#include "app/menu_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "app/game_dialog_style.h"
#include "app/picture_loader.h"
#include "app/qt_messages.h"
#include "app/scene_renderer.h"
#include "platform/picture_catalogue.h"
#include "platform/virtual_event_loop.h"
#include "tests/app/offscreen_app.h"
#include "tests/support/gamble_left_open.h"
#include "tests/support/scripted_random.h"
#include "ui/game_assembly.h"

namespace tindora {
namespace {

class MenuDialogTest : public ::testing::Test {
 protected:
  MenuDialogTest() {
    EXPECT_EQ(LoadPictures(pictures, QString()).error, "");
    dialog.onKey = [this](Key key) { return game.Press(key, menu); };
    game.Start();
  }
  ~MenuDialogTest() override {
    if (QMessageBox* box = messages.OpenBox()) box->close();
  }

  template <typename W>
  W* Widget(const Control& c) {
    auto* w = qobject_cast<W*>(dialog.WidgetFor(c));
    EXPECT_NE(w, nullptr) << c.Name();
    return w;
  }
  void Click(const Control& c) { Widget<QAbstractButton>(c)->click(); }
  QString Amount() { return Widget<QLabel>(menu.amountLabel)->text(); }
  std::string Meter(const char* key) { return store.ReadSetting("Tindora", "meters", key, "-"); }

  QApplication& app = test::OffscreenApp();  // before any widget
  VirtualEventLoop loop;
  ScriptedRandom random;
  MemorySettingsStore store;
  RecordingSoundPlayer sound;
  QtMessages messages;
  RecordingProgramControl program;
  FakeDisplay display{{800, 600}};
  PictureStore pictures;
  Services services{loop, loop, random, store, sound, messages, program, display, pictures};
  GameAssembly game{services, nullptr};
  MainWindow& mainWindow = game.mainWindow;
  PlayerMenu& menu = game.menu;
  MenuDialog dialog{menu, pictures};
};

TEST_F(MenuDialogTest, TheMenuButtonShowsTheDialogWithEveryControlInPlace) {
  EXPECT_FALSE(dialog.isVisible());
  mainWindow.Find("menuButton")->Click();
  ASSERT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.isModal());
  EXPECT_EQ(dialog.windowTitle(), "Player Menu");
  EXPECT_EQ(dialog.size(), QSize(252, PlayerMenu::kHeight));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

  for (const Control* c : menu.Controls()) {
    SCOPED_TRACE(c->Name() + "(" + std::to_string(c->Index()) + ")");
    QWidget* w = dialog.WidgetFor(*c);
    ASSERT_NE(w, nullptr);
    const Rect b = c->Bounds();
    EXPECT_EQ(w->geometry(), QRect(b.x, b.y, b.w, b.h));
    QWidget* container = c->Container() ? dialog.WidgetFor(*c->Container()) : &dialog;
    EXPECT_EQ(w->parentWidget(), container);
    // The reason shows for a refused game only, the fault while the game holds.
    EXPECT_EQ(w->isVisible(), c != &menu.reasonLabel && c != &menu.faultLabel);
    EXPECT_TRUE(w->isEnabled());
  }
  EXPECT_EQ(Widget<QGroupBox>(menu.gameTypeFrame)->title(), "Game Type");
  EXPECT_EQ(Widget<QGroupBox>(menu.creditsFrame)->title(), "Set Credits to");
  EXPECT_EQ(Widget<QRadioButton>(menu.gameTypeOptions[0])->text(), "Credits");
  EXPECT_TRUE(Widget<QRadioButton>(menu.gameTypeOptions[0])->isChecked());
  EXPECT_FALSE(Widget<QRadioButton>(menu.gameTypeOptions[1])->isChecked());
  EXPECT_TRUE(Widget<QRadioButton>(menu.incrementOptions[2])->isChecked());
  EXPECT_EQ(Widget<QPushButton>(menu.takeOutButton)->text(), "Take Out Credits");
  EXPECT_EQ(Widget<QPushButton>(menu.exitButton)->text(), "Exit");
  EXPECT_EQ(Amount(), "1000");
  EXPECT_TRUE(Widget<QLabel>(menu.amountLabel)->alignment() & Qt::AlignRight);
  EXPECT_TRUE(Widget<QLabel>(menu.amountLabel)->font().bold());
}

TEST_F(MenuDialogTest, TheArrowsShowTheirPictures) {
  mainWindow.Find("menuButton")->Click();
  for (const PictureBox* arrow : {&menu.increaseArrow, &menu.decreaseArrow}) {
    SCOPED_TRACE(arrow->Picture());
    const QImage shown =
        Widget<QAbstractButton>(*arrow)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const PixelCanvas& picture = pictures.Get(arrow->Picture());
    ASSERT_EQ(shown.size(), QSize(picture.Width(), picture.Height()));
    int same = 0;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x)
        same += Rgb::FromArgb(shown.pixel(x, y)) == picture.Pixel(x, y);
    EXPECT_GT(same, picture.Width() * picture.Height() * 9 / 10);
  }
}

TEST_F(MenuDialogTest, ClicksGoToTheRecordAndTheWidgetsFollowIt) {
  mainWindow.Find("menuButton")->Click();
  Click(menu.increaseArrow);
  EXPECT_EQ(Amount(), "2000");
  Click(menu.incrementOptions[1]);
  EXPECT_TRUE(Widget<QRadioButton>(menu.incrementOptions[1])->isChecked());
  EXPECT_FALSE(Widget<QRadioButton>(menu.incrementOptions[2])->isChecked());
  Click(menu.increaseArrow);
  Click(menu.decreaseArrow);
  Click(menu.decreaseArrow);
  EXPECT_EQ(Amount(), "1900");
  Click(menu.addCreditsButton);
  EXPECT_EQ(mainWindow.FlowControls().playedMeterLabel.Caption(), "1900");
  EXPECT_EQ(Meter("CredIn"), "1900");
  // Clicking the selected option again leaves it selected.
  Click(menu.incrementOptions[1]);
  EXPECT_TRUE(Widget<QRadioButton>(menu.incrementOptions[1])->isChecked());
}

TEST_F(MenuDialogTest, PercentGreysTheFramesAndAChoiceMidGameSnapsBack) {
  mainWindow.Find("menuButton")->Click();
  Click(menu.gameTypeOptions[1]);
  EXPECT_TRUE(mainWindow.Model().PercentMode());
  EXPECT_TRUE(Widget<QRadioButton>(menu.gameTypeOptions[1])->isChecked());
  EXPECT_FALSE(Widget<QRadioButton>(menu.gameTypeOptions[0])->isChecked());
  EXPECT_FALSE(Widget<QGroupBox>(menu.creditsFrame)->isEnabled());
  EXPECT_FALSE(Widget<QGroupBox>(menu.incrementFrame)->isEnabled());
  EXPECT_FALSE(Widget<QPushButton>(menu.addCreditsButton)->isEnabled());
  EXPECT_FALSE(Widget<QAbstractButton>(menu.increaseArrow)->isEnabled());

  // The win under way on the gamble.
  ASSERT_TRUE(GambleLeftOpen(mainWindow.Model(), store, 2));
  Click(menu.gameTypeOptions[0]);
  EXPECT_TRUE(mainWindow.Model().PercentMode());
  EXPECT_TRUE(Widget<QRadioButton>(menu.gameTypeOptions[1])->isChecked());
  EXPECT_FALSE(Widget<QRadioButton>(menu.gameTypeOptions[0])->isChecked());

  ASSERT_TRUE(mainWindow.Model().EndGamble(false));
  // Handed back, the amount counts in; the game type waits for the count-up.
  ASSERT_TRUE(loop.RunUntil([&] { return mainWindow.Model().CurrentPhase() == Phase::Idle; }, 5000));
  Click(menu.gameTypeOptions[0]);
  EXPECT_FALSE(mainWindow.Model().PercentMode());
  EXPECT_TRUE(Widget<QGroupBox>(menu.creditsFrame)->isEnabled());
  EXPECT_TRUE(Widget<QPushButton>(menu.addCreditsButton)->isEnabled());
}

TEST_F(MenuDialogTest, TakeOutAsksInAMessageBoxAndBooksOnYes) {
  mainWindow.Find("menuButton")->Click();
  // What the last run left in play.
  store.WriteSettings(
      "Tindora",
      {{"meters", "CredIn", "200"}, {"session", "Balance", "200"}, {"session", "LastWin", "50"}});
  mainWindow.Model().RestoreAccount();
  Click(menu.takeOutButton);
  QMessageBox* box = messages.OpenBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "taking out Credits to the amount of 250");
  EXPECT_EQ(box->windowTitle(), "Tindora");
  EXPECT_EQ(Meter("CredOut"), "-");  // nothing before the answer
  box->button(QMessageBox::No)->click();
  ASSERT_TRUE(test::RunUntil([&] { return messages.OpenBox() == nullptr; }));
  EXPECT_EQ(Meter("CredOut"), "-");
  EXPECT_EQ(mainWindow.FlowControls().playedMeterLabel.Caption(), "200");

  Click(menu.takeOutButton);
  box = messages.OpenBox();
  ASSERT_NE(box, nullptr);
  box->button(QMessageBox::Yes)->click();
  ASSERT_TRUE(test::RunUntil([&] { return messages.OpenBox() == nullptr; }));
  EXPECT_EQ(Meter("CredOut"), "250");
  EXPECT_EQ(Meter("CredWon"), "50");
  EXPECT_EQ(mainWindow.FlowControls().playedMeterLabel.Caption(), "0");
  EXPECT_EQ(mainWindow.FlowControls().wonValueLabel.Caption(), "0");
}

// Over a scene shown at 1.8 and 2.7 times: the menu is still a window of
// its own, every control at its place of the 1x layout times the scale, its
// captions set at the scaled size in the game's colours, and it opens over
// the scene's centre; so does the take-out question.
// Share of a picture's pixels a rendering matches within a small tolerance.
double Likeness(const QImage& shown, const QImage& picture) {
  if (shown.size() != picture.size()) return 0;
  int same = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor a = shown.pixelColor(x, y), b = picture.pixelColor(x, y);
      same += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                  std::abs(a.blue() - b.blue()) <=
              24;
    }
  return double(same) / (picture.width() * picture.height());
}

// The history screen's buttons show the art generator's pictures, drawn
// for the scaled place (the @2x drawing scaled down at 1.8), the previous
// one greyed while there is no older game; the player menu's arrows are
// orange faces with a white triangle, no grey face left.
TEST_F(MenuDialogTest, HistoryButtonsAndMenuArrowsAreTheGamesPictures) {
  for (const double scale : {1.0, 1.8}) {
    SCOPED_TRACE(scale);
    ASSERT_TRUE(mainWindow.HistoryClick());
    SceneRenderer renderer(pictures);
    renderer.SetScale(scale);
    const SceneScale at{scale, QPoint(0, 0)};
    QImage scene(at.X(800), at.Y(600), QImage::Format_RGB32);
    QPainter painter(&scene);
    renderer.Render({&game.history}, painter, QRect(0, 0, 800, 600), at);
    painter.end();
    for (const Button* b : {&game.history.closeButton}) {
      SCOPED_TRACE(b->Picture());
      const Rect r = b->WindowRect();
      const QRect place = at.Map(QRect(r.x, r.y, r.w, r.h));
      // Like its drawing at one of the densities, made to the place's size.
      double best = 0;
      for (const int density : kPictureScales) {
        QImage drawn(QString(":/pictures/%1")
                         .arg(QString::fromStdString(PictureFile(b->Picture(), density))));
        ASSERT_FALSE(drawn.isNull());
        drawn = drawn.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
        best = std::max(best, Likeness(scene.copy(place), drawn));
      }
      EXPECT_GT(best, 0.85);
    }
    // No game yet: Previous and Next greyed (no orange left).
    for (const Button* b : {&game.history.previousButton, &game.history.nextButton}) {
      EXPECT_FALSE(b->Enabled());
      const Rect pr = b->WindowRect();
      const QImage greyed = scene.copy(at.Map(QRect(pr.x, pr.y, pr.w, pr.h)));
      int greyedOrange = 0;
      for (int y = 0; y < greyed.height(); ++y)
        for (int x = 0; x < greyed.width(); ++x) {
          const QColor c = greyed.pixelColor(x, y);
          greyedOrange += c.red() > 200 && c.green() > 100 && c.blue() < 80;
        }
      EXPECT_LT(greyedOrange, greyed.width() * greyed.height() / 50);
    }
    game.history.closeButton.Click();

    QWidget sceneWidget;
    sceneWidget.setGeometry(40, 30, int(std::lround(800 * scale)), int(std::lround(600 * scale)));
    sceneWidget.show();
    MenuDialog scaled(menu, pictures, &sceneWidget);
    mainWindow.Find("menuButton")->Click();
    for (const PictureBox* arrow : {&menu.increaseArrow, &menu.decreaseArrow}) {
      SCOPED_TRACE(arrow->Picture());
      const QImage shown = scaled.WidgetFor(*arrow)->grab().toImage();
      int orange = 0, white = 0, grey = 0;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
          const QColor c = shown.pixelColor(x, y);
          orange += c.red() > 150 && c.red() > c.green() + 40 && c.blue() < 90;
          white += c.red() > 225 && c.green() > 225 && c.blue() > 225;
          grey += std::abs(c.red() - c.blue()) < 12 && c.red() > 150 && c.red() < 240;
        }
      const int area = shown.width() * shown.height();
      if (!arrow->Enabled()) continue;  // greyed at the end of its range
      EXPECT_GT(orange, area / 4);
      EXPECT_GT(white, area / 30);
      EXPECT_LT(grey, area / 10);
    }
    Click(menu.exitButton);
  }
}

// The button with the keyboard has the yellow rim and a dark caption that
// reads on the orange; no dotted box runs through "Take Out Credits".
TEST_F(MenuDialogTest, TheFocusedButtonKeepsItsCaptionReadable) {
  mainWindow.Find("menuButton")->Click();
  auto* takeOut = Widget<QPushButton>(menu.takeOutButton);
  dialog.activateWindow();
  takeOut->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(test::RunUntil([&] { return takeOut->hasFocus(); }));
  const QImage shown = takeOut->grab().toImage();
  int dark = 0, yellowRim = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      dark += c.red() < 110 && c.green() < 40 && c.blue() < 40;
      const bool edge = x < 2 || y < 2 || x >= shown.width() - 2 || y >= shown.height() - 2;
      yellowRim += edge && c.red() > 230 && c.green() > 230 && c.blue() < 40;
    }
  EXPECT_GT(dark, 60);  // the caption's strokes
  EXPECT_GT(yellowRim, shown.width());
}

TEST_F(MenuDialogTest, OverAScaledSceneTheMenuAndTheQuestionAreScaledAndCentred) {
  for (const double scale : {1.8, 2.7}) {
    SCOPED_TRACE(scale);
    QWidget scene;  // the scene fills its height, with bars beside it
    scene.setGeometry(40, 30, int(std::lround(800 * scale)) + 120, int(std::lround(600 * scale)));
    scene.show();
    MenuDialog scaled(menu, pictures, &scene);
    ASSERT_EQ(SceneScaleIn(scene), scale);
    const auto at = [scale](int v) { return int(std::lround(v * scale)); };
    mainWindow.Find("menuButton")->Click();
    ASSERT_TRUE(scaled.isVisible());
    EXPECT_TRUE(scaled.isWindow());
    EXPECT_EQ(scaled.windowTitle(), "Player Menu");
    EXPECT_EQ(scaled.size(),
              QSize(int(std::lround(252 * scale)), int(std::lround(PlayerMenu::kHeight * scale))));
    EXPECT_LE((scaled.geometry().center() - scene.geometry().center()).manhattanLength(), 2);

    for (const Control* c : menu.Controls()) {
      SCOPED_TRACE(c->Name() + "(" + std::to_string(c->Index()) + ")");
      const Rect b = c->Bounds();
      const QRect place(at(b.x), at(b.y), at(b.x + b.w) - at(b.x), at(b.y + b.h) - at(b.y));
      EXPECT_EQ(scaled.WidgetFor(*c)->geometry(), place);
    }
    // Captions at the scaled size, not a 1x drawing enlarged.
    auto* amount = qobject_cast<QLabel*>(scaled.WidgetFor(menu.amountLabel));
    EXPECT_EQ(amount->font().pixelSize(), int(std::lround(13.5 * 96 / 72 * scale)));
    EXPECT_EQ(scaled.WidgetFor(menu.exitButton)->font().pixelSize(), int(std::lround(10 * scale)));
    EXPECT_TRUE(scaled.WidgetFor(menu.exitButton)->font().bold());

    // The game's maroon behind the controls, an orange button, the amount's
    // yellow digits.
    const QImage shown = scaled.grab().toImage();
    const auto colour = [&](QPoint p) { return shown.pixelColor(p); };
    EXPECT_EQ(colour(QPoint(at(3), at(190))), QColor(128, 0, 0));
    const QColor exit =
        colour(scaled.WidgetFor(menu.exitButton)->geometry().center() + QPoint(0, at(8)));
    EXPECT_GT(exit.red(), 180);
    EXPECT_GT(exit.green(), 80);
    EXPECT_LT(exit.blue(), 60);
    const QImage digits = amount->grab().toImage();
    int yellow = 0;
    for (int y = 0; y < digits.height(); ++y)
      for (int x = 0; x < digits.width(); ++x) {
        const QColor c = digits.pixelColor(x, y);
        yellow += c.red() > 230 && c.green() > 230 && c.blue() < 40;
      }
    EXPECT_GT(yellow, 40 * scale * scale);

    messages.SetParentWidget(&scene);
    Click(menu.takeOutButton);
    QMessageBox* box = messages.OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->font().pixelSize(), int(std::lround(10 * scale)));
    EXPECT_LE((box->geometry().center() - scene.geometry().center()).manhattanLength(), 2);
    for (const QAbstractButton* button : box->buttons()) {
      EXPECT_GT(button->width(), 64 * scale - 1);
      EXPECT_EQ(button->font().pixelSize(), int(std::lround(10 * scale)));
      EXPECT_TRUE(button->icon().isNull());
    }
    box->button(QMessageBox::No)->click();
    ASSERT_TRUE(test::RunUntil([&] { return messages.OpenBox() == nullptr; }));
    messages.SetParentWidget(nullptr);
    Click(menu.exitButton);
  }
}

TEST_F(MenuDialogTest, ExitKeepsTheStateTheCloseBoxDiscardsIt) {
  mainWindow.Find("menuButton")->Click();
  Click(menu.increaseArrow);
  Click(menu.exitButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(menu.Loaded());
  mainWindow.Find("menuButton")->Click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Amount(), "2000");

  dialog.close();  // the window's close box
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(menu.Loaded());
  mainWindow.Find("menuButton")->Click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Amount(), "1000");
}

TEST_F(MenuDialogTest, KeysInTheDialogUseTheMenusKeysAndLeaveTheRestToTheDialog) {
  mainWindow.Find("menuButton")->Click();
  auto press = [&](int qtKey) {
    QKeyEvent e(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &e);
    return e.isAccepted();
  };
  EXPECT_TRUE(press(Qt::Key_Up));
  EXPECT_EQ(Amount(), "2000");
  EXPECT_TRUE(press(Qt::Key_I));  // the other increment
  EXPECT_TRUE(Widget<QRadioButton>(menu.incrementOptions[1])->isChecked());
  EXPECT_TRUE(press(Qt::Key_Down));
  EXPECT_EQ(Amount(), "1900");
  EXPECT_TRUE(press(Qt::Key_A));  // Add Credits
  EXPECT_EQ(Meter("CredIn"), "1900");
  EXPECT_TRUE(press(Qt::Key_Escape));  // as Exit: hidden, state kept
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(menu.Loaded());
}

TEST_F(MenuDialogTest, UpAndDownChangeTheAmountWhateverHasTheKeyboard) {
  mainWindow.Find("menuButton")->Click();
  int expected = 1000;
  for (const Control* focus : std::initializer_list<const Control*>{
           &menu.gameTypeOptions[0], &menu.incrementOptions[2], &menu.addCreditsButton,
           &menu.takeOutButton, &menu.exitButton}) {
    SCOPED_TRACE(focus->Name());
    QWidget* w = dialog.WidgetFor(*focus);
    for (auto [key, step] :
         {std::pair{Qt::Key_Up, 1000}, {Qt::Key_Up, 1000}, {Qt::Key_Down, -1000}}) {
      QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(w, &e);
      expected += step;
    }
    EXPECT_EQ(Amount(), QString::number(expected));
  }
}

TEST_F(MenuDialogTest, AGameRefusedForWantOfCreditsOpensTheMenuSayingWhy) {
  mainWindow.Find("betButtons", 1)->Click();  // no credits in
  ASSERT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.size(), QSize(252, PlayerMenu::kHeightWithReason));
  auto* reason = Widget<QLabel>(menu.reasonLabel);
  EXPECT_TRUE(reason->isVisible());
  EXPECT_EQ(reason->text(), "Not enough credits for this bet");
  EXPECT_LE(reason->geometry().bottom(), dialog.height());
  EXPECT_GE(reason->sizeHint().width(), 1);
  EXPECT_LE(reason->sizeHint().width(), reason->width());  // the words fit their row
  // Opened by the player, the menu has no reason and its own size again.
  Click(menu.exitButton);
  mainWindow.Find("menuButton")->Click();
  EXPECT_EQ(dialog.size(), QSize(252, PlayerMenu::kHeight));
  EXPECT_FALSE(reason->isVisible());
}

// The take-out question by the control that has the keyboard and the key
// pressed there, with 119 credits in play: a refused game's menu opens with
// the keyboard on Exit; only Take Out and the game type's options ask, and
// no key takes a credit out before the question is answered Y.
TEST_F(MenuDialogTest, NoKeyAndNoFocusTakesCreditsOutUnasked) {
  mainWindow.AddCredits(119);
  game.Press(Key::Digit9, mainWindow);
  game.Press(Key::F5, mainWindow);  // 180 a game: refused, the menu says why
  ASSERT_TRUE(dialog.isVisible());
  ASSERT_TRUE(menu.reasonLabel.Visible());
  EXPECT_EQ(dialog.focusWidget(), dialog.WidgetFor(menu.exitButton));
  const std::string out = Meter("CredOut");
  auto press = [&](int qtKey) {
    QWidget* keyboard = dialog.focusWidget();
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, qtKey, Qt::NoModifier);
      QApplication::sendEvent(keyboard, &key);
    }
  };
  struct Case {
    const Control* focus;
    int key;
    bool asks;
  } cases[] = {
      {&menu.exitButton, Qt::Key_Space, false},  // as it opens: Space, Enter and Return leave
      {&menu.exitButton, Qt::Key_Return, false},
      {&menu.exitButton, Qt::Key_Enter, false},
      {&menu.gameTypeOptions[0], Qt::Key_Space, true},
      {&menu.gameTypeOptions[0], Qt::Key_Return, false},
      {&menu.gameTypeOptions[0], Qt::Key_Enter, false},
      {&menu.gameTypeOptions[1], Qt::Key_Space, true},
      {&menu.gameTypeOptions[1], Qt::Key_Return, false},
      {&menu.incrementOptions[1], Qt::Key_Space, false},
      {&menu.incrementOptions[2], Qt::Key_Return, false},
      {&menu.addCreditsButton, Qt::Key_Space, false},  // puts in, never takes out
      {&menu.addCreditsButton, Qt::Key_Return, false},
      {&menu.takeOutButton, Qt::Key_Space, true},
      {&menu.takeOutButton, Qt::Key_Return, true},
      {&menu.takeOutButton, Qt::Key_Enter, true},
      {&menu.lineColourOptions[0], Qt::Key_Space, false},
      {&menu.realityCheckOptions[0], Qt::Key_Space, false},
      {&menu.showReturnsBox, Qt::Key_Space, false},
      {&menu.showReturnsBox, Qt::Key_Return, false},
      {&menu.exitButton, Qt::Key_T, true},  // the menu's own keys
      {&menu.exitButton, Qt::Key_G, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.focus->Name() << "(" << c.focus->Index() << ") key " << c.key);
    if (!dialog.isVisible()) mainWindow.Find("menuButton")->Click();
    ASSERT_TRUE(dialog.isVisible());
    dialog.WidgetFor(*c.focus)->setFocus();
    ASSERT_EQ(dialog.focusWidget(), dialog.WidgetFor(*c.focus));
    press(c.key);
    QMessageBox* box = messages.OpenBox();
    EXPECT_EQ(box != nullptr, c.asks);
    EXPECT_EQ(Meter("CredOut"), out);
    EXPECT_FALSE(mainWindow.Model().PercentMode());
    if (box) {
      box->button(QMessageBox::No)->click();
      ASSERT_TRUE(test::RunUntil([&] { return messages.OpenBox() == nullptr; }));
      EXPECT_EQ(Meter("CredOut"), out);
    }
  }
  // Y answers yes: out they go.
  if (!dialog.isVisible()) mainWindow.Find("menuButton")->Click();
  press(Qt::Key_T);
  QMessageBox* box = messages.OpenBox();
  ASSERT_NE(box, nullptr);
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent key(type, Qt::Key_Y, Qt::NoModifier);
    QApplication::sendEvent(box, &key);
  }
  EXPECT_NE(Meter("CredOut"), out);
  EXPECT_EQ(mainWindow.FlowControls().playedMeterLabel.Caption(), "0");
}

// What holds the game shows in a row below the reason, wrapped and whole.
TEST_F(MenuDialogTest, WhatHoldsTheGameShowsInARowOfItsOwnBelowTheReason) {
  mainWindow.Find("betButtons", 1)->Click();  // no credits in
  ASSERT_TRUE(dialog.isVisible());
  mainWindow.Model().Fail("the system's randomness cannot be read");
  EXPECT_EQ(dialog.size(), QSize(252, PlayerMenu::kHeightWithReason + PlayerMenu::kFaultRowHeight));
  auto* fault = Widget<QLabel>(menu.faultLabel);
  auto* reason = Widget<QLabel>(menu.reasonLabel);
  EXPECT_TRUE(fault->isVisible());
  EXPECT_TRUE(reason->isVisible());
  EXPECT_EQ(fault->text(), "The game cannot go on: the system's randomness cannot be read.");
  EXPECT_TRUE(fault->wordWrap());
  EXPECT_GT(fault->geometry().top(), reason->geometry().bottom());
  EXPECT_LE(fault->geometry().bottom(), dialog.height());
  EXPECT_LE(fault->heightForWidth(fault->width()), fault->height());  // every line shows
}

TEST_F(MenuDialogTest, WhileTheTakeOutQuestionIsOpenTheDialogTakesNoClickOrKey) {
  mainWindow.Find("menuButton")->Click();
  mainWindow.AddCredits(200);
  Click(menu.takeOutButton);
  QMessageBox* box = messages.OpenBox();
  ASSERT_NE(box, nullptr);
  Click(menu.increaseArrow);
  Click(menu.addCreditsButton);
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &up);
  EXPECT_EQ(Amount(), "1000");
  EXPECT_EQ(Meter("CredIn"), "200");
  box->button(QMessageBox::No)->click();
  ASSERT_TRUE(test::RunUntil([&] { return messages.OpenBox() == nullptr; }));
  Click(menu.increaseArrow);
  EXPECT_EQ(Amount(), "2000");
}

}  // namespace
}  // namespace tindora

namespace tindora {
namespace {

// The Line Colours row below History and Exit: its frame and options drawn
// there, the choice taken by a click on the real widget and kept.
TEST_F(MenuDialogTest, TheLineColoursRowIsDrawnBelowTheButtonsAndChoosesThePalette) {
  mainWindow.Find("menuButton")->Click();
  ASSERT_TRUE(dialog.isVisible());
  EXPECT_EQ(Widget<QGroupBox>(menu.lineColoursFrame)->title(), "Line Colours");
  EXPECT_EQ(Widget<QRadioButton>(menu.lineColourOptions[0])->text(), "Standard");
  EXPECT_EQ(Widget<QRadioButton>(menu.lineColourOptions[1])->text(), "Accessible");
  EXPECT_TRUE(Widget<QRadioButton>(menu.lineColourOptions[0])->isChecked());
  const QRect row = dialog.WidgetFor(menu.lineColoursFrame)->geometry();
  EXPECT_EQ(row, QRect(6, 192, 240, 35));
  EXPECT_GE(row.top(), menu.exitButton.Bounds().y + menu.exitButton.Bounds().h);

  // The row shows ink of its own on the menu's face; above it the buttons
  // are as they were.
  const QImage shown = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb face = shown.pixel(3, row.top() + row.height() / 2 + 8);
  int ink = 0;
  for (int y = row.top(); y <= row.bottom(); ++y)
    for (int x = row.left(); x <= row.right(); ++x) ink += shown.pixel(x, y) != face;
  EXPECT_GE(ink, 300);

  Click(menu.lineColourOptions[1]);
  EXPECT_TRUE(Widget<QRadioButton>(menu.lineColourOptions[1])->isChecked());
  EXPECT_FALSE(Widget<QRadioButton>(menu.lineColourOptions[0])->isChecked());
  EXPECT_EQ(mainWindow.Lines().Palette(), LinePalette::Accessible);
  EXPECT_EQ(store.ReadSetting("Preferences", "lines", "Palette", ""), "Accessible");
}

}  // namespace
}  // namespace tindora
