#pragma once

#include <QString>

#include <optional>

// Checks the arguments before Qt starts, so without a display: answers
// --help and --version, and refuses an unknown option or a second file.
// Qt's own options are let through for QApplication. Returns the exit
// status when the program ends here.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// What is left once QApplication has taken its own options (-style,
// -platform, ...): at most one FILE to open at start.
struct TStartArguments {
    std::optional<QString> File;
    std::optional<int> Status;  // set when the program ends here
};
// Anything else is refused as above, with one line on standard error and
// status 2.
TStartArguments ReadStartArguments(int argc, char** argv);
