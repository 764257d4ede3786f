/*
 * Builds the rules screen's seven pages of text, with pays, scatter awards, card-bet odds and the
 * return per line count filled from the engine's tables and the par figures. Each page has its own
 * builder in the anonymous namespace. RulesPages calls them all once, on first use, into a
 * function-local static, so every later call returns the same vector by reference. Pays formats a
 * run of counts up to the reel count, and ReturnPage adds one row per par entry.
 */
#include "ui/rules_pages.h"

#include "engine/card_bet.h"
#include "engine/game_state.h"
#include "engine/pay_table.h"
#include "par_returns.h"

namespace tindora {

namespace {

// The decimal text of a count or a pay, for joining into the pages' strings.
std::string N(int n) {
  return std::to_string(n);
}

// "1 pays 2, 2 pay 25, 3 pay 300, 4 pay 2000 and 5 pay 5000"
template <typename PayOf>
std::string Pays(int from, PayOf pay) {
  std::string text;
  // Counts run from `from` through kReels; the last is joined by " and ", the others by ", ", and
  // only a count of 1 takes "pays". With from 2 and five reels this reads "2 pay a, 3 pay b, 4 pay
  // c and 5 pay d". A `from` above kReels gives an empty string.
  for (int count = from; count <= kReels; ++count) {
    if (!text.empty()) text += count == kReels ? " and " : ", ";
    text += N(count) + (count == 1 ? " pays " : " pay ") + N(pay(count));
  }
  return text;
}

// The only page with payLines set, and it has three rows: the rules screen starts this page at
// grid row 17 of its 20, so these fill the last three exactly.
RulesPage PayLinesPage() {
  return {"The nine pay lines",
          true,
          {{"", "Each line runs across the five reels as drawn. 1, 3, 5, 7 or 9"},
           {"", "lines are played, from line 1 up: the LINES buttons choose."},
           {"", "A line pays equal symbols in a row from the first reel, times the bet."}}};
}

RulesPage SymbolsPage() {
  // The pay table is indexed by symbol, then by the count in a row; the substitute's run starts at
  // 1 and the scatter's at 2, where the text begins.
  const auto substitute = [](int count) { return kPayTable[kSubstitute][count]; };
  const auto scatter = [](int count) { return ScatterAward(count); };
  return {"The beer glass and the apple",
          false,
          {{"", "The beer glass is the substitute: on a line it stands in for every"},
           {"", "symbol but the apple. A line pays the higher of its two wins: the"},
           {"", "symbols as they show, or with each beer glass taken as the first"},
           {"", "other symbol of the line."},
           {"", "Beer glasses in a row from the first reel pay on their own:"},
           {"", Pays(1, substitute) + "."},
           {"", ""},
           {"", "The apple is the scatter: it pays wherever it shows on a reel, not"},
           {"", "along a line. Apples count from the first reel on: reels 1 and 2"},
           {"", "must both show one, and each next reel in a row with one adds one."},
           {"", Pays(2, scatter) + ","},
           {"", "paid on every line played."},
           {"", ""},
           {"", "Every pay is per credit bet on a line, and each line pays its"},
           {"", "highest win. Scorecard (S) shows the whole pay table."}}};
}

RulesPage FreeGamesPage() {
  return {"Free games",
          false,
          {{"", "Two or more counted apples in a paid game win 3 free games at that"},
           {"", "game's lines and bet. Click Here To Play Free Games (Space, Enter)"},
           {"", "starts them; the next ones follow by themselves."},
           {"", ""},
           {"", "The reels with counted apples are held: they do not spin and keep"},
           {"", "their apples, which pay again in every free game."},
           {"", ""},
           {"", "In a free game an apple counts on any reel. More counted apples"},
           {"", "than the series had hold their reels too and renew it: 3 free"},
           {"", "games again, from the next click on the button."},
           {"", ""},
           {"", "With all five reels held, each free game pays five apples' award"},
           {"", "and the series runs out."},
           {"", ""},
           {"", "A free game costs nothing, though with Credits the balance must"},
           {"", "still cover the stake. The series' wins are added up under the"},
           {"", "reels; a series and the game that wins it offer no Double Up."}}};
}

// The odds and the bet limit are printed from kColourPays, kSuitPays and kMostCardBets, so
// changing those constants changes this page with them.
RulesPage DoubleUpPage() {
  return {"Double Up",
          false,
          {{"", "After a win outside a free-game series, Double Up (U) bets the"},
           {"", "win on the colour or the suit of the next card."},
           {"", ""},
           {"Red, Black", "the right colour pays " + N(kColourPays) + " for 1"},
           {"The suits", "the right suit pays " + N(kSuitPays) + " for 1"},
           {"", "A wrong guess loses the amount bet."},
           {"", ""},
           {"", "What a card wins may be bet again, at most " + N(kMostCardBets) +
                    " bets per win. Take Win"},
           {"", "ends the gamble and counts the amount into the win."}}};
}

RulesPage ReturnPage() {
  RulesPage page{"The game's return",
                 false,
                 {{"", "What the game pays back in the long run, as a share of the credits"},
                  {"", "played, free games included: every outcome counted exactly (the"},
                  {"", "par sheet of tindora-sim par, its total return to player)."},
                  {"", ""},
                  {"Lines played", "Return"}}};
  // One row per par entry, in kParReturns order; a count of 1 reads "1 line", any other count
  // reads "N lines".
  for (const LinesReturn& r : ReturnsByLines())
    page.rows.push_back({r.lines == 1 ? "1 line" : N(r.lines) + " lines", r.figure});
  // An empty row leaves a blank line before the closing notes.
  page.rows.push_back({"", ""});
  page.rows.push_back({"", "The return does not depend on the bet per line. A session of"});
  page.rows.push_back({"", "games may win or lose far more than this share."});
  return page;
}

RulesPage GameKeysPage() {
  return {"Keys in the game",
          false,
          {{"Space, Enter", "play again at the selected bet; the free games"},
           {"1, 3, 5, 7, 9", "play that many lines"},
           {"F1 to F5", "BET 1, 2, 5, 10, 20: plays at once"},
           {"A", "Auto-Play (choose its limits), Stop"},
           {"U", "Double Up"},
           {"P", "the Player Menu"},
           {"H", "the history of games"},
           {"I, ?", "these rules"},
           {"S", "Scorecard"},
           {"Q", "Quit"},
           {"F11", "full screen on and off"},
           {"Escape", "closes the menu, else leaves full screen"},
           {"M", "the sound off and on, on every screen"},
           {"+, -", "the sound up and down, on every screen"}}};
}

// Rows with a key and no text act as subheadings naming the screen whose keys follow. At 19 rows
// this page is one short of the screen's 20.
RulesPage ScreenKeysPage() {
  return {"Keys on the other screens",
          false,
          {{"Player Menu", ""},
           {"Up, Down", "the amount up and down by the increment"},
           {"I, G", "the other Increment, the other Game Type"},
           {"A, T", "Add Credits, Take Out Credits"},
           {"H, R or ?", "History, Rules"},
           {"E, Escape", "Exit"},
           {"Scorecard", ""},
           {"Escape, E", "Exit Scorecard (also Enter, Space, S)"},
           {"History, Rules", ""},
           {"Left, P", "Previous"},
           {"Right, N", "Next"},
           {"Escape, C", "Close (also H in the history, I and ? here)"},
           {"Double Up", ""},
           {"R, B", "red, black"},
           {"H, D, S, C", "hearts, diamonds, spades, clubs"},
           {"T, Escape", "Take Win"},
           {"Auto Play", ""},
           {"G, L, W", "the next games, loss limit, single win limit"},
           {"Enter, Escape", "Start, Cancel (also Space, C)"}}};
}

}  // namespace

// Copies each par entry into a display pair, adding " %" to the printed figure, so "92.5311"
// becomes "92.5311 %".
std::vector<LinesReturn> ReturnsByLines() {
  std::vector<LinesReturn> returns;
  for (const ParReturn& r : kParReturns)
    returns.push_back({r.lines, std::string(r.percent) + " %"});
  return returns;
}

// Built once on the first call, under the language's rules for function-local statics, and kept
// for the program's life. The rules screen indexes this vector by its page number, so this order
// is the paging order.
const std::vector<RulesPage>& RulesPages() {
  static const std::vector<RulesPage> pages = {PayLinesPage(),  SymbolsPage(), FreeGamesPage(),
                                               DoubleUpPage(),  ReturnPage(),  GameKeysPage(),
                                               ScreenKeysPage()};
  return pages;
}

}  // namespace tindora
