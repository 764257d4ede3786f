#include "engine/game_controls.h"

namespace tindora {

GameControls::GameControls(EventLoop& loop)
    : tmrEndOfGame(loop, "tmrEndOfGame", 500),
      tmrCountUpWins(loop, "tmrCountUpWins", 100),
      tmrFreeGames(loop, "tmrFreeGames", 800) {
  for (Label* l : {&lblCreditValue, &played, &scored, &percent, &lblWonValue, &lblBetValue})
    l->SetCaption("0");
  lblCreditValue.SetVisible(false);
  Label5.SetCaption("Credits");
  Label8.SetCaption("Return");
  Label9.SetCaption("Percent");
  Label1.SetCaption("%");
  lblFreeInfo.SetVisible(false);
  cmdGoPlayFree.SetCaption("Click Here To Play Free Games");
  cmdGoPlayFree.SetVisible(false);
  cmdDoubleUp.SetVisible(false);
  imgAutoPlay.SetVisible(false);
  imgAutoPlayStop.SetVisible(false);
  Target.MakeSurface(728, 384, Rgb{128, 0, 0});
  Target.Move(36, 108, 728, 384);
}

}  // namespace tindora
