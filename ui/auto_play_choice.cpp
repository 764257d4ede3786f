/*
 * Reads, steps and stores the three auto-play limits. ReadAutoPlayChoice keeps each remembered
 * value only when it is among its row's choices. The window loads those values into chosen_ on
 * Open. Each arrow click or key command steps one row round its choices and redraws the three
 * value labels. Start writes chosen_ to the preferences, hides the window and hands chosen_ to the
 * starter, while Cancel only hides it. ChoicesOf and ValueOf map a row to its list and to its
 * field, so all three rows share one stepping path.
 */
#include "ui/auto_play_choice.h"

#include <algorithm>
#include <string>

#include "platform/preferences.h"
#include "ui/paging_buttons.h"

namespace tindora {

namespace {

constexpr Rgb kBackground{128, 0, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kPink{255, 128, 255};
constexpr int kWidth = 400;
constexpr int kHeight = 280;
constexpr int kRowsTop = 58;
constexpr int kRowPitch = 44;

constexpr const char* kGamesKey = "Games";
constexpr const char* kLossKey = "LossLimit";
constexpr const char* kWinKey = "WinLimit";

// Games has its own list; Loss and Win share kAutoPlayLimitChoices.
std::span<const std::int64_t> ChoicesOf(AutoPlayChoice::Row row) {
  if (row == AutoPlayChoice::Row::Games) return kAutoPlayGameChoices;
  return kAutoPlayLimitChoices;
}

// Returns a reference, so Step writes straight into chosen_; Win leaves the switch and falls to
// singleWin.
std::int64_t& ValueOf(AutoPlayLimits& limits, AutoPlayChoice::Row row) {
  switch (row) {
    case AutoPlayChoice::Row::Games:
      return limits.games;
    case AutoPlayChoice::Row::Loss:
      return limits.loss;
    case AutoPlayChoice::Row::Win:
      break;
  }
  return limits.singleWin;
}

// A remembered value when it is one of the row's choices, else the first.
std::int64_t Offered(SettingsStore& store, const char* key, AutoPlayChoice::Row row) {
  const std::span<const std::int64_t> choices = ChoicesOf(row);
  // When nothing comes back, or the value is not offered (for example 30 games), the row's first
  // choice is used: 10 games, or 0 for a limit.
  const std::optional<int> stored = ReadPreference(store, kAutoPlaySection, key, 0, 1'000'000);
  if (stored && std::find(choices.begin(), choices.end(), *stored) != choices.end()) return *stored;
  return choices.front();
}

}  // namespace

AutoPlayLimits ReadAutoPlayChoice(SettingsStore& store) {
  using enum AutoPlayChoice::Row;
  return {Offered(store, kGamesKey, Games), Offered(store, kLossKey, Loss),
          Offered(store, kWinKey, Win)};
}

void WriteAutoPlayChoice(SettingsStore& store, const AutoPlayLimits& limits) {
  // Values are written as decimal text under the keys Offered reads, so a written choice reads
  // back as itself.
  store.WriteSetting(kPreferences, kAutoPlaySection, kGamesKey, std::to_string(limits.games));
  store.WriteSetting(kPreferences, kAutoPlaySection, kLossKey, std::to_string(limits.loss));
  store.WriteSetting(kPreferences, kAutoPlaySection, kWinKey, std::to_string(limits.singleWin));
}

std::string AutoPlayChoiceText(AutoPlayChoice::Row row, std::int64_t value) {
  // For example, Games 0 shows "Until stopped", Loss 0 shows "Off" and Win 250 shows "250".
  if (value > 0) return std::to_string(value);
  return row == AutoPlayChoice::Row::Games ? "Until stopped" : "Off";
}

AutoPlayChoice::AutoPlayChoice(AutoPlayStarter& starter, SettingsStore& preferences)
    : Window("AutoPlayChoice", "Auto Play", kWidth, kHeight),
      starter_(starter),
      preferences_(preferences) {
  backColour = kBackground;
  holdsInput = true;
  // Centres the window on the 800 by 600 scene: (800 - 400) / 2 = 200 across and (600 - 280) / 2 =
  // 160 down.
  Move((800 - kWidth) / 2, (600 - kHeight) / 2, kWidth, kHeight);
  PlaceControls();
}

void AutoPlayChoice::PlaceControls() {
  auto label = [this](Label& l, double points, Rgb colour, Rect at, Align align) {
    l.font = {points, true};
    l.foreColour = colour;
    l.transparent = true;
    l.alignment = align;
    l.Move(at.x, at.y, at.w, at.h);
    Add(l);
  };
  label(titleLabel, 18, kYellow, {0, 10, kWidth, 30}, Align::Centre);
  titleLabel.SetCaption("Auto Play");

  struct RowControls {
    Row row;
    Label& caption;
    const char* words;
    Label& value;
    Button& arrow;
  };
  // With kRowsTop 58 and kRowPitch 44, the rows sit at tops 58, 102 and 146, above the keys text
  // at 196.
  const RowControls rows[] = {
      {Row::Games, gamesCaptionLabel, "Games", gamesValueLabel, gamesArrow},
      {Row::Loss, lossCaptionLabel, "Loss limit", lossValueLabel, lossArrow},
      {Row::Win, winCaptionLabel, "Single win limit", winValueLabel, winArrow},
  };
  int top = kRowsTop;
  for (const RowControls& r : rows) {
    label(r.caption, 12, kPink, {20, top + 4, 160, 24}, Align::Left);
    r.caption.SetCaption(r.words);
    label(r.value, 13.5, kYellow, {190, top + 3, 150, 26}, Align::Centre);
    r.arrow.SetPicture("arrow-up");
    r.arrow.backColour = kBackground;
    r.arrow.Move(348, top + 4, 32, 24);
    // The row is captured by value, so each arrow still steps its own row after the loop has
    // ended.
    r.arrow.onClick = [this, row = r.row] { Step(row); };
    Add(r.arrow);
    top += kRowPitch;
  }

  label(keysLabel, 9.5, kPink, {10, 196, kWidth - 20, 20}, Align::Centre);
  keysLabel.SetCaption("Keys G, L, W; Enter starts, Escape cancels");
  PlacePictureButton(*this, startButton, "Start", "autoplay-start", 76, 232, kBackground);
  PlacePictureButton(*this, cancelButton, "Cancel", "autoplay-cancel", 214, 232, kBackground);

  constexpr int kRim = 3;
  // The four 3-pixel strips are the top, bottom, left and right edges, one for each of the four
  // rimLabels.
  const Rect rims[] = {{0, 0, kWidth, kRim},
                       {0, kHeight - kRim, kWidth, kRim},
                       {0, 0, kRim, kHeight},
                       {kWidth - kRim, 0, kRim, kHeight}};
  for (std::size_t i = 0; i < rimLabels.size(); ++i) {
    rimLabels[i].transparent = false;
    rimLabels[i].backColour = kYellow;
    rimLabels[i].Move(rims[i].x, rims[i].y, rims[i].w, rims[i].h);
    Add(rimLabels[i]);
  }
  startButton.onClick = [this] { StartClick(); };
  cancelButton.onClick = [this] { CancelClick(); };
}

void AutoPlayChoice::Open() {
  // The preferences are reread on every Open, so values stepped before a Cancel are dropped.
  chosen_ = ReadAutoPlayChoice(preferences_);
  ShowChosen();
  Show(true);
}

void AutoPlayChoice::Step(Row row) {
  const std::span<const std::int64_t> choices = ChoicesOf(row);
  std::int64_t& value = ValueOf(chosen_, row);
  auto at = std::find(choices.begin(), choices.end(), value);
  // An unknown value, or the last one, wraps to the first. For example, games 100 steps to 0
  // ("Until stopped"), then 0 steps to 10, and a limit of 1000 steps back to 0.
  if (at == choices.end() || ++at == choices.end()) at = choices.begin();
  value = *at;
  ShowChosen();
}

void AutoPlayChoice::ShowChosen() {
  gamesValueLabel.SetCaption(AutoPlayChoiceText(Row::Games, chosen_.games));
  lossValueLabel.SetCaption(AutoPlayChoiceText(Row::Loss, chosen_.loss));
  winValueLabel.SetCaption(AutoPlayChoiceText(Row::Win, chosen_.singleWin));
}

void AutoPlayChoice::StartClick() {
  // The choice is stored before auto play begins, so the next Open offers the same limits.
  WriteAutoPlayChoice(preferences_, chosen_);
  Hide();
  starter_.StartAutoPlay(chosen_);
}

void AutoPlayChoice::CancelClick() {
  Hide();
}

bool AutoPlayChoice::Perform(Command command) {
  switch (command) {
    case Command::StepGames:
      // Each key command runs through PerformAs with its matching button and the same action as
      // that button's click.
      return PerformAs(gamesArrow, [this] { Step(Row::Games); });
    case Command::StepLoss:
      return PerformAs(lossArrow, [this] { Step(Row::Loss); });
    case Command::StepWin:
      return PerformAs(winArrow, [this] { Step(Row::Win); });
    case Command::Start:
      return PerformAs(startButton, [this] { StartClick(); });
    case Command::Cancel:
      return PerformAs(cancelButton, [this] { CancelClick(); });
    default:
      return false;
  }
}

}  // namespace tindora
