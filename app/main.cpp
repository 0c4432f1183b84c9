// The game's program: its command line goes to the runner.
#include "platform/runner.h"

int main(int argc, char** argv) { return platform::runProgram({argv + 1, argv + argc}, ZEKRI_ASSETS); }
