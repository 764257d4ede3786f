// The free-game series: its display, the player's click and the next game.
#include "engine/game.h"
#include "platform/conversions.h"

namespace tindora {

void Game::ShowFreeGamesInfo() {
  Label& info = controls.freeGamesInfoLabel;
  if (state.freeGamesLeft > 1)
    info.SetCaption(PlainForm(std::int64_t{state.freeGamesLeft}) + " free games to go");
  else if (state.freeGamesLeft == 1)
    info.SetCaption("1 free game to go");
  else if (state.freeGamesLeft == 0)
    info.SetCaption("Playing last free game");
  if (state.freeGamesWon > 0)
    info.SetCaption(info.Caption() + " - " + PlainForm(state.freeGamesWon) + " won in free games");
}

void Game::ShowButtonRows(bool on) {
  for (int i = 1; i <= 5; ++i) {
    controls.betButtons[i].SetVisible(on);
    controls.lineButtons[i].SetVisible(on);
  }
}

void Game::ShowSeriesRunning() {
  ShowFreeGamesInfo();
  ShowButtonRows(false);
  controls.playFreeGamesButton.SetVisible(true);
  controls.freeGamesInfoLabel.SetVisible(true);
}

void Game::ShowSeriesOver() {
  ShowFreeGamesInfo();
  ShowButtonRows(true);
  controls.playFreeGamesButton.SetVisible(false);
  if (state.freeGamesWon > 0)
    controls.freeGamesInfoLabel.SetCaption(PlainForm(state.freeGamesWon) + " won in free games");
}

void Game::ClearSeriesDisplay() {
  ShowFreeGamesInfo();
  ShowButtonRows(true);
  controls.playFreeGamesButton.SetVisible(false);
  controls.freeGamesInfoLabel.SetVisible(false);
}

void Game::GoPlayFreeClick() {
  state.playFreeRequested = true;
  controls.playFreeGamesButton.SetVisible(false);
  PlayGame();
}

void Game::FreeGamesTick() {
  controls.freeGamesTimer.SetEnabled(false);
  PlayGame();
}

}  // namespace tindora
