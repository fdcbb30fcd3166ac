#pragma once

#include <QString>

#include <optional>

// --help and --version are answered before Qt starts, so without a
// display. Returns the exit status when the program ends here.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// What is left once QApplication has taken its own options (-style,
// -platform, ...): at most one FILE to open at start.
struct TStartArguments {
    std::optional<QString> File;
    std::optional<int> Status;  // set when the program ends here
};
// An unknown option or a second file is refused with one line on
// standard error and status 2.
TStartArguments ReadStartArguments(int argc, char** argv);
