// The rules screen on the assembled game: opened by the Player Menu's Rules
// button and by its keys without playing, refused while a game is in flight,
// paged within its pages, closed by Escape; its words hold the game's own
// pays and the par sheet's return.
#include <functional>
#include <string>

#include "engine/pay_table.h"
#include "tests/ui/game_fixture.h"
#include "ui/key_map.h"
#include "ui/rules_pages.h"

namespace tindora {
namespace {

class RulesTest : public GameFixture {
 protected:
  RulesScreen& Rules() { return g.rules; }
  // Everything that would tell a game was played or anything paid.
  std::string Played() {
    return GamesPlayed() + "|" + std::to_string(TheGame().PlayedMeter()) + "|" +
           Meter("CredPlayed") + "|" + std::to_string(g.sound.played.size()) + "|" +
           PhaseName(TheGame().CurrentPhase());
  }
  std::string Rows() {
    std::string all;
    for (int row = 0; row < RulesScreen::kRows; ++row)
      all += Rules().KeyLabel(row).Caption() + "|" + Rules().TextLabel(row).Caption() + "\n";
    return all;
  }
};

struct Opening {
  const char* name;
  std::function<void(HeadlessGame&)> open;
};

class RulesOpening : public RulesTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(RulesOpening, ShowsTheFirstPageHoldsTheInputPlaysNothingAndEscapeCloses) {
  PutIn(100);
  GetParam().open(g);
  ASSERT_TRUE(Rules().Visible());
  EXPECT_EQ(GamesPlayed(), "0");
  EXPECT_TRUE(g.sound.played.empty());
  const std::string before = Played();
  EXPECT_EQ(Rules().Shown(), 0u);
  EXPECT_EQ(Rules().titleLabel.Caption(), "Rules and Help - 1 of 7");
  EXPECT_FALSE(g.menu.Visible());  // the menu gives way, as for the history
  EXPECT_EQ(g.assembly.gate.Holder(), &Rules());
  g.Run(3000);
  EXPECT_EQ(Played(), before);
  // Behind it the main window takes nothing: no game by Space or F1.
  EXPECT_EQ(g.Press(Key::Space), KeyOutcome::Taken);
  EXPECT_EQ(g.Press(Key::F1), KeyOutcome::Taken);
  Controls().betButtons[1].Click();
  g.Run(3000);
  EXPECT_EQ(Played(), before);
  EXPECT_TRUE(Rules().Visible());

  EXPECT_EQ(g.Press(Key::Escape), KeyOutcome::Taken);
  EXPECT_FALSE(Rules().Visible());
  EXPECT_EQ(g.assembly.gate.Holder(), nullptr);
  EXPECT_EQ(g.Press(Key::Digit9), KeyOutcome::Taken);  // the main window takes keys again
  EXPECT_EQ(State().linesPlayed, 9);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RulesOpening,
    ::testing::Values(Opening{"MenuButton",
                              [](HeadlessGame& g) {
                                g.MainControl("menuButton").Click();
                                ASSERT_TRUE(g.menu.Visible());
                                g.menu.rulesButton.Click();
                              }},
                      Opening{"MenuButtonAtItsPlace",
                              [](HeadlessGame& g) {
                                g.MainControl("menuButton").Click();
                                g.menu.ClickAt(6 + 186 + 23, 44 + 11 + 11);
                              }},
                      Opening{"KeyI", [](HeadlessGame& g) { g.Press(Key::I); }},
                      Opening{"KeyQuestionMark", [](HeadlessGame& g) { g.Press(Key::Question); }},
                      Opening{"MenuKeyR",
                              [](HeadlessGame& g) {
                                g.MainControl("menuButton").Click();
                                g.Press(Key::R, g.menu);
                              }},
                      Opening{"MenuKeyQuestionMark",
                              [](HeadlessGame& g) {
                                g.MainControl("menuButton").Click();
                                g.Press(Key::Question, g.menu);
                              }},
                      Opening{"PercentMenuButton",
                              [](HeadlessGame& g) {
                                g.MainControl("menuButton").Click();
                                g.menu.gameTypeOptions[1].Click();
                                ASSERT_FALSE(g.menu.incrementFrame.Enabled());
                                g.menu.rulesButton.Click();
                              }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(RulesTest, IsRefusedWhileAGameIsInFlightAndOpensOnceItRests) {
  PutIn(100);
  g.MainControl("menuButton").Click();
  PlayAt(1, 1, kTwoNines);
  ASSERT_FALSE(ReadyForPlay(TheGame()));
  g.Press(Key::I);
  EXPECT_FALSE(Rules().Visible());
  g.menu.rulesButton.Click();
  EXPECT_FALSE(Rules().Visible());
  EXPECT_TRUE(g.menu.Visible());  // the menu stays when the rules cannot show
  ASSERT_TRUE(g.RunUntilIdle());
  g.menu.exitButton.Click();
  g.Press(Key::I);
  EXPECT_TRUE(Rules().Visible());
}

TEST_F(RulesTest, PagesWithinTheirBoundsByButtonsAndKeys) {
  const std::size_t pages = RulesPages().size();
  ASSERT_EQ(pages, 7u);
  g.Press(Key::Question);
  ASSERT_TRUE(Rules().Visible());
  EXPECT_FALSE(Rules().previousButton.Enabled());
  EXPECT_TRUE(Rules().nextButton.Enabled());
  Rules().previousButton.Click();
  g.Press(Key::Left);
  EXPECT_EQ(Rules().Shown(), 0u);
  EXPECT_TRUE(Rules().linesBox.Visible());
  for (std::size_t page = 1; page < pages; ++page) {
    (page % 2 ? g.Press(Key::Right) : g.Press(Key::N));
    EXPECT_EQ(Rules().Shown(), page);
    EXPECT_EQ(Rules().titleLabel.Caption(),
              "Rules and Help - " + std::to_string(page + 1) + " of " + std::to_string(pages));
    EXPECT_EQ(Rules().headingLabel.Caption(), RulesPages()[page].heading);
    EXPECT_FALSE(Rules().linesBox.Visible());
    EXPECT_FALSE(Rules().lineMarkers[1].Visible());
  }
  EXPECT_FALSE(Rules().nextButton.Enabled());
  Rules().nextButton.Click();
  g.Press(Key::Right);
  EXPECT_EQ(Rules().Shown(), pages - 1);
  g.Press(Key::P);
  EXPECT_EQ(Rules().Shown(), pages - 2);
  EXPECT_TRUE(Rules().nextButton.Enabled());
  // I closes what I opened; the next opening starts at the first page.
  g.Press(Key::I);
  EXPECT_FALSE(Rules().Visible());
  g.Press(Key::I);
  EXPECT_EQ(Rules().Shown(), 0u);
}

// A page's rows show its words and nothing of the page before.
TEST_F(RulesTest, EachPageShowsItsRowsAndClearsTheRest) {
  g.Press(Key::I);
  for (std::size_t page = 0; page < RulesPages().size(); ++page) {
    SCOPED_TRACE(page);
    const RulesPage& p = RulesPages()[page];
    ASSERT_LE(p.rows.size() + (p.payLines ? 17u : 0u), std::size_t{RulesScreen::kRows});
    std::string expected;
    for (int row = 0; row < RulesScreen::kRows; ++row) {
      const int i = row - (p.payLines ? 17 : 0);
      const bool used = i >= 0 && i < static_cast<int>(p.rows.size());
      expected += used ? p.rows[i].key + "|" + p.rows[i].text + "\n" : "|\n";
    }
    EXPECT_EQ(Rows(), expected);
    Rules().nextButton.Click();
  }
}

// The pays quoted are the engine's, the return is the par sheet's (built
// into the game) and the double-up's limits are the gamble's.
TEST_F(RulesTest, TheWordsQuoteTheGamesOwnFigures) {
  std::string all;
  for (const RulesPage& p : RulesPages())
    for (const RulesRow& r : p.rows) all += r.key + " " + r.text + "\n";
  for (const char* quoted :
       {"1 pays 2, 2 pay 25, 3 pay 300, 4 pay 2000 and 5 pay 5000.",
        "2 pay 2, 3 pay 5, 4 pay 20 and 5 pay 50,", "Red, Black the right colour pays 2 for 1",
        "The suits the right suit pays 4 for 1", "at most 5 bets per win"})
    EXPECT_NE(all.find(quoted), std::string::npos) << quoted;
  const std::vector<LinesReturn> returns = ReturnsByLines();
  ASSERT_EQ(returns.size(), 5u);
  for (std::size_t i = 0; i < returns.size(); ++i) {
    EXPECT_EQ(returns[i].lines, 2 * int(i) + 1);  // the line counts the game offers
    const std::string row =
        (i == 0 ? "1 line " : std::to_string(returns[i].lines) + " lines ") + returns[i].figure;
    EXPECT_NE(all.find(row), std::string::npos) << row;
  }
  EXPECT_EQ(kPayTable[kSubstitute][5], 5000);
}

}  // namespace
}  // namespace tindora
