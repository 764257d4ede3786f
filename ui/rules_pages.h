#pragma once
// What the rules screen says, page by page: the pay lines, the beer glass
// and the apple, the free games, the double-up, the game's return and the
// keys. Pays, awards and returns are read from the game's own tables (the
// return from the par sheet's computation, made when the game is built), so
// the words cannot drift from the rules.
#include <string>
#include <vector>

namespace tindora {

// One row of a page: a key or a name in the first column (may be empty),
// then what it says. A row without a first column spans the page.
struct RulesRow {
  std::string key;
  std::string text;
};

struct RulesPage {
  std::string heading;
  bool payLines = false;  // the nine lines drawn above the rows
  std::vector<RulesRow> rows;
};

const std::vector<RulesPage>& RulesPages();

// The game's return to the player at each number of lines, as the par sheet
// prints it: the lines ("1 line", "3 lines"...) and the figure ("92.5311 %").
struct LinesReturn {
  int lines;
  std::string figure;
};
std::vector<LinesReturn> ReturnsByLines();

}  // namespace tindora
