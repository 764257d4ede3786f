/*
 * Shows a settled game's win step by step on a timer. Start evaluates the played reels into a
 * WinShowing. Each stepTimer tick then clears the reels and draws one step of that win, and Stop
 * returns to the settled picture. The tick and Stop share step_ and shown_, and Start always calls
 * Stop first.
 */
#include "ui/win_presentation.h"

#include <string>

#include "display/reel_drawing.h"
#include "display/win_marks.h"
#include "platform/conversions.h"

namespace tindora {

namespace {

constexpr Rgb kYellow{255, 255, 0};

}  // namespace

WinPresentation::WinPresentation(EventLoop& loop, Game& game, GameControls& controls,
                                 WinLines& lines)
    : stepTimer(loop, "winPresentationTimer", kStepMs),
      game_(game),
      controls_(controls),
      lines_(lines) {
  stepTimer.onTick = [this] { NextStep(); };
  lineWinLabel.font = {13.5, true};
  lineWinLabel.transparent = true;
  lineWinLabel.alignment = Align::Right;
  lineWinLabel.SetVisible(false);
}

void WinPresentation::Start(const PlayedGame& played) {
  // Stopping first ends any earlier cycle and puts step_ back to -1 before shown_ is replaced.
  Stop();
  const Evaluation evaluation = EvaluateReels(EvaluationInputOf(played));
  shown_ = ShowWin(evaluation, played.linesPlayed, played.betPerLine);
  // With no win, the timer stays off and step_ stays -1, so the picture is left as the settlement
  // drew it.
  if (shown_.Empty()) return;
  stepTimer.SetEnabled(true);
}

void WinPresentation::Stop() {
  stepTimer.SetEnabled(false);
  lineWinLabel.SetVisible(false);
  // At -1 no tick has drawn since Start, so the settled picture is still on the reels and needs no
  // repaint.
  if (step_ < 0) return;
  step_ = -1;
  ClearLines();
  DrawAllLines();
}

int WinPresentation::StepCount() const {
  // Three paying lines with a paying scatter give 5 steps, 0 to 4; without the scatter pay they
  // give 4.
  return 1 + shown_.lineCount + (shown_.scatterCredits > 0 ? 1 : 0);
}

void WinPresentation::ClearLines() {
  lines_.EraseWinLines();
  PixelCanvas& target = *controls_.reelWindow.Surface();
  const GameState& s = game_.State();
  // Reels count from 1. A held reel repaints with its own row order, and the others use the shared
  // one.
  for (int reel = 1; reel <= kReels; ++reel)
    RepaintReel(game_.ReelsToDraw()(reel), s.holdFlags[reel] ? s.holdRowOrders[reel] : s.rowOrder, target);
  FrameHeldScatters(game_.State(), controls_, game_.Reels());
}

void WinPresentation::DrawAllLines() {
  for (int i = 0; i < shown_.lineCount; ++i)
    lines_.DrawWinLine(shown_.lines[static_cast<std::size_t>(i)].line);
}

void WinPresentation::NextStep() {
  // The first tick turns -1 into 0, so the settled picture stays for one kStepMs.
  step_ = (step_ + 1) % StepCount();
  PixelCanvas& target = *controls_.reelWindow.Surface();
  const LinePalette palette = lines_.Palette();
  ClearLines();
  if (step_ == 0) {
    DrawAllLines();
    for (int i = 0; i < shown_.lineCount; ++i)
      MarkPayingSymbols(target, shown_.lines[static_cast<std::size_t>(i)], palette);
    MarkPayingScatters(target, shown_);
    lineWinLabel.SetVisible(false);
    return;
  }
  // Step k shows lines[k - 1]. Any later step is the scatter step, which exists only while
  // scatterCredits is above 0.
  if (step_ <= shown_.lineCount) {
    const PayingLine& line = shown_.lines[static_cast<std::size_t>(step_ - 1)];
    lines_.DrawWinLine(line.line);
    MarkPayingSymbols(target, line, palette);
    lineWinLabel.foreColour = PaletteColour(palette, line.line);
    lineWinLabel.SetCaption("Line " + std::to_string(line.line) + ": " + PlainForm(line.credits));
  } else {
    MarkPayingScatters(target, shown_);
    // Scatters have no line colour, so their caption is shown in fixed yellow.
    lineWinLabel.foreColour = kYellow;
    lineWinLabel.SetCaption("Scatter: " + PlainForm(shown_.scatterCredits));
  }
  lineWinLabel.SetVisible(true);
}

}  // namespace tindora
