#pragma once
// The gamble screen: the win of a game bet on the colour or the suit of the
// next card, up to five times, then handed back to the main window. Loaded at
// the first double-up and only hidden afterwards, so the previous cards and
// the counters carry over.
#include <array>
#include <cstdint>
#include <optional>

#include "display/stopwatch.h"
#include "engine/command.h"
#include "engine/game.h"
#include "gamble/gamble_host.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace tindora {

class DoubleUpScreen : public Window {
 public:
  // Its commands go to `game`; `host` is the main window it lies over.
  DoubleUpScreen(EventLoop& loop, Clock& clock, SoundPlayer& sound, Game& game, GambleHost& host);

  // The game took the offered win onto the gamble: this screen shows it.
  void Open();
  // At start-up, a gamble the last run left open: shown again with its
  // amount; a card that was drawn settles its bet, and a gamble already lost
  // or at its fifth bet ends.
  void Resume();

  void GambleSuit(int suit);
  void GambleColour(int colour);
  void TakeWin();
  // The bets and Take Win, as their buttons (refused while a card shows);
  // false for a command that is not the gamble's.
  bool Perform(Command command);
  void ShowCardFace(int card);
  void ShowCardBack();
  void DisableChoices();
  void EnableChoices();
  void AddPreviousCard(int card);

  void SuitColourFlashTick();
  void YouWinFlashTick();
  void CardShownTick();

  // The amount at stake as the screen shows it.
  std::int64_t Amount() const { return amount_; }

  Label instructionLabel{"instructionLabel"};
  Image cardsStripImage{"cardsStripImage"};
  Label previousCardsLabel{"previousCardsLabel"};
  std::array<Image, 10> previousCards{Image{"previousCards", 0}, Image{"previousCards", 1},
                                      Image{"previousCards", 2}, Image{"previousCards", 3},
                                      Image{"previousCards", 4}, Image{"previousCards", 5},
                                      Image{"previousCards", 6}, Image{"previousCards", 7},
                                      Image{"previousCards", 8}, Image{"previousCards", 9}};
  Label gambleHeadingLabel{"gambleHeadingLabel"};
  Label amountLabel{"amountLabel"};
  Label toWinHeadingLabel{"toWinHeadingLabel"};
  Label suitLabel{"suitLabel"};
  Label redBlackLabel{"redBlackLabel"};
  Label toWinLabel{"toWinLabel"};
  Image cardBackImage{"cardBackImage"};
  Image spadeCardImage{"spadeCardImage"};
  Image clubCardImage{"clubCardImage"};
  Image heartCardImage{"heartCardImage"};
  Image diamondCardImage{"diamondCardImage"};
  Label youWinLabel{"youWinLabel"};
  Button redButton{"redButton"};
  Button blackButton{"blackButton"};
  Button heartButton{"heartButton"};
  Button diamondButton{"diamondButton"};
  Button spadeButton{"spadeButton"};
  Button clubButton{"clubButton"};
  Button takeWinButton{"takeWinButton"};
  ImageList suitPictures;

  Timer suitColourFlashTimer;  // 1000 ms, from the load on
  Timer youWinFlashTimer;      // 300 ms
  Timer cardShownTimer;        // 500 ms
  // The half second the card shows before the bet is settled; the other
  // timers keep ticking meanwhile.
  Timer cardWaitTimer;

  std::int32_t cardShownTicks = 0;
  // Gambles made since the count was last restarted; the
  // account keeps it.
  int GambleCount() const { return game_.Money().State().gambles; }
  bool suitShown = false;
  bool betLost = false;
  std::int32_t youWinFlashes = 0;

 private:
  void Gamble(CardBet bet);
  void CardWaitTick();
  // Each false when the records refused the booking (nothing changed).
  bool SettleBet();
  // The amount back to the main window; a loss or the fifth bet restarts
  // the count of gambles.
  bool HandBack(bool restartCount);
  void RetryLater(Timer& timer);
  static constexpr int kRetryMs = 3000;
  Image& CardFace(int card);
  // The amount shown and its caption, written together.
  void ShowAmount(std::int64_t amount);

  Clock& clock_;
  SoundPlayer& sound_;
  Game& game_;
  GambleHost& host_;

  // The card waiting to settle its bet, and the stopwatch that times it.
  int card_ = 0;
  std::optional<Stopwatch> stopwatch_;
  std::int64_t amount_ = 0;
};

}  // namespace tindora
