// The score card: the pay-table picture centred on a black screen, its exit
// button clipped by the picture, and its opening from the main window.
#include "ui/score_card.h"

#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

// How many pixels of a row of the window send a click to the control.
int ClickableWidth(const Window& w, const Control& c, int y) {
  int n = 0;
  for (int x = 0; x < w.Width(); ++x) n += w.HitTest(x, y) == &c;
  return n;
}

TEST(ScoreCardPlaceTest, ThePictureIsCentredOnBlackWithTheExitButtonClipped) {
  struct Case {
    Size screen;
    Rect picture;
    double left, top;  // exact halves
  };
  const Case cases[] = {
      {{800, 600}, {0, 0, 800, 600}, 0, 0},
      {{1024, 768}, {112, 84, 800, 600}, 112, 84},
      {{1920, 1080}, {560, 240, 800, 600}, 560, 240},
      {{801, 601}, {0, 0, 800, 600}, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height);
    FakeDisplay display(c.screen, false);
    ScoreCard card(display);
    card.Show(true);
    EXPECT_EQ(card.Caption(), "Scorecard");
    EXPECT_EQ(card.Width(), c.screen.width);
    EXPECT_EQ(card.Height(), c.screen.height);
    EXPECT_EQ(card.backColour, (Rgb{0, 0, 0}));
    EXPECT_FALSE(card.payTablePicture.Visible());  // until the card is active
    card.onActivate();
    EXPECT_TRUE(card.payTablePicture.Visible());
    EXPECT_EQ(card.payTablePicture.Picture(), "paytable");
    EXPECT_EQ(card.payTablePicture.WindowRect(), c.picture);
    EXPECT_DOUBLE_EQ(card.pictureLeft, c.left);
    EXPECT_DOUBLE_EQ(card.pictureTop, c.top);

    EXPECT_EQ(card.exitButton.Caption(), "Exit Scorecard");
    EXPECT_EQ(card.exitButton.Bounds(), (Rect{700, 550, 108, 39}));
    EXPECT_EQ(card.exitButton.Container(), &card.payTablePicture);
    // 108 wide, but the picture's edge cuts it at 100.
    const int y = c.picture.y + 570;
    EXPECT_EQ(ClickableWidth(card, card.exitButton, y), 100);
    EXPECT_EQ(card.HitTest(c.picture.x + 700, y), &card.exitButton);
    EXPECT_EQ(card.HitTest(c.picture.x + 799, y), &card.exitButton);
    EXPECT_NE(card.HitTest(c.picture.x + 800, y), &card.exitButton);
  }
}

TEST(ScoreCardPlaceTest, LeavingThePictureHidesItComingBackCentresItAfresh) {
  FakeDisplay display({1024, 768}, false);
  ScoreCard card(display);
  card.Show(true);
  card.onActivate();
  card.onDeactivate();
  EXPECT_FALSE(card.payTablePicture.Visible());
  EXPECT_FALSE(card.exitButton.ShownOnScreen());
  EXPECT_EQ(ClickableWidth(card, card.exitButton, 84 + 570), 0);
  card.payTablePicture.Move(0, 0);
  card.onActivate();
  EXPECT_EQ(card.payTablePicture.WindowRect(), (Rect{112, 84, 800, 600}));
  EXPECT_TRUE(card.exitButton.ShownOnScreen());
}

class ScoreCardTest : public GameFixture {
 protected:
  ScoreCardOpener& screen = g.scoreCard;
};

TEST_F(ScoreCardTest, TheScorecardButtonOpensAFreshModalCardAndExitDiscardsIt) {
  g.MainControl("scoreCardButton").Click();
  ScoreCard* card = screen.Card();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->Visible());
  EXPECT_TRUE(card->Modal());
  EXPECT_EQ(card->Presenter(), g.mainWindow.Presenter());
  EXPECT_TRUE(card->payTablePicture.Visible());
  EXPECT_EQ(card->payTablePicture.WindowRect(), (Rect{0, 0, 800, 600}));
  // At 800 by 600 the exit button stands at (700, 550) on the screen.
  EXPECT_TRUE(card->ClickAt(700, 550));
  EXPECT_FALSE(card->Loaded());
  EXPECT_FALSE(card->Visible());

  // The next opening starts from the design again: the picture shows even
  // though the last card was left with it hidden.
  g.MainControl("scoreCardButton").Click();
  card = screen.Card();
  card->onDeactivate();
  card->ExitClick();
  g.MainControl("scoreCardButton").Click();
  ASSERT_TRUE(screen.Card()->Loaded());
  EXPECT_TRUE(screen.Card()->payTablePicture.Visible());
}

}  // namespace
}  // namespace tindora
