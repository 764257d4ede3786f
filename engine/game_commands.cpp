// The player's commands, each through the one door: the phase asked, the
// account's action written first, the phase moved, the watchers told once.
#include <cstdio>

#include "engine/game.h"
#include "engine/play_preferences.h"
#include "platform/picture_catalogue.h"

namespace tindora {

namespace {

// A series shows the free-games button in place of the bet and line rows:
// no bet or line may change under it.
bool RowsShown(const GameControls& controls) {
  return controls.betButtons[1].Visible();
}

Request RequestOf(Opening opening) {
  switch (opening) {
    case Opening::PlayerMenu:
      return Request::OpenMenu;
    case Opening::ScoreCard:
      return Request::OpenScoreCard;
    case Opening::History:
    case Opening::Rules:
      return Request::OpenScreen;
    case Opening::AutoPlayChoice:
      return Request::AutoPlay;
    case Opening::Gamble:
      return Request::OpenGamble;
  }
  return Request::OpenScreen;
}

}  // namespace

void Game::ChooseBet(int betPerLine) {
  const Telling telling(*this);
  if (!May(Request::ChooseBet) || !RowsShown(controls_)) return;
  state_.betPerLine = static_cast<std::int16_t>(betPerLine);
  Tell(News::LinesAndBet);
  PlayGame();
}

void Game::ChooseLines(int lines) {
  const Telling telling(*this);
  if (!May(Request::ChooseLines) || !RowsShown(controls_)) return;
  state_.linesPlayed = static_cast<std::int16_t>(lines);
  Tell(News::LinesAndBet);
}

void Game::PlaySelectedBet() {
  if (controls_.playFreeGamesButton.Visible()) {
    PlayFreeGames();
  } else {
    ChooseBet(state_.betPerLine);
  }
}

void Game::PlayFreeGames() {
  const Telling telling(*this);
  if (!controls_.playFreeGamesButton.Visible()) return;
  state_.playFreeRequested = true;
  controls_.playFreeGamesButton.SetVisible(false);
  PlayGame();
}

bool Game::AddCredits(std::int64_t amount) {
  const Telling telling(*this);
  if (!May(Request::AddCredits)) return false;
  const bool applied = account_.PutIn(amount);
  Tell(News::Money);
  return applied;
}

std::optional<std::int64_t> Game::OfferTakeOut() {
  const Telling telling(*this);
  // While the gamble holds the last win, taking it out would book it twice;
  // while the records cannot be saved nothing is paid out.
  if (!May(Request::TakeOut)) return std::nullopt;
  if (!account_.Retry()) {
    Tell(News::Money | News::Fault);
    return std::nullopt;
  }
  std::int64_t total = 0;
  if (__builtin_add_overflow(LastWin(), PlayedMeter(), &total)) total = INT64_MAX;
  return total;
}

bool Game::TakeOut() {
  const Telling telling(*this);
  // The game went on while the question was open: the account pays out what
  // it holds now, and nothing once the game counts percent or gambles the win.
  if (PercentMode() || !May(Request::TakeOut)) return false;
  const bool applied = account_.TakeOut();
  Tell(News::Money);
  return applied;
}

bool Game::SwitchGameType(bool percent) {
  const Telling telling(*this);
  // Mid-game (a win still counting up included) the counters belong to the
  // game in flight, and while the records cannot be saved nothing is paid
  // out. The switch zeroes the counters; credits still in the balance or an
  // uncollected win leave as a take-out, so the meters stay whole.
  if (!May(Request::SwitchGameType) || !account_.SwitchType(percent)) {
    Tell(News::Money);
    return false;
  }
  Tell(News::GameType | News::Money);
  return true;
}

bool Game::Open(Opening opening) {
  const Telling telling(*this);
  if (!May(RequestOf(opening))) return false;
  if (opening == Opening::Gamble) {
    // The offered win goes onto the gamble: off the credits scored, the
    // last win until it comes back.
    if (!account_.StartGamble()) {
      Tell(News::Money);
      return false;
    }
    On(PhaseEvent::GambleOpened);
    Tell(News::Money | News::Gamble);
  }
  return host_.Open(opening);
}

bool Game::ResumeGamble() {
  const Telling telling(*this);
  if (!account_.State().gambleOpen) return false;
  On(PhaseEvent::GambleOpened);
  Tell(News::Money | News::Gamble);
  return true;
}

std::optional<int> Game::BetOnCard(const CardBet& bet) {
  const Telling telling(*this);
  if (!May(Request::BetOnCard) || account_.State().card) return std::nullopt;
  const int card = DrawCard(services_.random);
  // The chance failed while the card was drawn: no bet is made on it.
  if (!failure_.empty()) return std::nullopt;
  // The card is in the records before it shows: whatever ends the program
  // now, the next start settles the bet with this card.
  if (!account_.DrawCard({card, bet})) {
    Tell(News::Money);
    return std::nullopt;
  }
  Tell(News::Gamble);
  return card;
}

bool Game::SettleCard() {
  const Telling telling(*this);
  const std::optional<DrawnCard> drawn = account_.State().card;
  if (phase_ != Phase::Gambling || !drawn) return false;
  // Booked first: the card's outcome shows once the records hold it.
  if (!account_.SettleCard()) {
    Tell(News::Money);
    return false;
  }
  // The history names the bet by the account's count of bets (with this one
  // settled): told again after a restart, it is not recorded twice.
  const Session& s = account_.State();
  const CardBet& bet = drawn->bet;
  const std::string choice =
      bet.on == CardBet::On::Suit ? SuitKey(bet.choice) : (bet.choice == kRed ? "red" : "black");
  history_.AddGamble({choice, SuitKey(drawn->card), s.gambleAmount > 0,
                      PlayedMeter() + s.gambleAmount, s.gambles});
  Tell(News::Money | News::Gamble);
  return true;
}

bool Game::EndGamble(bool restartCount) {
  const Telling telling(*this);
  if (!May(Request::TakeWin)) return false;
  const std::int64_t amount = account_.State().gambleAmount;
  // Back on the main window: counted into the credits scored and, in the
  // Credits game type, the last win.
  if (!account_.EndGamble(restartCount)) {
    Tell(News::Money);
    return false;
  }
  On(PhaseEvent::GambleClosed);
  CountUpWins(amount);
  Tell(News::Money | News::Gamble);
  return true;
}

void Game::ContinueAfterRealityCheck() {
  const Telling telling(*this);
  if (!realityCheckOpen_) return;
  realityCheckOpen_ = false;
  realityCheck_.Answered(playClock_.Ms());
  Tell(News::Session);
}

bool Game::QuitAtRealityCheck() {
  ContinueAfterRealityCheck();
  if (Quit()) return true;
  // The payout waits while the records cannot be saved: so does the question.
  OpenRealityCheck();
  return false;
}

bool Game::Quit() {
  if (!May(Request::Quit)) return false;
  // Quit pays out the balance and the last win; while the records cannot be
  // saved it waits, as every payout does.
  const bool paid = account_.EndSession();
  Tell(paid ? News::Money : News::Money | News::Fault);
  if (!paid) return false;
  host_.ProgramEnds(0);
  return true;
}

bool Game::EndProgram() {
  const Telling telling(*this);
  if (May(Request::EndProgram)) return true;
  // The reels turn or the game waits for its settlement: it is the last one.
  state_.endRequested = true;
  StopAutoPlay();
  return false;
}

void Game::EndInOrder() {
  // Every action was written before it was applied: the records hold what
  // the screen shows, even when the store refuses writes now.
  if (!account_.Retry() && account_.Damaged().empty())
    std::fprintf(stderr,
                 "tindora: ending in the fault hold; the records hold the last action "
                 "written (%s)\n",
                 account_.SaveError().c_str());
  host_.ProgramEnds(0);
}

void Game::SetRealityCheck(int minutes) {
  const Telling telling(*this);
  WriteRealityCheckMinutes(services_.settings, minutes);
  realityCheck_.SetInterval(minutes, playClock_.Ms());
}

void Game::SetShowReturns(bool on) {
  const Telling telling(*this);
  WriteShowReturns(services_.settings, on);
  showReturns_ = on;
  Tell(News::Money);
}

}  // namespace tindora
