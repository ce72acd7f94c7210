#pragma once

#include <optional>

// Answers the command line before anything of the window exists, so that it needs no display:
// --version and --help print their text, an unknown option or an argument says so in one line
// on stderr. Returns the status to end the program with, or nothing when there is no option and
// the window is to open.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);
