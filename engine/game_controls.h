#pragma once
// The main window's controls that the game's rules read and write: the
// labels that hold the game's numbers, the buttons the flow shows and hides,
// the reel window and the flow's timers. The main window lays them out and
// adds its own controls around them.
#include <array>

#include "platform/controls.h"
#include "platform/timer.h"

namespace tindora {

struct GameControls {
  explicit GameControls(EventLoop& loop);

  // Values held as captions (read back with the lenient parse).
  Label lblCreditValue{"lblCreditValue"};  // never visible
  Label played{"played"};                  // PlayedMeter
  Label scored{"scored"};                  // ScoredMeter
  Label percent{"percent"};                // ReturnPercent
  Label lblWonValue{"lblWonValue"};        // LastWin
  Label lblBetValue{"lblBetValue"};

  // Captions switched by the game type.
  Label Label5{"Label5"};  // "Credits" or "Played"
  Label Label8{"Label8"};  // "Return"
  Label Label9{"Label9"};  // "Percent"
  Label Label1{"Label1"};  // "%"

  Label lblFreeInfo{"lblFreeInfo"};
  Button cmdGoPlayFree{"cmdGoPlayFree"};
  Button cmdDoubleUp{"cmdDoubleUp"};
  Button AutoPlay{"AutoPlay"};
  Image imgAutoPlay{"imgAutoPlay"};
  Image imgAutoPlayStop{"imgAutoPlayStop"};

  // Bet and line buttons, 1..5 (slot 0 unused).
  std::array<Button, 6> cmdBet{Button{"cmdBet", 0}, Button{"cmdBet", 1}, Button{"cmdBet", 2},
                               Button{"cmdBet", 3}, Button{"cmdBet", 4}, Button{"cmdBet", 5}};
  std::array<Button, 6> cmdPlayLines{Button{"cmdPlayLines", 0}, Button{"cmdPlayLines", 1},
                                     Button{"cmdPlayLines", 2}, Button{"cmdPlayLines", 3},
                                     Button{"cmdPlayLines", 4}, Button{"cmdPlayLines", 5}};

  // The reel window, 728 by 384, background RGB(128, 0, 0).
  PictureBox Target{"Target"};

  Timer tmrEndOfGame;    // 500 ms
  Timer tmrCountUpWins;  // 100 ms
  Timer tmrFreeGames;    // 800 ms
};

}  // namespace tindora
