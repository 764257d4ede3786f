// tindora-sim: the par sheet, simulations and auto-played sessions of the
// game, on the game's own libraries.
#include <iostream>
#include <string>
#include <vector>

#include "tools/sim/command_line.h"
#include "tools/sim/progress.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return tindora::sim::RunTool(args, std::cout, std::cerr, tindora::sim::StandardErrorIsTerminal());
}
