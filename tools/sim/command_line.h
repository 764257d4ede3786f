#pragma once
// The command line of tindora-sim: par, simulate, session, autoplay and
// recall.
#include <ostream>
#include <string>
#include <vector>

namespace tindora::sim {

// Runs the tool; returns the exit status: 0 done, 1 a failed run (the meters
// of an auto-played session do not balance, a file cannot be written, recall
// finds no history it can read), 2 bad arguments. Messages on `err` start
// with "tindora-sim: ". `showProgress` draws a progress bar on `err`.
int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            bool showProgress);

}  // namespace tindora::sim
