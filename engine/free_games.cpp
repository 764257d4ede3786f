// The free-game series: its display, the player's click and the next game.
#include "engine/game.h"
#include "platform/conversions.h"

namespace tindora {

void Game::ShowFreeGamesInfo() {
  Label& info = controls_.freeGamesInfoLabel;
  // With no series (-1), none of these branches sets the caption.
  if (state_.freeGamesLeft > 1)
    info.SetCaption(PlainForm(std::int64_t{state_.freeGamesLeft}) + " free games to go");
  else if (state_.freeGamesLeft == 1)
    info.SetCaption("1 free game to go");
  else if (state_.freeGamesLeft == 0)
    info.SetCaption("Playing last free game");
  if (state_.freeGamesWon > 0)
    info.SetCaption(info.Caption() + " - " + PlainForm(state_.freeGamesWon) + " won in free games");
}

void Game::ShowButtonRows(bool on) {
  // The buttons are indexed 1 to 5. RowsShown tests index 1 to decide whether the bet and lines
  // may change.
  for (int i = 1; i <= 5; ++i) {
    controls_.betButtons[i].SetVisible(on);
    controls_.lineButtons[i].SetVisible(on);
  }
}

void Game::ShowSeriesRunning() {
  ShowFreeGamesInfo();
  ShowButtonRows(false);
  controls_.playFreeGamesButton.SetVisible(true);
  controls_.freeGamesInfoLabel.SetVisible(true);
}

void Game::ShowSeriesOver() {
  ShowFreeGamesInfo();
  ShowButtonRows(true);
  controls_.playFreeGamesButton.SetVisible(false);
  // The series total replaces the whole caption, dropping the games-to-go text. The label stays
  // visible, unlike in ClearSeriesDisplay.
  if (state_.freeGamesWon > 0)
    controls_.freeGamesInfoLabel.SetCaption(PlainForm(state_.freeGamesWon) + " won in free games");
}

void Game::ClearSeriesDisplay() {
  ShowFreeGamesInfo();
  ShowButtonRows(true);
  controls_.playFreeGamesButton.SetVisible(false);
  controls_.freeGamesInfoLabel.SetVisible(false);
}

void Game::FreeGamesTick() {
  // Disabled before the game plays, so each tick gives one game; PollTick enables the timer again
  // for the next free game.
  controls_.freeGamesTimer.SetEnabled(false);
  PlayGame();
}

}  // namespace tindora
