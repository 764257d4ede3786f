#pragma once
// The gamble screen: the win of a game bet on the colour or the suit of the
// next card, up to five times, then handed back to the main window. Loaded at
// the first double-up and only hidden afterwards, so the previous cards and
// the counters carry over.
#include <array>
#include <cstdint>
#include <optional>

#include "display/high_res_timer.h"
#include "gamble/gamble_host.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace tindora {

class doubleUp : public Window {
 public:
  doubleUp(EventLoop& loop, Clock& clock, RandomGenerator& random, SoundPlayer& sound,
           GambleHost& host);

  // The click on the main window's double-up button: takes the win off the
  // main window and shows this screen.
  void cmdDoubleUpClick();

  void GambleSuit(int suit);
  void GambleColour(int colour);
  void TakeWin();
  void ShowCardFace(int card);
  void ShowCardBack();
  void DisableChoices();
  void EnableChoices();
  void AddPreviousCard(int card);

  void SuitColourFlashTick();
  void TimerWinTick();
  void CardTimerTick();

  // The amount at stake, as the caption of amountBet holds it.
  std::int64_t Amount() const;

  Label Label3{"Label3"};
  Image Image4{"Image4"};
  Label Label2{"Label2"};
  std::array<Image, 10> Icons{Image{"Icons", 0}, Image{"Icons", 1}, Image{"Icons", 2},
                              Image{"Icons", 3}, Image{"Icons", 4}, Image{"Icons", 5},
                              Image{"Icons", 6}, Image{"Icons", 7}, Image{"Icons", 8},
                              Image{"Icons", 9}};
  Label gamble{"gamble"};
  Label amountBet{"amountBet"};
  Label Label1{"Label1"};
  Label lblSuit{"lblSuit"};
  Label lblRedBlack{"lblRedBlack"};
  Label lblFlash{"lblFlash"};
  Image backCard{"backCard"};
  Image spadeCard{"spadeCard"};
  Image clubCard{"clubCard"};
  Image heartCard{"heartCard"};
  Image diamondCard{"diamondCard"};
  Label lblWin{"lblWin"};
  Button red{"red"};
  Button black{"black"};
  Button heart{"heart"};
  Button diamond{"diamond"};
  Button spade{"spade"};
  Button club{"club"};
  Button back{"back"};
  ImageList imgsSuits;

  Timer suitColourFlash;  // 1000 ms, from the load on
  Timer timerWin;         // 300 ms
  Timer cardTimer;        // 500 ms
  // The half second the card shows before the bet is settled; the other
  // timers keep ticking meanwhile.
  Timer cardWait;

  std::int32_t coun = 0;
  std::int32_t fiveTimes = 0;
  bool flashFlag = false;
  bool returnFlag = false;
  std::int32_t flashCount = 0;

 private:
  enum class Bet { Suit, Colour };
  void Gamble(Bet bet, int choice);
  void CardWaitTick();
  void SettleBet();
  Image& CardFace(int card);

  Clock& clock_;
  RandomGenerator& random_;
  SoundPlayer& sound_;
  GambleHost& host_;

  // The bet waiting for its card to settle, and the stopwatch that times it.
  Bet bet_ = Bet::Suit;
  int choice_ = 0;
  int card_ = 0;
  std::optional<clsHighResTimer> stopwatch_;
};

}  // namespace tindora
