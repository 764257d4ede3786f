/*
 * Shows recorded games one at a time over the whole main window. shown_ counts back from the
 * newest game, which is 0: Previous steps to older games and Next to newer ones. ShowGame fills
 * each label from one of the free text helpers and redraws the reels. Those helpers turn a
 * PlayedGame into lines of text, and DrawReels copies each reel's symbol pictures before drawing
 * the winning lines over them.
 */
#include "ui/history_screen.h"

#include <cstdio>

#include "engine/game.h"
#include "engine/reel_building.h"
#include "engine/reel_windows.h"
#include "platform/picture_catalogue.h"
#include "ui/paging_buttons.h"
#include "ui/quiet_game.h"

namespace tindora {

namespace {

constexpr Rgb kBackground{128, 0, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kPink{255, 128, 255};
constexpr int kRowHeight = 128;

std::string Whole(std::int64_t n) {
  return std::to_string(n);
}

}  // namespace

std::string GameHeading(const PlayedGame& g) {
  // A negative time counts as 0; the seconds are shown modulo one day, so 3725 gives 01:02:05.
  const int t = g.time < 0 ? 0 : g.time;
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", t / 3600 % 24, t / 60 % 60, t % 60);
  return "Game " + Whole(g.number) + " at " + clock + " - " + Whole(g.linesPlayed) +
         (g.linesPlayed == 1 ? " line" : " lines") + " at " + Whole(g.betPerLine);
}

std::string SeriesText(const PlayedGame& g) {
  std::string text = g.free ? "Free game" : "Paid game";
  // Armed on a free game means its series starts again; armed on a paid game means it won free
  // games.
  if (g.armed) text += g.free ? " - the series starts again" : " - won free games";
  if (g.free || g.armed) {
    if (g.freeGamesLeft > 1) text += " - " + Whole(g.freeGamesLeft) + " free games to go";
    if (g.freeGamesLeft == 1) text += " - 1 free game to go";
    if (g.freeGamesLeft == 0) text += " - the last of its series";
  }
  return text;
}

std::string WinsText(const PlayedGame& g) {
  // A game with no win but with scatters still reports "Won 0" and its scatters.
  if (g.win == 0 && g.scatters == 0) return "No win";
  std::string text = "Won " + Whole(g.win);
  std::string lines;
  for (int line = 1; line <= g.linesPlayed; ++line) {
    if (g.lineWins[line] == 0) continue;
    lines += (lines.empty() ? ": line " : ", line ") + Whole(line) + " pays " +
             Whole(std::int64_t{g.lineWins[line]} * g.betPerLine);
  }
  text += lines;
  if (g.scatters > 0) text += " - " + Whole(g.scatters) + " scatters";
  return text;
}

std::string GambleText(const PlayedGame& g) {
  if (g.gambles.empty()) return "";
  std::string text = "Gamble:";
  for (std::size_t i = 0; i < g.gambles.size(); ++i) {
    const GambleBet& b = g.gambles[i];
    text += (i == 0 ? " " : "; ") + b.choice + ", drew " + b.card + (b.won ? ", won" : ", lost");
  }
  return text;
}

std::string BalanceText(const PlayedGame& g, bool percent) {
  if (!percent)
    return "Credits before " + Whole(g.balanceBefore) + ", after " + Whole(g.FinalBalance());
  // The Percent game keeps no credits: what the game played and what it won,
  // its gambles settled.
  const std::int64_t stake = g.free ? 0 : std::int64_t{g.linesPlayed} * g.betPerLine;
  // The final balance less the balance before the win was added, which is the win after its
  // gambles: a balanceAfter of 150 with a win of 50 and a final 200 gives 200 - 100 = 100.
  const std::int64_t won = g.win > 0 ? g.FinalBalance() - (g.balanceAfter - g.win) : 0;
  return "Played " + Whole(stake) + ", won " + Whole(won);
}

HistoryScreen::HistoryScreen(const Game& game, const PictureStore& pictures)
    : Window("HistoryScreen", "Game History", 800, 600),
      game_(game),
      pictures_(pictures),
      winLines_(reelsBox.MakeSurface(728, 384, kBackground), reelBackground_) {
  backColour = kBackground;
  holdsInput = true;  // it lies over the whole main window: nothing behind it may act
  PlaceControls();
}

void HistoryScreen::PlaceControls() {
  auto label = [this](Label& l, double points, Rgb colour, Rect at) {
    l.font = {points, true};
    l.foreColour = colour;
    l.transparent = true;
    l.Move(at.x, at.y, at.w, at.h);
    Add(l);
  };
  label(titleLabel, 18, kYellow, {36, 8, 728, 30});
  label(gameLabel, 13.5, kYellow, {36, 44, 728, 24});
  label(seriesLabel, 13.5, kPink, {36, 70, 728, 24});
  reelsBox.Move(36, 100, 728, 384);
  Add(reelsBox);
  label(winsLabel, 12, kYellow, {36, 490, 728, 22});
  label(gambleLabel, 12, kYellow, {36, 514, 728, 22});
  label(balanceLabel, 12, kYellow, {36, 538, 728, 22});

  PlacePagingButtons(*this, previousButton, nextButton, closeButton, kBackground);
  previousButton.onClick = [this] { PreviousClick(); };
  nextButton.onClick = [this] { NextClick(); };
  closeButton.onClick = [this] { CloseClick(); };
}

bool HistoryScreen::Open() {
  // Refuses while the game is not quiet enough for screens; otherwise it always opens at the
  // newest game.
  if (!QuietForScreens(game_)) return false;
  shown_ = 0;
  ShowGame();
  Show(true);
  return true;
}

void HistoryScreen::PreviousClick() {
  // Stops at the oldest game; with no games at all, 0 + 1 >= 0 returns at once.
  if (shown_ + 1 >= game_.History().Games().size()) return;
  ++shown_;
  ShowGame();
}

void HistoryScreen::NextClick() {
  if (shown_ == 0) return;
  --shown_;
  ShowGame();
}

void HistoryScreen::CloseClick() {
  Hide();
}

bool HistoryScreen::Perform(Command command) {
  return PerformPaging(command, *this);
}

void HistoryScreen::ShowGame() {
  const auto& games = game_.History().Games();
  previousButton.SetEnabled(shown_ + 1 < games.size());
  nextButton.SetEnabled(shown_ > 0);
  // Cleared first, so an empty history or a skipped reel leaves no picture from the last game
  // shown.
  reelsBox.Surface()->Fill(kBackground);
  if (games.empty()) {
    titleLabel.SetCaption("Game History");
    gameLabel.SetCaption("No games played yet");
    for (Label* l : {&seriesLabel, &winsLabel, &gambleLabel, &balanceLabel}) l->SetCaption("");
    return;
  }
  // Index from the end: shown_ 0 is the last entry in the list, the newest game.
  const PlayedGame& g = games[games.size() - 1 - shown_];
  titleLabel.SetCaption("Game History - " + Whole(static_cast<std::int64_t>(shown_ + 1)) + " of " +
                        Whole(static_cast<std::int64_t>(games.size())));
  gameLabel.SetCaption(GameHeading(g));
  seriesLabel.SetCaption(SeriesText(g));
  winsLabel.SetCaption(WinsText(g));
  gambleLabel.SetCaption(GambleText(g));
  balanceLabel.SetCaption(BalanceText(g, game_.PercentMode()));
  DrawReels(g);
}

// Each reel shows its three rows as it came to rest: a held reel under the
// order it was held with, the others under the game's.
void HistoryScreen::DrawReels(const PlayedGame& g) {
  PixelCanvas& canvas = *reelsBox.Surface();
  for (int reel = 1; reel <= kReels; ++reel) {
    const int stop = g.stops[reel];
    // A stop outside the reel's strip leaves that reel's column blank.
    if (stop < 1 || stop > kStripLengths[reel]) continue;
    int order = g.held[reel] ? g.holdOrders[reel] : g.rowOrder;
    // An order outside 1 to 6 falls back to order 0.
    if (order < 1 || order > 6) order = 0;
    for (int row = 1; row <= 3; ++row) {
      const PixelCanvas& picture =
          pictures_.Get(SymbolPicture(kReelWindows.rows[reel][stop][order][row]));
      canvas.CopyFrom(picture, Rect{0, 0, picture.Width(), picture.Height()},
                      (reel - 1) * kReelPitch, (row - 1) * kRowHeight);
    }
  }
  // Lines past kLines are skipped, and a winning line marked as below a scatter gets no line
  // drawn.
  for (int line = 1; line <= g.linesPlayed && line <= kLines; ++line)
    if (g.lineWins[line] != 0 && !g.lineBelowScatter[line]) winLines_.DrawWinLine(line);
}

}  // namespace tindora
