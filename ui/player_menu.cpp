#include "ui/player_menu.h"

#include <optional>

#include "display/game_type.h"
#include "engine/reality_check.h"
#include "platform/conversions.h"
#include "ui/main_window.h"

namespace tindora {

namespace {

constexpr Rgb kFace{192, 192, 192};
// The balance and its sums are kept in 64 bits; halves of the range leave
// room for a sum of two of them.
constexpr std::int64_t kMin = INT64_MIN / 2;
constexpr std::int64_t kMax = INT64_MAX / 2;

std::optional<std::int64_t> WholeCaption(const Control& c) {
  return StrictParseWhole(c.Caption(), kMin, kMax);
}

}  // namespace

PlayerMenu::PlayerMenu(MainWindow& mainWindow)
    : Window("PlayerMenu", "Player Menu", 252, kHeight), mainWindow_(mainWindow) {
  backColour = kFace;
  PlaceControls();
  onLoad = [this] { ResetChoices(); };
}

PlayerMenu::~PlayerMenu() = default;

void PlayerMenu::PlaceControls() {
  auto place = [this](Control& c, Control* container, int left, int top, int width, int height,
                      const char* caption) {
    c.SetContainer(container);
    c.Move(left, top, width, height);
    c.SetCaption(caption);
    c.backColour = kFace;
    Add(c);
  };
  place(gameTypeFrame, nullptr, 7, 8, 238, 35, "Game Type");
  place(gameTypeOptions[0], &gameTypeFrame, 25, 17, 71, 14, "Credits");
  place(gameTypeOptions[1], &gameTypeFrame, 126, 16, 71, 14, "Percent");
  place(incrementFrame, nullptr, 6, 44, 239, 37, "Increment");
  place(incrementOptions[1], &incrementFrame, 27, 15, 54, 15, "100");
  place(incrementOptions[2], &incrementFrame, 126, 15, 54, 15, "1000");
  place(creditsFrame, nullptr, 6, 87, 240, 67, "Set Credits to");
  place(addCreditsButton, &creditsFrame, 9, 15, 107, 22, "Add Credits");
  amountLabel.font = {13.5, true};
  amountLabel.alignment = Align::Right;
  place(amountLabel, &creditsFrame, 115, 24, 81, 25, "1000");
  increaseArrow.SetPicture("arrow-up");
  place(increaseArrow, &creditsFrame, 208, 21, 27, 15, "");
  decreaseArrow.SetPicture("arrow-down");
  place(decreaseArrow, &creditsFrame, 208, 41, 27, 15, "");
  place(takeOutButton, &creditsFrame, 9, 39, 108, 24, "Take Out Credits");
  place(exitButton, nullptr, 115, 161, 106, 25, "Exit");
  place(historyButton, nullptr, 7, 161, 100, 25, "History");
  // Not inside the Increment frame, which Percent disables: the rules stay open to all.
  place(rulesButton, nullptr, 6 + 186, 44 + 11, 46, 22, "Rules");
  place(lineColoursFrame, nullptr, 6, 192, 240, 35, "Line Colours");
  place(lineColourOptions[0], &lineColoursFrame, 25, 16, 80, 14, "Standard");
  place(lineColourOptions[1], &lineColoursFrame, 126, 16, 90, 14, "Accessible");
  place(playInControlFrame, nullptr, 6, 230, 240, 56, "Play in Control");
  place(realityCheckLabel, &playInControlFrame, 9, 17, 76, 14, "Reality check");
  const char* const minutes[] = {"Off", "15", "30", "60"};
  for (int i = 0; i < 4; ++i)
    place(realityCheckOptions[i], &playInControlFrame, 86 + 38 * i, 16, 38, 14, minutes[i]);
  place(showReturnsBox, &playInControlFrame, 9, 35, 222, 14, "Show no gain as \"Returned\"");
  reasonLabel.alignment = Align::Centre;
  reasonLabel.font = {8.25, true};
  place(reasonLabel, nullptr, 7, 290, 238, 16, kShortOfCredits);
  reasonLabel.SetVisible(false);

  for (int i = 0; i <= 1; ++i) gameTypeOptions[i].onClick = [this, i] { GameTypeClick(i); };
  for (int i = 1; i <= 2; ++i) incrementOptions[i].onClick = [this, i] { IncrementClick(i); };
  for (int i = 0; i <= 1; ++i) lineColourOptions[i].onClick = [this, i] { LineColoursClick(i); };
  for (int i = 0; i < 4; ++i) realityCheckOptions[i].onClick = [this, i] { RealityCheckClick(i); };
  showReturnsBox.onClick = [this] { ShowReturnsClick(); };
  increaseArrow.onClick = [this] { IncreaseClick(); };
  decreaseArrow.onClick = [this] { DecreaseClick(); };
  addCreditsButton.onClick = [this] { AddCreditsClick(); };
  takeOutButton.onClick = [this] { TakeOutClick(); };
  exitButton.onClick = [this] { ExitClick(); };
  historyButton.onClick = [this] { HistoryClick(); };
}

void PlayerMenu::Open() {
  const bool refused = mainWindow_.ShortOfCredits();
  reasonLabel.SetVisible(refused);
  Move(Left(), Top(), Width(), refused ? kHeightWithReason : kHeight);
  Show(false);
}

// The design's state, except that the game type shown is the one in force:
// a menu made anew must not offer credits while the game counts percent.
void PlayerMenu::ResetChoices() {
  increment = 1000;
  amountLabel.SetCaption("1000");
  incrementOptions[1].SetValue(false);
  incrementOptions[2].SetValue(true);
  const bool percent = mainWindow_.game.PercentMode();
  gameTypeOptions[0].SetValue(!percent);
  gameTypeOptions[1].SetValue(percent);
  incrementFrame.SetEnabled(!percent);
  creditsFrame.SetEnabled(!percent);
  const bool accessible = mainWindow_.winLines.Palette() == LinePalette::Accessible;
  lineColourOptions[0].SetValue(!accessible);
  lineColourOptions[1].SetValue(accessible);
  for (int i = 0; i < 4; ++i)
    realityCheckOptions[i].SetValue(kRealityCheckChoices[i] ==
                                    mainWindow_.game.realityCheck.IntervalMinutes());
  showReturnsBox.SetValue(mainWindow_.game.showReturns);
}

void PlayerMenu::GameTypeClick(int index) {
  Game& game = mainWindow_.game;
  GameState& state = game.state;
  const bool percent = index == 1;
  // Mid-game (a win still counting up included) the counters belong to the
  // game in flight, and while the records cannot be saved nothing is paid
  // out: the choice snaps back to the type in force. The switch zeroes the
  // counters; credits still in the balance or an uncollected win leave as a
  // take-out, so the meters stay whole.
  if (!game.May(Request::SwitchGameType) || !game.account.SwitchType(percent)) {
    gameTypeOptions[0].SetValue(!game.PercentMode());
    gameTypeOptions[1].SetValue(game.PercentMode());
    game.ShowAccount();
    return;
  }
  gameTypeOptions[0].SetValue(!percent);
  gameTypeOptions[1].SetValue(percent);
  state.gameWin = 0;
  creditsFrame.SetEnabled(!percent);
  incrementFrame.SetEnabled(!percent);
  SetGameType(game.controls, percent);
  game.ShowAccount();
}

void PlayerMenu::IncrementClick(int index) {
  incrementOptions[1].SetValue(index == 1);
  incrementOptions[2].SetValue(index == 2);
  increment = index == 1 ? 100 : 1000;
}

void PlayerMenu::LineColoursClick(int index) {
  lineColourOptions[0].SetValue(index == 0);
  lineColourOptions[1].SetValue(index == 1);
  mainWindow_.SetLinePalette(index == 1 ? LinePalette::Accessible : LinePalette::Standard);
}

void PlayerMenu::RealityCheckClick(int index) {
  for (int i = 0; i < 4; ++i) realityCheckOptions[i].SetValue(i == index);
  mainWindow_.SetRealityCheck(kRealityCheckChoices[index]);
}

void PlayerMenu::ShowReturnsClick() {
  showReturnsBox.SetValue(!showReturnsBox.Value());
  mainWindow_.SetShowReturns(showReturnsBox.Value());
}

void PlayerMenu::IncreaseClick() {
  const auto amount = StrictParse(amountLabel.Caption());
  if (!amount || *amount + increment > static_cast<double>(kMaxAmount)) return;
  amountLabel.SetCaption(PlainForm(*amount + increment));
}

void PlayerMenu::DecreaseClick() {
  const auto amount = StrictParse(amountLabel.Caption());
  if (!amount || *amount < increment) return;
  amountLabel.SetCaption(PlainForm(*amount - increment));
}

void PlayerMenu::AddCreditsClick() {
  const auto amount = WholeCaption(amountLabel);
  if (!amount) return;
  Game& game = mainWindow_.game;
  game.account.PutIn(*amount);
  game.ShowAccount();
}

void PlayerMenu::TakeOutClick() {
  Game& game = mainWindow_.game;
  // While the gamble holds the last win, taking it out would book it twice;
  // while the records cannot be saved nothing is paid out.
  if (!game.May(Request::TakeOut)) return;
  if (!game.account.Retry()) {
    game.ShowAccount();
    return;
  }
  std::int64_t total = 0;
  if (__builtin_add_overflow(game.LastWin(), game.PlayedMeter(), &total)) total = INT64_MAX;
  const std::string prompt = "taking out Credits to the amount of " + PlainForm(total);
  std::weak_ptr<bool> alive = alive_;
  mainWindow_.services.messages.ShowMessage(prompt, MessageButtons::YesNo, kProgramTitle,
                                            [this, alive](MessageAnswer answer) {
                                              if (answer != MessageAnswer::Yes || alive.expired())
                                                return;
                                              // The game went on while the question was open: the
                                              // account pays out what it holds now, and nothing
                                              // once the game counts percent or gambles the win.
                                              Game& now = mainWindow_.game;
                                              if (now.PercentMode() ||
                                                  !now.May(Request::TakeOut))
                                                return;
                                              now.account.TakeOut();
                                              now.ShowAccount();
                                            });
}

void PlayerMenu::ExitClick() {
  Hide();
}

void PlayerMenu::HistoryClick() {
  if (mainWindow_.HistoryClick()) Hide();
}

void PlayerMenu::CloseBoxClick() {
  Unload();
}

}  // namespace tindora
