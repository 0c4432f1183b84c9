// The command line of the game's program.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Runs the game as the arguments say (see --help). The result is the program's exit code: 0 for a
// clean run, 1 when it could not start or finish its work, 2 for bad arguments.
int runProgram(const std::vector<std::string>& arguments, const std::string& defaultAssets);

}  // namespace platform
