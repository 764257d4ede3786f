#include "gamble/double_up_screen.h"

#include <vector>

#include "platform/conversions.h"
#include "platform/layout.h"
#include "platform/picture_catalogue.h"

namespace tindora {

namespace {

constexpr Rgb kBlackBackground{0, 0, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kWinRed{192, 0, 0};
constexpr int kIconLeft[10] = {359, 399, 439, 479, 519, 559, 599, 639, 680, 718};

}  // namespace

DoubleUpScreen::DoubleUpScreen(EventLoop& loop, Clock& clock, SoundPlayer& sound, Game& game,
                               GambleHost& host)
    : Window("DoubleUpScreen", "Double Up", 815, 607),
      suitColourFlashTimer(loop, "suitColourFlashTimer", 1000),
      youWinFlashTimer(loop, "youWinFlashTimer", 300),
      cardShownTimer(loop, "cardShownTimer", 500),
      cardWaitTimer(loop, "cardWaitTimer", 500),
      clock_(clock),
      sound_(sound),
      game_(game),
      host_(host) {
  // A little wider and taller than the screen, so no edge of the main window
  // shows around it.
  Move(-11, -5, 815, 607);
  backColour = kBlackBackground;
  holdsInput = true;  // it has the win: nothing behind it may act

  // Bold captions: yellow for what the player acts on and the amounts, large
  // for the amounts; white for the headings.
  struct Caption {
    Label& label;
    const char* text;
    double points;
    Rgb colour;
    Align alignment;
  };
  const Caption captions[] = {
      {instructionLabel, "Choose a SUIT, RED/BLACK or TAKE WIN", 11.25, kYellow, Align::Centre},
      {previousCardsLabel, "Previous Cards", 12, kWhite, Align::Left},
      {gambleHeadingLabel, "Gamble Amount", 12, kWhite, Align::Centre},
      {amountLabel, "0", 18, kYellow, Align::Centre},
      {toWinHeadingLabel, "Gamble to Win", 12, kWhite, Align::Centre},
      {suitLabel, "Suit", 12, kYellow, Align::Centre},
      {redBlackLabel, "Red/Black", 12, kYellow, Align::Centre},
      {toWinLabel, "10", 18, kYellow, Align::Centre},
      {youWinLabel, "YOU WIN!!!", 18, kYellow, Align::Centre},
  };
  for (const Caption& c : captions) {
    c.label.font = {c.points, true};
    c.label.foreColour = c.colour;
    c.label.alignment = c.alignment;
    c.label.SetCaption(c.text);
  }
  youWinLabel.transparent = false;
  youWinLabel.backColour = kWinRed;
  youWinLabel.SetVisible(false);

  cardsStripImage.SetPicture("cards-strip");
  for (Image& card : previousCards) {
    card.stretch = true;
    card.SetVisible(false);
  }
  cardBackImage.SetPicture("card-back");
  cardBackImage.stretch = true;
  for (int card = kSpades; card <= kDiamonds; ++card) {
    Image& face = CardFace(card);
    face.SetPicture(CardPicture(card));
    face.stretch = true;
    face.SetVisible(false);
  }
  redButton.SetPicture("gamble-red");
  blackButton.SetPicture("gamble-black");
  heartButton.SetPicture("gamble-heart");
  diamondButton.SetPicture("gamble-diamond");
  spadeButton.SetPicture("gamble-spade");
  clubButton.SetPicture("gamble-club");
  takeWinButton.SetPicture("gamble-take");

  // Where each control stands, in drawing order.
  std::vector<Place> places = {
      {instructionLabel, nullptr, {205, 26, 417, 25}},
      {cardsStripImage, nullptr, {30, 113, 758, 24}},  // behind the previous cards
      {previousCardsLabel, nullptr, {164, 113, 153, 25}},
  };
  for (int i = 0; i < 10; ++i)
    places.push_back({previousCards[i], nullptr, {kIconLeft[i], 113, 29, 29}});
  const Place rest[] = {
      {gambleHeadingLabel, nullptr, {90, 263, 153, 25}},
      {amountLabel, nullptr, {98, 320, 129, 33}},
      {toWinHeadingLabel, nullptr, {601, 264, 145, 25}},
      {suitLabel, nullptr, {605, 289, 129, 25}},
      {redBlackLabel, nullptr, {598, 288, 145, 25}},
      {toWinLabel, nullptr, {604, 320, 129, 33}},
      {cardBackImage, nullptr, {344, 195, 141, 200}},
      {spadeCardImage, nullptr, {344, 195, 141, 200}},
      {clubCardImage, nullptr, {344, 195, 141, 200}},
      {heartCardImage, nullptr, {344, 195, 141, 200}},
      {diamondCardImage, nullptr, {344, 195, 141, 200}},
      {youWinLabel, nullptr, {320, 275, 185, 41}},
      {redButton, nullptr, {92, 456, 142, 35}},
      {blackButton, nullptr, {600, 456, 142, 33}},
      {heartButton, nullptr, {92, 520, 63, 33}},
      {diamondButton, nullptr, {174, 520, 63, 33}},
      {spadeButton, nullptr, {600, 520, 63, 33}},
      {clubButton, nullptr, {677, 520, 63, 33}},
      {takeWinButton, nullptr, {324, 515, 185, 41}},
  };
  for (const Place& p : rest) places.push_back(p);
  AddControls(*this, places);

  for (int card = kSpades; card <= kDiamonds; ++card)
    suitPictures.pictures[SuitKey(card)] = SuitPicture(card);

  spadeButton.onClick = [this] { GambleSuit(kSpades); };
  clubButton.onClick = [this] { GambleSuit(kClubs); };
  heartButton.onClick = [this] { GambleSuit(kHearts); };
  diamondButton.onClick = [this] { GambleSuit(kDiamonds); };
  redButton.onClick = [this] { GambleColour(kRed); };
  blackButton.onClick = [this] { GambleColour(kBlack); };
  takeWinButton.onClick = [this] { TakeWin(); };

  suitColourFlashTimer.onTick = [this] { SuitColourFlashTick(); };
  youWinFlashTimer.onTick = [this] { YouWinFlashTick(); };
  cardShownTimer.onTick = [this] { CardShownTick(); };
  cardWaitTimer.onTick = [this] { CardWaitTick(); };

  // The count of gambles is the session's: a fresh one starts at 0, one
  // the last run left goes on.
  onLoad = [this] {
    suitShown = false;
    suitColourFlashTimer.SetEnabled(true);
  };
  onUnload = [this] {
    for (Timer* t : {&suitColourFlashTimer, &youWinFlashTimer, &cardShownTimer, &cardWaitTimer})
      t->SetEnabled(false);
  };
}

Image& DoubleUpScreen::CardFace(int card) {
  switch (card) {
    case kSpades:
      return spadeCardImage;
    case kClubs:
      return clubCardImage;
    case kHearts:
      return heartCardImage;
    default:
      return diamondCardImage;
  }
}

void DoubleUpScreen::ShowAmount(std::int64_t amount) {
  amount_ = amount;
  amountLabel.SetCaption(PlainForm(amount));
}

void DoubleUpScreen::Open() {
  ShowAmount(game_.Money().State().gambleAmount);
  Show(false);
}

void DoubleUpScreen::Resume() {
  const Session& s = game_.Money().State();
  if (!s.gambleOpen) return;
  ShowAmount(s.gambleAmount);
  Show(false);
  if (s.card) {
    card_ = s.card->card;
    DisableChoices();
    betLost = false;
    ShowCardFace(card_);
    if (!SettleBet()) RetryLater(cardWaitTimer);
  } else if (s.gambleAmount == 0 || s.gambles >= kMostCardBets) {
    if (!HandBack(true)) RetryLater(cardShownTimer);
  }
}

void DoubleUpScreen::GambleSuit(int suit) {
  Gamble({CardBet::On::Suit, suit});
}

void DoubleUpScreen::GambleColour(int colour) {
  Gamble({CardBet::On::Colour, colour});
}

void DoubleUpScreen::Gamble(CardBet bet) {
  DisableChoices();
  betLost = false;
  // The card is in the records before it shows: whatever ends the program
  // now, the next start settles the bet with this card.
  const std::optional<int> card = game_.BetOnCard(bet);
  if (!card) {
    EnableChoices();
    return;
  }
  card_ = *card;
  ShowCardFace(card_);
  stopwatch_.emplace(clock_);
  stopwatch_->SetTimeMark();
  cardWaitTimer.SetInterval(500);
  cardWaitTimer.SetEnabled(true);
}

void DoubleUpScreen::CardWaitTick() {
  // The stopwatch decides, as it counts "more than" half a second; an early
  // wake-up looks again a millisecond later.
  if (stopwatch_ && !stopwatch_->TimeUp(500)) {
    cardWaitTimer.SetInterval(1);
    return;
  }
  cardWaitTimer.SetEnabled(false);
  stopwatch_.reset();
  if (!SettleBet()) RetryLater(cardWaitTimer);
}

// A settlement the records refused waits with the card showing, in the
// fault hold, and is tried again.
void DoubleUpScreen::RetryLater(Timer& timer) {
  timer.SetInterval(kRetryMs);
  timer.SetEnabled(true);
}

bool DoubleUpScreen::SettleBet() {
  // Booked first: the card's outcome shows once the records hold it.
  if (!game_.SettleCard()) return false;
  cardWaitTimer.SetInterval(500);
  AddPreviousCard(card_);
  cardShownTicks = 0;
  const std::int64_t amount = game_.Money().State().gambleAmount;
  if (amount > 0) {
    youWinFlashTimer.SetEnabled(true);
    ShowAmount(amount);
    sound_.PlaySoundFile(kGambleWinSound, true);
  } else {
    betLost = true;
    ShowAmount(0);
    sound_.PlaySoundFile(kGambleLoseSound, true);
  }
  cardShownTimer.SetEnabled(true);
  return true;
}

void DoubleUpScreen::CardShownTick() {
  ++cardShownTicks;
  if (cardShownTicks <= 3) return;
  cardShownTimer.SetEnabled(false);
  cardShownTimer.SetInterval(500);
  ShowCardBack();
  const bool over = GambleCount() >= kMostCardBets || betLost;
  if (over && !HandBack(true)) {
    // The choices stay off until the gamble is handed back.
    cardShownTicks = 3;
    RetryLater(cardShownTimer);
    return;
  }
  EnableChoices();
}

void DoubleUpScreen::TakeWin() {
  HandBack(false);
}

bool DoubleUpScreen::HandBack(bool restartCount) {
  // Back on the main window: counted into the credits scored and, in the
  // Credits game type, the last win.
  if (!game_.EndGamble(restartCount)) return false;
  Hide();
  host_.ShowMainWindow();
  host_.RefreshMainWindow();
  return true;
}

void DoubleUpScreen::ShowCardFace(int card) {
  cardBackImage.SetVisible(false);
  CardFace(card).SetVisible(true);
}

void DoubleUpScreen::ShowCardBack() {
  for (int card = kSpades; card <= kDiamonds; ++card) CardFace(card).SetVisible(false);
  cardBackImage.SetVisible(true);
}

void DoubleUpScreen::DisableChoices() {
  takeWinButton.SetVisible(false);
  for (Button* b :
       {&blackButton, &redButton, &clubButton, &diamondButton, &spadeButton, &heartButton})
    b->SetEnabled(false);
}

void DoubleUpScreen::EnableChoices() {
  takeWinButton.SetVisible(true);
  for (Button* b :
       {&blackButton, &redButton, &clubButton, &diamondButton, &spadeButton, &heartButton})
    b->SetEnabled(true);
}

void DoubleUpScreen::AddPreviousCard(int card) {
  const std::string picture = suitPictures.pictures.at(SuitKey(card));
  if (!previousCards[9].Visible()) {
    // The row still fills from the left.
    for (Image& slot : previousCards) {
      if (slot.Visible()) continue;
      slot.SetVisible(true);
      slot.SetPicture(picture);
      return;
    }
  }
  // The row is full: everything moves one to the right, the oldest shown
  // drops off and the new card goes in at the left.
  for (int n = 9; n >= 1; --n) previousCards[n].SetPicture(previousCards[n - 1].Picture());
  previousCards[0].SetPicture(picture);
}

void DoubleUpScreen::SuitColourFlashTick() {
  if (!suitShown) {
    redBlackLabel.SetVisible(false);
    suitLabel.SetVisible(true);
    toWinLabel.SetCaption(PlainForm(Amount() * kSuitPays));
    suitShown = true;
  } else {
    suitLabel.SetVisible(false);
    redBlackLabel.SetVisible(true);
    toWinLabel.SetCaption(PlainForm(Amount() * kColourPays));
    suitShown = false;
  }
}

void DoubleUpScreen::YouWinFlashTick() {
  youWinLabel.SetVisible(!youWinLabel.Visible());
  youWinLabel.Refresh();
  if (youWinFlashes >= 5) {
    youWinFlashTimer.SetEnabled(false);
    youWinFlashes = 0;
  } else {
    ++youWinFlashes;
  }
}

bool DoubleUpScreen::Perform(Command command) {
  switch (command) {
    case Command::Red:
      return PerformAs(redButton, [this] { GambleColour(kRed); });
    case Command::Black:
      return PerformAs(blackButton, [this] { GambleColour(kBlack); });
    case Command::Hearts:
      return PerformAs(heartButton, [this] { GambleSuit(kHearts); });
    case Command::Diamonds:
      return PerformAs(diamondButton, [this] { GambleSuit(kDiamonds); });
    case Command::Spades:
      return PerformAs(spadeButton, [this] { GambleSuit(kSpades); });
    case Command::Clubs:
      return PerformAs(clubButton, [this] { GambleSuit(kClubs); });
    case Command::TakeWin:
      return PerformAs(takeWinButton, [this] { TakeWin(); });
    default:
      return false;
  }
}

}  // namespace tindora
