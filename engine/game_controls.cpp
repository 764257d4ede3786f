/*
 * Sets the game controls' opening state: each timer gets the event loop, its name and its period,
 * the five money and bet labels read "0", the captions take their default text, the free-games,
 * double-up, records-fault and auto-play controls start hidden, and the reel window gets its 728
 * by 384 surface placed at (36, 108).
 */
#include "engine/game_controls.h"

namespace tindora {

GameControls::GameControls(EventLoop& loop)
    : endOfGameTimer(loop, "endOfGameTimer", 500),
      countUpWinsTimer(loop, "countUpWinsTimer", 100),
      freeGamesTimer(loop, "freeGamesTimer", 800),
      recordsRetryTimer(loop, "recordsRetryTimer", 3000) {
  for (Label* l : {&playedMeterLabel, &scoredMeterLabel, &returnPercentLabel,
                   &wonValueLabel, &betValueLabel})
    l->SetCaption("0");
  playedCaptionLabel.SetCaption("Credits");
  returnCaptionLabel.SetCaption("Return");
  percentCaptionLabel.SetCaption("Percent");
  percentSignLabel.SetCaption("%");
  freeGamesInfoLabel.SetVisible(false);
  playFreeGamesButton.SetCaption("Click Here To Play Free Games");
  playFreeGamesButton.SetVisible(false);
  doubleUpButton.SetVisible(false);
  recordsFaultLabel.SetVisible(false);
  autoPlayImage.SetVisible(false);
  autoPlayStopImage.SetVisible(false);
  autoPlayLeftLabel.SetVisible(false);
  autoPlayNoticeLabel.SetVisible(false);
  reelWindow.MakeSurface(728, 384, Rgb{128, 0, 0});
  reelWindow.Move(36, 108, 728, 384);
}

}  // namespace tindora
