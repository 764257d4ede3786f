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

  // Views of the account's money, written in one place (Game::ShowAccount).
  Label playedMeterLabel{"playedMeterLabel"};      // PlayedMeter
  Label scoredMeterLabel{"scoredMeterLabel"};      // ScoredMeter
  Label returnPercentLabel{"returnPercentLabel"};  // ReturnPercent
  Label wonValueLabel{"wonValueLabel"};            // LastWin
  Label betValueLabel{"betValueLabel"};

  // Captions switched by the game type.
  Label playedCaptionLabel{"playedCaptionLabel"};    // "Credits" or "Played"
  Label returnCaptionLabel{"returnCaptionLabel"};    // "Return"
  Label percentCaptionLabel{"percentCaptionLabel"};  // "Percent"
  Label percentSignLabel{"percentSignLabel"};        // "%"

  // The session line: the time played and the net result.
  Label sessionTimeLabel{"sessionTimeLabel"};
  Label sessionNetLabel{"sessionNetLabel"};

  Label freeGamesInfoLabel{"freeGamesInfoLabel"};
  Button playFreeGamesButton{"playFreeGamesButton"};
  Button doubleUpButton{"doubleUpButton"};
  Button autoPlayButton{"autoPlayButton"};
  Image autoPlayImage{"autoPlayImage"};
  Image autoPlayStopImage{"autoPlayStopImage"};
  // Under the Auto-Play button while a run of a chosen number of games
  // plays: how many are left.
  Label autoPlayLeftLabel{"autoPlayLeftLabel"};
  // Over the reels once a limit stopped auto play: which one, until the
  // next game or the next start of auto play.
  Label autoPlayNoticeLabel{"autoPlayNoticeLabel"};

  // Bet and line buttons, 1..5 (slot 0 unused).
  std::array<Button, 6> betButtons{Button{"betButtons", 0}, Button{"betButtons", 1},
                                   Button{"betButtons", 2}, Button{"betButtons", 3},
                                   Button{"betButtons", 4}, Button{"betButtons", 5}};
  std::array<Button, 6> lineButtons{Button{"lineButtons", 0}, Button{"lineButtons", 1},
                                    Button{"lineButtons", 2}, Button{"lineButtons", 3},
                                    Button{"lineButtons", 4}, Button{"lineButtons", 5}};

  // Over the reels while the records cannot be saved: why, and that play
  // waits; the timer tries the store again.
  Label recordsFaultLabel{"recordsFaultLabel"};

  // The reel window, 728 by 384, background RGB(128, 0, 0).
  PictureBox reelWindow{"reelWindow"};

  Timer endOfGameTimer;     // 500 ms
  Timer countUpWinsTimer;   // 100 ms
  Timer freeGamesTimer;     // 800 ms
  Timer recordsRetryTimer;  // 3000 ms
};

}  // namespace tindora
