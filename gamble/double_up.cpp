/*
 * The double-up window: the player stakes the amount shown on the suit or the colour of one drawn
 * card, or takes the win. A choice disables the buttons and shows the card face up. cardWait
 * settles the bet once the stopwatch passes half a second, and cardTimer turns the card back after
 * four more ticks. The gamble amount is kept only as amountBet's caption: Amount() parses it back,
 * a win multiplies it and a loss sets it to 0. A loss or the fifth settled bet hands the amount to
 * the host through TakeWin.
 */
#include "gamble/double_up.h"

#include "gamble/cards.h"
#include "platform/conversions.h"
#include "platform/picture_catalogue.h"

namespace tindora {

namespace {

constexpr Rgb kBlackBackground{0, 0, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kWinRed{192, 0, 0};
constexpr int kIconLeft[10] = {359, 399, 439, 479, 519, 559, 599, 639, 680, 718};

}  // namespace

doubleUp::doubleUp(EventLoop& loop, Clock& clock, RandomGenerator& random, SoundPlayer& sound,
                   GambleHost& host)
    : Window("doubleUp", "Double Up", 815, 607),
      suitColourFlash(loop, "suitColourFlash", 1000),
      timerWin(loop, "timerWin", 300),
      cardTimer(loop, "cardTimer", 500),
      cardWait(loop, "cardWait", 500),
      clock_(clock),
      random_(random),
      sound_(sound),
      host_(host) {
  // A little wider and taller than the screen, so no edge of the main window
  // shows around it.
  Move(-11, -5, 815, 607);
  backColour = kBlackBackground;

  auto place = [this](Control& control, int left, int top, int width, int height) {
    control.Move(left, top, width, height);
    Add(control);
  };
  // Bold captions: yellow for what the player acts on and the amounts, large
  // for the amounts; white for the headings.
  struct Caption {
    Label& label;
    const char* text;
    double points;
    Rgb colour;
    Align alignment;
    Rect place;
  };
  // Every caption is bold at its point size and is added to the window through place.
  auto caption = [&place](const Caption& c) {
    c.label.font = {c.points, true};
    c.label.foreColour = c.colour;
    c.label.alignment = c.alignment;
    c.label.SetCaption(c.text);
    place(c.label, c.place.x, c.place.y, c.place.w, c.place.h);
  };
  caption({Label3,
           "Choose a SUIT, RED/BLACK or TAKE WIN",
           11.25,
           kYellow,
           Align::Centre,
           {205, 26, 417, 25}});
  Image4.SetPicture("cards-strip");
  place(Image4, 30, 113, 758, 24);
  caption({Label2, "Previous Cards", 12, kWhite, Align::Left, {164, 113, 153, 25}});
  // The ten previous-card slots start hidden. AddPreviousCard reveals them from the left.
  for (int i = 0; i < 10; ++i) {
    Icons[i].stretch = true;
    Icons[i].SetVisible(false);
    place(Icons[i], kIconLeft[i], 113, 29, 29);
  }
  caption({gamble, "Gamble Amount", 12, kWhite, Align::Centre, {90, 263, 153, 25}});
  caption({amountBet, "0", 18, kYellow, Align::Centre, {98, 320, 129, 33}});
  caption({Label1, "Gamble to Win", 12, kWhite, Align::Centre, {601, 264, 145, 25}});
  // lblSuit and lblRedBlack overlap. SuitColourFlashTick shows one of them at a time over
  // lblFlash.
  caption({lblSuit, "Suit", 12, kYellow, Align::Centre, {605, 289, 129, 25}});
  caption({lblRedBlack, "Red/Black", 12, kYellow, Align::Centre, {598, 288, 145, 25}});
  caption({lblFlash, "10", 18, kYellow, Align::Centre, {604, 320, 129, 33}});

  backCard.SetPicture("card-back");
  backCard.stretch = true;
  place(backCard, 344, 195, 141, 200);
  // The four faces share backCard's rectangle and start hidden. ShowCardFace and ShowCardBack swap
  // which one is visible.
  for (int card = kSpades; card <= kDiamonds; ++card) {
    Image& face = CardFace(card);
    face.SetPicture(CardPicture(card));
    face.stretch = true;
    face.SetVisible(false);
    place(face, 344, 195, 141, 200);
  }
  caption({lblWin, "YOU WIN!!!", 18, kYellow, Align::Centre, {320, 275, 185, 41}});
  lblWin.transparent = false;
  lblWin.backColour = kWinRed;
  lblWin.SetVisible(false);

  red.SetPicture("gamble-red");
  place(red, 92, 456, 142, 35);
  black.SetPicture("gamble-black");
  place(black, 600, 456, 142, 33);
  heart.SetPicture("gamble-heart");
  place(heart, 92, 520, 63, 33);
  diamond.SetPicture("gamble-diamond");
  place(diamond, 174, 520, 63, 33);
  spade.SetPicture("gamble-spade");
  place(spade, 600, 520, 63, 33);
  club.SetPicture("gamble-club");
  place(club, 677, 520, 63, 33);
  back.SetPicture("gamble-take");
  place(back, 324, 515, 185, 41);

  // These are the small suit pictures for the previous-cards row, keyed by SuitKey.
  for (int card = kSpades; card <= kDiamonds; ++card)
    imgsSuits.pictures[SuitKey(card)] = SuitPicture(card);

  spade.OnClick = [this] { GambleSuit(kSpades); };
  club.OnClick = [this] { GambleSuit(kClubs); };
  heart.OnClick = [this] { GambleSuit(kHearts); };
  diamond.OnClick = [this] { GambleSuit(kDiamonds); };
  red.OnClick = [this] { GambleColour(kRed); };
  black.OnClick = [this] { GambleColour(kBlack); };
  back.OnClick = [this] { TakeWin(); };

  suitColourFlash.OnTick = [this] { SuitColourFlashTick(); };
  timerWin.OnTick = [this] { TimerWinTick(); };
  cardTimer.OnTick = [this] { CardTimerTick(); };
  cardWait.OnTick = [this] { CardWaitTick(); };

  // Each load restarts the five-bet count, and the flash starts on the suit side.
  OnLoad = [this] {
    fiveTimes = 0;
    flashFlag = false;
    suitColourFlash.SetEnabled(true);
  };
  // Unloading stops all four timers, including one still partway through a bet.
  OnUnload = [this] {
    for (Timer* t : {&suitColourFlash, &timerWin, &cardTimer, &cardWait}) t->SetEnabled(false);
  };
}

// Any value other than spades, clubs or hearts gives the diamond face.
Image& doubleUp::CardFace(int card) {
  switch (card) {
    case kSpades:
      return spadeCard;
    case kClubs:
      return clubCard;
    case kHearts:
      return heartCard;
    default:
      return diamondCard;
  }
}

// The caption is the only place the gamble amount is kept, so every read goes through this parse.
std::int64_t doubleUp::Amount() const {
  return WholeNumber(LenientParse(amountBet.Caption()));
}

// Takes the host's stake off its scored meter and puts it up as the amount, both on the host's
// last-win caption and in this window.
void doubleUp::cmdDoubleUpClick() {
  const std::int32_t stake = host_.DoubUpStake();
  host_.SetScoredMeter(host_.ScoredMeter() - stake);
  host_.SetLastWinCaption(PlainForm(stake));
  amountBet.SetCaption(PlainForm(stake));
  Show(false);
  host_.EndDoubleUpOffer();
}

void doubleUp::GambleSuit(int suit) {
  Gamble(Bet::Suit, suit);
}

void doubleUp::GambleColour(int colour) {
  Gamble(Bet::Colour, colour);
}

// The choices go off first, so no second bet can start while this card is out. returnFlag is
// cleared for this bet.
void doubleUp::Gamble(Bet bet, int choice) {
  DisableChoices();
  returnFlag = false;
  card_ = DrawCard(random_);
  ShowCardFace(card_);
  bet_ = bet;
  choice_ = choice;
  // A new stopwatch for each bet marks the moment the card appeared.
  stopwatch_.emplace(clock_);
  stopwatch_->SetTimeMark();
  cardWait.SetInterval(500);
  cardWait.SetEnabled(true);
}

void doubleUp::CardWaitTick() {
  // The stopwatch decides, as it counts "more than" half a second; an early
  // wake-up looks again a millisecond later.
  if (!stopwatch_->TimeUp(500)) {
    cardWait.SetInterval(1);
    return;
  }
  // The timer is stopped before settling, so each bet is settled only once.
  cardWait.SetEnabled(false);
  stopwatch_.reset();
  SettleBet();
}

// coun restarts the display count for this card, and fiveTimes counts this bet.
void doubleUp::SettleBet() {
  AddPreviousCard(card_);
  coun = 0;
  ++fiveTimes;
  // A suit bet needs the exact card, while a colour bet compares the colour that CardColour gives
  // for the card.
  const bool won = bet_ == Bet::Suit ? choice_ == card_ : choice_ == CardColour(card_);
  if (won) {
    timerWin.SetEnabled(true);
    amountBet.SetCaption(PlainForm(Amount() * (bet_ == Bet::Suit ? kSuitPays : kColourPays)));
    sound_.PlaySoundFile(kGambleWinSound, true);
  } else {
    // returnFlag makes CardTimerTick end the gamble with the zero amount once the card has been
    // shown.
    returnFlag = true;
    amountBet.SetCaption("0");
    sound_.PlaySoundFile(kGambleLoseSound, true);
  }
  cardTimer.SetEnabled(true);
}

// The first three ticks only count, so the face stays up until the fourth cardTimer tick.
void doubleUp::CardTimerTick() {
  ++coun;
  if (coun <= 3) return;
  cardTimer.SetEnabled(false);
  ShowCardBack();
  EnableChoices();
  // Either a loss or a fifth settled bet ends the gamble. fiveTimes restarts for the next one.
  if (fiveTimes >= 5 || returnFlag) {
    fiveTimes = 0;
    TakeWin();
  }
}

// The host counts up whatever amount is shown, including 0 after a loss.
void doubleUp::TakeWin() {
  Hide();
  host_.ShowMainWindow();
  host_.CountUpWins(Amount());
  // In percent mode the host's last-win caption is left as it is.
  if (!host_.PercentMode()) host_.SetLastWinCaption(amountBet.Caption());
  host_.RefreshMainWindow();
}

void doubleUp::ShowCardFace(int card) {
  backCard.SetVisible(false);
  CardFace(card).SetVisible(true);
}

void doubleUp::ShowCardBack() {
  for (int card = kSpades; card <= kDiamonds; ++card) CardFace(card).SetVisible(false);
  backCard.SetVisible(true);
}

void doubleUp::DisableChoices() {
  back.SetVisible(false);
  for (Button* b : {&black, &red, &club, &diamond, &spade, &heart}) b->SetEnabled(false);
}

void doubleUp::EnableChoices() {
  back.SetVisible(true);
  for (Button* b : {&black, &red, &club, &diamond, &spade, &heart}) b->SetEnabled(true);
}

void doubleUp::AddPreviousCard(int card) {
  const std::string picture = imgsSuits.pictures.at(SuitKey(card));
  // If the last slot is still hidden, the first hidden slot takes the card.
  if (!Icons[9].Visible()) {
    // The row still fills from the left.
    for (Image& slot : Icons) {
      if (slot.Visible()) continue;
      slot.SetVisible(true);
      slot.SetPicture(picture);
      return;
    }
  }
  // The row is full: everything moves one to the right, the oldest shown
  // drops off and the new card goes in at the left.
  for (int n = 9; n >= 1; --n) Icons[n].SetPicture(Icons[n - 1].Picture());
  Icons[0].SetPicture(picture);
}

// Each tick alternates the caption between the suit payout and the colour payout of the current
// amount.
void doubleUp::SuitColourFlashTick() {
  if (!flashFlag) {
    lblRedBlack.SetVisible(false);
    lblSuit.SetVisible(true);
    lblFlash.SetCaption(PlainForm(Amount() * kSuitPays));
    flashFlag = true;
  } else {
    lblSuit.SetVisible(false);
    lblRedBlack.SetVisible(true);
    lblFlash.SetCaption(PlainForm(Amount() * kColourPays));
    flashFlag = false;
  }
}

// flashCount runs from 0 to 5, so the banner toggles six times and ends hidden, as it started.
void doubleUp::TimerWinTick() {
  lblWin.SetVisible(!lblWin.Visible());
  lblWin.Refresh();
  if (flashCount >= 5) {
    timerWin.SetEnabled(false);
    flashCount = 0;
  } else {
    ++flashCount;
  }
}

}  // namespace tindora
