// The free-game series: its display, the player's click and the next game.
#include "engine/failure.h"
#include "engine/game.h"
#include "platform/conversions.h"

namespace tindora {

void Game::ShowFreeGamesInfo() {
  Label& info = controls.lblFreeInfo;
  if (state.FreeGamesLeft > 1)
    info.SetCaption(PlainForm(std::int64_t{state.FreeGamesLeft}) + " free games to go");
  else if (state.FreeGamesLeft == 1)
    info.SetCaption("1 free game to go");
  else if (state.FreeGamesLeft == 0)
    info.SetCaption("Playing last free game");
  if (state.FreeGamesWon > 0)
    info.SetCaption(info.Caption() + " - " + PlainForm(state.FreeGamesWon) + " won in free games");
}

void Game::SetFreeGamesDisplay(const std::string& operation) {
  ShowFreeGamesInfo();
  auto showButtonRows = [this](bool on) {
    for (int i = 1; i <= 5; ++i) {
      controls.cmdBet[i].SetVisible(on);
      controls.cmdPlayLines[i].SetVisible(on);
    }
  };
  if (operation == "set") {
    showButtonRows(false);
    controls.cmdGoPlayFree.SetVisible(true);
    controls.lblFreeInfo.SetVisible(true);
  } else if (operation == "show") {
    showButtonRows(true);
    controls.cmdGoPlayFree.SetVisible(false);
    if (state.FreeGamesWon > 0)
      controls.lblFreeInfo.SetCaption(PlainForm(state.FreeGamesWon) + " won in free games");
  } else if (operation == "reset") {
    showButtonRows(true);
    controls.cmdGoPlayFree.SetVisible(false);
    controls.lblFreeInfo.SetVisible(false);
  } else {
    FailAndEnd(services_.messages, services_.program, "Unknown operation " + operation,
               "Problem Encountered");
  }
}

void Game::GoPlayFreeClick() {
  state.PlayFreeRequested = true;
  controls.cmdGoPlayFree.SetVisible(false);
  PlayGame();
}

void Game::FreeGamesTick() {
  controls.tmrFreeGames.SetEnabled(false);
  PlayGame();
}

}  // namespace tindora
