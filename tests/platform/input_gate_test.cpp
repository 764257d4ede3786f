// The input gate: a window that holds the input takes every click while it
// is shown, the one shown last on top; an open question holds it from all.
#include "platform/input_gate.h"

#include <gtest/gtest.h>

#include "platform/layout.h"
#include "platform/window.h"

namespace tindora {
namespace {

// A 100x100 window with one button at its top-left corner that counts its clicks. holds sets
// whether showing the window takes the gate.
struct Screen : Window {
  Screen(const char* name, bool holds) : Window(name, name, 100, 100) {
    holdsInput = holds;
    button.onClick = [this] { ++clicks; };
    button.Move(0, 0, 10, 10);
    Add(button);
  }
  Button button{"button"};
  int clicks = 0;
};

// Three screens share one gate. main does not hold input, while card and gamble do. All three are
// shown and the two holders hidden again, so each test starts with no holder.
class InputGateTest : public ::testing::Test {
 protected:
  InputGateTest() {
    for (Screen* s : {&main, &card, &gamble}) {
      s->SetInputGate(&gate);
      s->Show();
    }
    card.Hide();
    gamble.Hide();
  }
  // Clicks every screen's button (by control and by point); which took it.
  std::string ClickAll() {
    std::string took;
    for (Screen* s : {&main, &card, &gamble}) {
      const int before = s->clicks;
      // A click through the control and a click at a point must agree. A screen counts as taking
      // clicks only if both land, and otherwise it must gain none.
      s->button.Click();
      s->ClickAt(5, 5);
      if (s->clicks == before + 2)
        took += s->Name() + " ";
      else
        EXPECT_EQ(s->clicks, before) << s->Name();
    }
    return took;
  }

  InputGate gate;
  Screen main{"main", false}, card{"card", true}, gamble{"gamble", true};
};

// Each step acts and then checks the holder and which screens took the clicks. Showing card again
// puts it above gamble, and unloading card passes the gate back to gamble.
TEST_F(InputGateTest, TheHolderShownLastTakesTheClicksAlone) {
  struct Step {
    const char* what;
    std::function<void()> act;
    const Window* holder;
    std::string took;
  };
  Step steps[] = {
      {"nothing shown on top", [] {}, nullptr, "main card gamble "},
      {"card shown", [&] { card.Show(true); }, &card, "card "},
      {"gamble over it", [&] { gamble.Show(); }, &gamble, "gamble "},
      {"card shown again, on top", [&] { card.Show(true); }, &card, "card "},
      {"card unloaded", [&] { card.Unload(); }, &gamble, "gamble "},
      {"gamble hidden", [&] { gamble.Hide(); }, nullptr, "main card gamble "},
  };
  for (Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(gate.Holder(), s.holder);
    EXPECT_EQ(ClickAll(), s.took);
  }
}

// GatedMessages closes the gate while the box keeps its question open, so no window takes a click,
// holder or not. Answering runs the callback and opens the gate again.
TEST_F(InputGateTest, AnOpenQuestionHoldsTheInputFromEveryWindowUntilAnswered) {
  ScriptedMessages box;
  box.keepOpen = true;
  GatedMessages questions(box, gate);
  MessageAnswer answer = MessageAnswer::Ok;
  questions.ShowMessage("Sure?", MessageButtons::YesNo, "", [&](MessageAnswer a) { answer = a; });
  ASSERT_TRUE(box.QuestionOpen());
  EXPECT_TRUE(gate.QuestionOpen());
  EXPECT_EQ(ClickAll(), "");
  box.AnswerOpenQuestion(MessageAnswer::No);
  EXPECT_EQ(answer, MessageAnswer::No);
  EXPECT_FALSE(gate.QuestionOpen());
  EXPECT_EQ(ClickAll(), "main card gamble ");

  // Answered at once, as headless boxes do: the gate is never left closed.
  box.keepOpen = false;
  // With a box that answers inside ShowMessage and a null callback, the gate must already be open
  // when the call returns.
  questions.ShowMessage("Sure?", MessageButtons::YesNo, "", nullptr);
  EXPECT_FALSE(gate.QuestionOpen());
}

// A holder that goes out of scope while shown must leave no holder behind, and the other screens
// take clicks again.
TEST_F(InputGateTest, AHolderDestroyedWhileShownLeavesTheGate) {
  {
    Screen fresh{"fresh", true};
    fresh.SetInputGate(&gate);
    fresh.Show(true);
    EXPECT_EQ(gate.Holder(), &fresh);
  }
  EXPECT_EQ(gate.Holder(), nullptr);
  EXPECT_EQ(ClickAll(), "main card gamble ");
}

// Places without a container are anchored in the 1024x768 window. Centre gives (1024-800)/2 = 112
// and (768-600)/2 = 84, TopRight with x -82 gives 942, and BottomRight with y -58 gives 710.
// inArea is offset from area's corner: 112+36 = 148 and 84+108 = 192.
TEST(LayoutTableTest, PlacesFollowTheirAnchorsInTheWindowOrTheirContainer) {
  Window w("w", "w", 1024, 768);
  PictureBox area("area");
  Button inArea("inArea"), right("right"), corner("corner");
  const Place places[] = {
      {area, nullptr, {0, 0, 800, 600}, Anchor::Centre},
      {inArea, &area, {36, 108, 728, 384}},
      {right, nullptr, {-82, 0, 80, 33}, Anchor::TopRight},
      {corner, nullptr, {-82, -58, 80, 28}, Anchor::BottomRight},
  };
  AddControls(w, places);
  ASSERT_EQ(w.Controls().size(), 4u);
  EXPECT_EQ(w.Controls()[1], &inArea);  // drawing order is the table's
  EXPECT_EQ(inArea.Container(), &area);
  EXPECT_EQ(area.WindowRect(), (Rect{112, 84, 800, 600}));
  EXPECT_EQ(inArea.WindowRect(), (Rect{148, 192, 728, 384}));
  EXPECT_EQ(right.WindowRect(), (Rect{942, 0, 80, 33}));
  EXPECT_EQ(corner.WindowRect(), (Rect{942, 710, 80, 28}));

  // At 801x601, centring gives (801-800)/2 = 0, and the corner moves to 801-82 = 719 and 601-58 =
  // 543.
  w.Move(0, 0, 801, 601);  // odd halves: the integer part
  MoveToPlaces(w, places);
  EXPECT_EQ(area.WindowRect(), (Rect{0, 0, 800, 600}));
  EXPECT_EQ(corner.WindowRect(), (Rect{719, 543, 80, 28}));
}

}  // namespace
}  // namespace tindora
