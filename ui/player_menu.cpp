/*
 * Builds the player menu's controls at fixed places with their click handlers, resets its choices
 * from the port on every load, and turns clicks and keyboard commands into calls on the
 * PlayerMenuPort. The amount to add moves in steps of the increment. Taking out credits, and
 * switching the game type while credits are in play, both wait for a Yes to a message; alive_ lets
 * a late answer be dropped once the menu is gone. FitRows grows the window for the reason row and
 * the fault row. Perform routes each Command through the button or option that would take it.
 */
#include "ui/player_menu.h"

#include "engine/reality_check.h"
#include "platform/conversions.h"

namespace tindora {

namespace {

constexpr Rgb kFace{192, 192, 192};
}  // namespace

// onLoad runs ResetChoices, so each load, whether the first or the one after the close box, starts
// from the design's values with the game type in force.
PlayerMenu::PlayerMenu(PlayerMenuPort& port, MessageService& messages)
    : Window("PlayerMenu", "Player Menu", 252, kHeight), port_(port), messages_(messages) {
  backColour = kFace;
  PlaceControls();
  onLoad = [this] { ResetChoices(); };
}

PlayerMenu::~PlayerMenu() = default;

void PlayerMenu::PlaceControls() {
  // The left and top are relative to the container when one is given, or to the window when it is
  // null.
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
  faultLabel.alignment = Align::Centre;
  faultLabel.font = {8.25, true};
  faultLabel.wordWrap = true;
  // The fault row starts at kHeight - 2, just under the base height. FitRows moves it down when
  // the reason row shows.
  place(faultLabel, nullptr, 7, kHeight - 2, 238, kFaultRowHeight - 4, "");
  faultLabel.SetVisible(false);

  for (int i = 0; i <= 1; ++i) gameTypeOptions[i].onClick = [this, i] { GameTypeClick(i); };
  // The increment options start at 1 because slot 0 is unused.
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
  rulesButton.onClick = [this] { RulesClick(); };
}

void PlayerMenu::Open() {
  // When the port reports a shortage of credits, the reason row shows and FitRows grows the menu
  // to 310.
  const bool refused = port_.ShortOfCredits();
  reasonLabel.SetVisible(refused);
  FitRows();
  Show(false);
}

void PlayerMenu::ShowFault(const std::string& text) {
  faultLabel.SetCaption(text);
  // When the visibility already matches, the new caption is enough. The height is refitted only
  // when the fault row appears or disappears.
  if (faultLabel.Visible() == !text.empty()) return;
  faultLabel.SetVisible(!text.empty());
  FitRows();
}

void PlayerMenu::FitRows() {
  // With both rows shown, the fault label moves to 308 and the height becomes 310 + 96 = 406. With
  // neither, the label sits at 290 and the height is 292.
  int height = reasonLabel.Visible() ? kHeightWithReason : kHeight;
  faultLabel.Move(faultLabel.Left(), height - 2);
  if (faultLabel.Visible()) height += kFaultRowHeight;
  Move(Left(), Top(), Width(), height);
}

// The design's state, except that the game type shown is the one in force:
// a menu made anew must not offer credits while the game counts percent.
void PlayerMenu::ResetChoices() {
  // The amount and the step go back to 1000, with the "1000" option selected to match.
  increment = 1000;
  SetAmount(1000);
  incrementOptions[1].SetValue(false);
  incrementOptions[2].SetValue(true);
  const bool percent = port_.PercentMode();
  ShowGameType(percent);
  // In percent mode both frames are disabled, so no credits can be added or taken out.
  incrementFrame.SetEnabled(!percent);
  creditsFrame.SetEnabled(!percent);
  const bool accessible = port_.LinePaletteInUse() == LinePalette::Accessible;
  lineColourOptions[0].SetValue(!accessible);
  lineColourOptions[1].SetValue(accessible);
  // The option whose minutes equal the port's is selected. If none matches, no option shows
  // selected.
  for (int i = 0; i < 4; ++i)
    realityCheckOptions[i].SetValue(kRealityCheckChoices[i] ==
                                    port_.RealityCheckMinutes());
  showReturnsBox.SetValue(port_.ShowingReturns());
}

void PlayerMenu::ShowGameType(bool percent) {
  gameTypeOptions[0].SetValue(!percent);
  gameTypeOptions[1].SetValue(percent);
}

void PlayerMenu::GameTypeClick(int index) {
  const bool percent = index == 1;
  // The switch takes out the credits in play: only once the player answers
  // the take-out question with Yes. Meanwhile the type in force shows.
  const std::optional<std::int64_t> total =
      port_.PercentMode() ? std::nullopt : port_.OfferTakeOut();
  if (total && *total > 0) {
    // Credits is the type in force here, so its option stays selected while the question waits for
    // an answer.
    ShowGameType(false);
    AskTakeOut(*total, [this, percent] { SwitchGameType(percent); });
    return;
  }
  SwitchGameType(percent);
}

void PlayerMenu::SwitchGameType(bool percent) {
  // Refused, the choice snaps back to the type in force.
  if (!port_.SwitchGameType(percent)) {
    // If the port refuses, the options show whatever the port reports as in force. The frames are
    // left as they were.
    ShowGameType(port_.PercentMode());
    return;
  }
  ShowGameType(percent);
  // Only after a switch is accepted do the frames follow it: disabled for percent, enabled for
  // credits.
  creditsFrame.SetEnabled(!percent);
  incrementFrame.SetEnabled(!percent);
}

void PlayerMenu::IncrementClick(int index) {
  incrementOptions[1].SetValue(index == 1);
  incrementOptions[2].SetValue(index == 2);
  // Option 1 steps by 100; any other index steps by 1000.
  increment = index == 1 ? 100 : 1000;
}

void PlayerMenu::LineColoursClick(int index) {
  lineColourOptions[0].SetValue(index == 0);
  lineColourOptions[1].SetValue(index == 1);
  port_.SetLinePalette(index == 1 ? LinePalette::Accessible : LinePalette::Standard);
}

void PlayerMenu::SetAmount(std::int64_t amount) {
  amount_ = amount;
  amountLabel.SetCaption(PlainForm(amount_));
}

void PlayerMenu::RealityCheckClick(int index) {
  for (int i = 0; i < 4; ++i) realityCheckOptions[i].SetValue(i == index);
  // The index picks the minutes from kRealityCheckChoices. Option 0 means Off.
  port_.SetRealityCheck(kRealityCheckChoices[index]);
}

void PlayerMenu::ShowReturnsClick() {
  // The box's value is flipped here, and the new value is passed to the port.
  showReturnsBox.SetValue(!showReturnsBox.Value());
  port_.SetShowReturns(showReturnsBox.Value());
}

void PlayerMenu::IncreaseClick() {
  // The amount never passes kMaxAmount. From 2147483000, a step of 1000 would overshoot, so
  // nothing changes.
  if (amount_ + increment > kMaxAmount) return;
  SetAmount(amount_ + increment);
}

void PlayerMenu::DecreaseClick() {
  // The amount never goes below 0. At 500 with a step of 1000 it stays at 500.
  if (amount_ < increment) return;
  SetAmount(amount_ - increment);
}

void PlayerMenu::AddCreditsClick() {
  port_.AddCredits(amount_);
}

void PlayerMenu::TakeOutClick() {
  const std::optional<std::int64_t> total = port_.OfferTakeOut();
  // When the port offers no total, no question is asked.
  if (!total) return;
  AskTakeOut(*total, [this] { port_.TakeOut(); });
}

void PlayerMenu::AskTakeOut(std::int64_t total, std::function<void()> onYes) {
  const std::string prompt = "taking out Credits to the amount of " + PlainForm(total);
  // The answer may come after the menu is gone.
  std::weak_ptr<bool> alive = alive_;
  messages_.ShowMessage(prompt, MessageButtons::YesNo, kProgramTitle,
                        [alive, onYes = std::move(onYes)](MessageAnswer answer) {
                          if (answer == MessageAnswer::Yes && !alive.expired()) onYes();
                        });
}

void PlayerMenu::ExitClick() {
  Hide();
}

void PlayerMenu::HistoryClick() {
  // The menu hides only when the port reports that the history opened. Otherwise it stays as it
  // was.
  if (port_.OpenHistory()) Hide();
}

void PlayerMenu::RulesClick() {
  if (port_.OpenRules()) Hide();
}

void PlayerMenu::CloseBoxClick() {
  // The window is unloaded rather than hidden, so the next Open builds its choices afresh through
  // onLoad.
  Unload();
}

namespace {

// The index of the first option of the group (from `first` on) that is not
// selected, or of the one after the first selected (round); -1 for none.
template <std::size_t N>
int OtherOption(const std::array<OptionButton, N>& group, int first) {
  // The loop scans from `first` and returns the first option that is not selected. With Credits
  // selected, the game type group gives 1. If nothing is selected, it gives `first`.
  for (int i = first; i < static_cast<int>(N); ++i)
    if (!group[i].Value()) return i;
  return -1;
}
template <std::size_t N>
int NextOption(const std::array<OptionButton, N>& group) {
  for (int i = 0; i < static_cast<int>(N); ++i)
    if (group[i].Value()) return (i + 1) % static_cast<int>(N);
  return -1;
}

}  // namespace

bool PlayerMenu::Perform(Command command) {
  // An option group's command acts through the option it picks.
  const auto option = [](auto& group, int i, auto click) {
    // An index of -1 means there is no option to pick; that case counts as handled and does
    // nothing.
    return i < 0 || PerformAs(group[i], [&] { click(i); });
  };
  switch (command) {
    case Command::AddCredits:
      return PerformAs(addCreditsButton, [this] { AddCreditsClick(); });
    case Command::TakeOut:
      return PerformAs(takeOutButton, [this] { TakeOutClick(); });
    case Command::IncreaseAmount:
      return PerformAs(increaseArrow, [this] { IncreaseClick(); });
    case Command::DecreaseAmount:
      return PerformAs(decreaseArrow, [this] { DecreaseClick(); });
    case Command::OtherGameType:
      return option(gameTypeOptions, OtherOption(gameTypeOptions, 0),
                    [this](int i) { GameTypeClick(i); });
    // The search starts at 1 so that the unused slot 0 is never chosen.
    case Command::OtherIncrement:  // slot 0 unused
      return option(incrementOptions, OtherOption(incrementOptions, 1),
                    [this](int i) { IncrementClick(i); });
    case Command::OtherLineColours:
      return option(lineColourOptions, OtherOption(lineColourOptions, 0),
                    [this](int i) { LineColoursClick(i); });
    case Command::NextRealityCheck:
      return option(realityCheckOptions, NextOption(realityCheckOptions),
                    [this](int i) { RealityCheckClick(i); });
    case Command::SwitchReturns:
      return PerformAs(showReturnsBox, [this] { ShowReturnsClick(); });
    case Command::History:
      return PerformAs(historyButton, [this] { HistoryClick(); });
    case Command::Rules:
      return PerformAs(rulesButton, [this] { RulesClick(); });
    case Command::Exit:
      return PerformAs(exitButton, [this] { ExitClick(); });
    default:
      return false;
  }
}

}  // namespace tindora
