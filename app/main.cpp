#include "platform/runner.h"

int main(int argc, char** argv) { return platform::runProgram({argv + 1, argv + argc}, ZEKRI_ASSETS); }
