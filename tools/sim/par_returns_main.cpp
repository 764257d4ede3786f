// Writes the game's return at each number of lines, as the par sheet
// computes it, into a header for the rules screen: the build runs it, so the
// figures the player reads are the par sheet's and are written nowhere else.
//   tindora-par-returns <header>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "tools/sim/par_sheet.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tindora-par-returns <header>\n";
    return 2;
  }
  const tindora::sim::ParSheet par = tindora::sim::ComputeParSheet({});
  std::ofstream out(argv[1], std::ios::trunc);
  out << "#pragma once\n"
         "// Made by tindora-par-returns while the game is built: the total return to\n"
         "// the player of the par sheet (tindora-sim par), in percent, per lines played.\n"
         "namespace tindora {\n\n"
         "struct ParReturn {\n"
         "  int lines;\n"
         "  const char* percent;\n"
         "};\n\n"
         "inline constexpr ParReturn kParReturns[] = {\n";
  for (const tindora::sim::ParLine& l : par.lines) {
    char figure[32];
    // As the par sheet prints its "Total return to player, %" row.
    std::snprintf(figure, sizeof figure, "%.4f", static_cast<double>(l.totalRtp * 100));
    out << "    {" << l.lines << ", \"" << figure << "\"},\n";
  }
  out << "};\n\n}  // namespace tindora\n";
  out.close();
  if (!out) {
    std::cerr << "tindora-par-returns: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
