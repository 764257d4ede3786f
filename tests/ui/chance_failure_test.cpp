// The game's chance fails (the operating system's randomness cannot be
// read): from that moment nothing is staked, paid or played, auto play stops,
// and only the end is left.
#include "tests/ui/game_fixture.h"

namespace tindora {
namespace {

// Draws that fail on demand: the game is told, as the real generator tells
// it, from inside the draw.
class FailingDraws : public RandomGenerator {
 public:
  void SeedRandom() override {}
  double NextRandom() override {
    if (failAt != 0 && ++draws == failAt && onFail) onFail();
    if (failAt == 0) ++draws;
    return 0.3;
  }
  std::int64_t draws = 0;
  std::int64_t failAt = 0;  // the draw that fails; 0 never
  std::function<void()> onFail;
};

std::int64_t GameNumber(HeadlessGame& g) {
  return g.game.Money().State().gameNumber;
}

TEST(ChanceFailureTest, NoGameIsStakedOnceTheChanceFailedEvenMidDraw) {
  struct Case {
    const char* when;
    std::int64_t failingDraw;  // counted from the first game's first draw
    std::int64_t gamesStaked;  // before auto play stopped for good
  };
  // A game draws its row order, then a stop for each reel, then blur stops
  // as the reels turn.
  const Case cases[] = {
      {"the first game's row order", 1, 0},
      {"the first game's third reel", 4, 0},
      {"a blur stop of the first game", 8, 1},
  };
  for (const Case& c : cases) {
    FailingDraws draws;
    HeadlessOptions options;
    options.random = &draws;
    options.drawReels = false;
    HeadlessGame g(options);
    draws.onFail = [&] { g.game.Fail("the system's randomness cannot be read"); };
    g.Start();
    g.Run(50);
    ASSERT_TRUE(g.game.AddCredits(1000)) << c.when;
    draws.failAt = draws.draws + c.failingDraw;
    StartAutoPlay(g, {});
    g.Run(20000);
    EXPECT_EQ(GameNumber(g), c.gamesStaked) << c.when;
    EXPECT_FALSE(g.game.AutoPlayOn()) << c.when;
    EXPECT_NE(g.game.FaultText().find("The game cannot go on"), std::string::npos) << c.when;
    EXPECT_TRUE(g.mainWindow.FlowControls().recordsFaultLabel.Visible()) << c.when;
    // Nothing the player asks plays or pays; the end is still there.
    g.game.ChooseBet(1);
    g.game.StartAutoPlay({});
    EXPECT_FALSE(g.game.AddCredits(100)) << c.when;
    EXPECT_FALSE(g.game.OfferTakeOut()) << c.when;
    g.Run(5000);
    EXPECT_EQ(GameNumber(g), c.gamesStaked) << c.when;
    EXPECT_TRUE(g.game.May(Request::EndProgram)) << c.when;
  }
}

}  // namespace
}  // namespace tindora
