/*
 * Runs the paged rules screen over the game. The constructor lays out the title, the heading, the
 * pay-line drawing with its markers and a fixed grid of kRows key and text labels; ShowPage fills
 * that grid from the current page of RulesPages. Open refuses unless the game is quiet and then
 * always starts at the first page. Previous and Next move shown_ within the page range and redraw.
 * Unused grid rows are blanked, and a row with no key has its text stretched over the key column.
 */
#include "ui/rules_screen.h"

#include "engine/game_state.h"
#include "platform/picture_catalogue.h"
#include "ui/pay_line_diagrams.h"
#include "ui/paging_buttons.h"
#include "ui/quiet_game.h"
#include "ui/rules_pages.h"

namespace tindora {

namespace {

constexpr Rgb kBackground{128, 0, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kPink{255, 128, 255};
constexpr int kLeft = 36;
constexpr int kWidth = 728;
constexpr int kKeyWidth = 190;
constexpr int kRowsTop = 74;
constexpr int kRowPitch = 24;
// On the pay lines' page the rows go below the drawing.
constexpr int kRowsBelowLines = 17;

}  // namespace

RulesScreen::RulesScreen(const Game& game)
    : Window("RulesScreen", "Rules and Help", 800, 600), game_(game) {
  backColour = kBackground;
  holdsInput = true;  // it lies over the whole main window: nothing behind it may act
  PlaceControls();
  // Drawn again when the front end shows it at another scale, so the lines
  // are sharp there.
  onPaint = [this] { DrawPayLineDiagrams(*linesBox.Surface(), kBackground); };
}

void RulesScreen::PlaceControls() {
  auto label = [this](Label& l, double points, Rgb colour, Rect at) {
    l.font = {points, true};
    l.foreColour = colour;
    l.transparent = true;
    l.Move(at.x, at.y, at.w, at.h);
    Add(l);
  };
  label(titleLabel, 18, kYellow, {kLeft, 8, kWidth, 30});
  label(headingLabel, 13.5, kPink, {kLeft, 44, kWidth, 24});
  // The drawing sits at the top of the rows area; on its page the rows start kRowsBelowLines rows
  // lower, at 74 + 17 × 24 = 482 pixels from the top.
  linesBox.Move(kLeft, kRowsTop, kDiagramsWidth, kDiagramsHeight);
  DrawPayLineDiagrams(linesBox.MakeSurface(kDiagramsWidth, kDiagramsHeight, kBackground),
                      kBackground);
  Add(linesBox);
  // Markers use indexes 1 to kLines; index 0 of the ten-element array is never placed or shown
  // here.
  for (int line = 1; line <= kLines; ++line) {
    const Rect at = DiagramMarker(line);
    lineMarkers[line].SetPicture(MarkerPicture(line, true));
    lineMarkers[line].Move(kLeft + at.x, kRowsTop + at.y, at.w, at.h);
    Add(lineMarkers[line]);
  }
  // Each grid row gets a key label and a text label at the same top, each row 24 pixels below the
  // one before: row 19 stands at 74 + 19 × 24 = 530.
  for (int row = 0; row < kRows; ++row) {
    keyLabels_.push_back(std::make_unique<Label>("keyLabels", row));
    textLabels_.push_back(std::make_unique<Label>("textLabels", row));
    label(KeyLabel(row), 12, kPink, {kLeft, kRowsTop + row * kRowPitch, kKeyWidth, 22});
    // The text label starts at full width over the key label; ShowPage moves it past the key
    // column when its row has a key.
    label(TextLabel(row), 12, kYellow, {kLeft, kRowsTop + row * kRowPitch, kWidth, 22});
  }

  PlacePagingButtons(*this, previousButton, nextButton, closeButton, kBackground);
  previousButton.onClick = [this] { PreviousClick(); };
  nextButton.onClick = [this] { NextClick(); };
  closeButton.onClick = [this] { CloseClick(); };
}

bool RulesScreen::Open() {
  // Refused while the game is not quiet; the page last shown is left as it was.
  if (!QuietForScreens(game_)) return false;
  // Each opening starts again at page 1, whatever page was shown when the screen last closed.
  shown_ = 0;
  ShowPage();
  Show(true);
  return true;
}

void RulesScreen::PreviousClick() {
  // Ignored at the first page, as Next is at the last, so a key press at either end changes
  // nothing even though it does not pass through the disabled button.
  if (shown_ == 0) return;
  --shown_;
  ShowPage();
}

void RulesScreen::NextClick() {
  if (shown_ + 1 >= RulesPages().size()) return;
  ++shown_;
  ShowPage();
}

void RulesScreen::CloseClick() {
  Hide();
}

bool RulesScreen::Perform(Command command) {
  return PerformPaging(command, *this);
}

void RulesScreen::ShowPage() {
  const std::vector<RulesPage>& pages = RulesPages();
  const RulesPage& page = pages[shown_];
  // The buttons' enabled state mirrors the bounds the click handlers check.
  previousButton.SetEnabled(shown_ > 0);
  nextButton.SetEnabled(shown_ + 1 < pages.size());
  // The title counts from 1: with shown_ at 4 and seven pages it reads "Rules and Help - 5 of 7".
  titleLabel.SetCaption("Rules and Help - " + std::to_string(shown_ + 1) + " of " +
                        std::to_string(pages.size()));
  headingLabel.SetCaption(page.heading);
  linesBox.SetVisible(page.payLines);
  for (int line = 1; line <= kLines; ++line) lineMarkers[line].SetVisible(page.payLines);
  // On the pay lines' page, page row i goes into grid row i + 17; on every other page, page row i
  // is grid row i.
  const int first = page.payLines ? kRowsBelowLines : 0;
  for (int row = 0; row < kRows; ++row) {
    const int i = row - first;
    // Grid rows before the page's first row or after its last get a blank row, which clears
    // captions left by the previous page. Page rows beyond kRows are not shown.
    const bool used = i >= 0 && i < static_cast<int>(page.rows.size());
    const RulesRow blank;
    const RulesRow& r = used ? page.rows[i] : blank;
    KeyLabel(row).SetCaption(r.key);
    // A row without a first column spans the page.
    const int textLeft = r.key.empty() ? kLeft : kLeft + kKeyWidth;
    Label& text = TextLabel(row);
    // The right edge stays at kLeft + kWidth: with a key the text starts at 226 and is 538 wide,
    // without one it starts at 36 and is 728 wide.
    text.Move(textLeft, text.Top(), kLeft + kWidth - textLeft, text.Height());
    text.SetCaption(r.text);
  }
}

}  // namespace tindora
