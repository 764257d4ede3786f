// The game's rules screen shows the return at each number of lines exactly
// as the par sheet prints it: the whole sheet computed here and its "Total
// return to player" row read back, against what the screen holds.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scripted_game.h"
#include "tools/sim/par_sheet.h"
#include "ui/rules_pages.h"

namespace tindora::sim {
namespace {

// The figures of a row of the printed sheet, by its name.
std::vector<std::string> SheetRow(const std::string& sheet, const std::string& name) {
  std::istringstream lines(sheet);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind(name, 0) != 0) continue;
    std::istringstream figures(line.substr(name.size()));
    std::vector<std::string> row;
    for (std::string f; figures >> f;) row.push_back(f);
    return row;
  }
  return {};
}

TEST(RulesReturnsTest, TheRulesScreenShowsThePrintedParSheetsReturn) {
  std::ostringstream sheet;
  PrintParSheet(sheet, ComputeParSheet({}));
  const std::vector<std::string> lines = SheetRow(sheet.str(), "Lines played");
  const std::vector<std::string> returns = SheetRow(sheet.str(), "Total return to player, %");
  ASSERT_EQ(lines, (std::vector<std::string>{"1", "3", "5", "7", "9"}));
  ASSERT_EQ(returns.size(), lines.size());

  ScriptedGame g;
  g.Start();
  g.Press(Key::I);
  while (g.rules.headingLabel.Caption() != "The game's return" && g.rules.nextButton.Enabled())
    g.rules.nextButton.Click();
  ASSERT_EQ(g.rules.headingLabel.Caption(), "The game's return");
  std::vector<std::string> shown;
  for (int row = 0; row < RulesScreen::kRows; ++row) {
    const std::string key = g.rules.KeyLabel(row).Caption();
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (key == lines[i] + (i == 0 ? " line" : " lines"))
        shown.push_back(g.rules.TextLabel(row).Caption());
  }
  std::vector<std::string> printed;
  for (const std::string& r : returns) printed.push_back(r + " %");
  EXPECT_EQ(shown, printed);
}

}  // namespace
}  // namespace tindora::sim
