// The game's command line: --help and --version are answered on the terminal before any window exists.
#pragma once

#include <optional>

// Answers --help and --version (exit code 0) and refuses what the game does not know (exit code 2), all
// without a display; nothing when the game should start. Call it before the QApplication is made.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);
