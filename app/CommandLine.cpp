/*
 * Reads the argument list in two passes, one before QApplication exists and one after. The first
 * looks only for the help and version words, anywhere in the list, and answers them by printing;
 * the second runs on what QApplication has left in argc and argv, keeps the file name and stops at
 * the first word it cannot place. Both hand back an optional exit status, and an empty one means
 * that the program goes on.
 */
#include "CommandLine.h"

#include "DataFiles.h"
#include "KeyTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Prints to standard output; a write that fails (a full disk, a closed
// pipe) is said on standard error and gives status 1.
int PrintOut(const QByteArray& text) {
    // Standard output may be buffered, so fputs can succeed before anything is written; the flush
    // makes a late failure show here, while it can still be reported.
    if (std::fputs(text.constData(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
    std::fprintf(stderr, "zolvex: cannot write the output: %s\n", std::strerror(errno));
    return 1;
}

QString Help() {
    QString help = QStringLiteral(
        "Usage: zolvex [--help | --version] [Qt options] [FILE]\n"
        "\n"
        "Zolvex, a board game for red and blue on a hexagonal board; each side is\n"
        "played by a person or by one of three computer players. Games are set up\n"
        "and played in the main window. FILE, a game or a layout saved with Ctrl+S,\n"
        "is opened at start. Qt's own options, such as -style NAME or\n"
        "-platform NAME, are taken as Qt takes them.\n"
        "\n"
        "  -h, --help   print this help and exit\n"
        "  --version    print the version and exit\n"
        "\n"
        "Keys in the main window:\n");
    help += KeyHelp();
    const std::pair<const char*, const char*> moreKeys[] = {
        {"Tab", "between the board and the radio groups; Esc back"},
        {"Ctrl++, Ctrl+=", "zoom the window and its dialogs a step (25 %) larger, up to 300 %"},
        {"Ctrl+-", "a step smaller, down to 50 %"},
        {"Ctrl+0", "back to 100 %"},
    };
    // The negative width pads the keys on the right to 24 characters, so the actions line up;
    // longer keys are not cut.
    for (const auto& [keys, action] : moreKeys)
        help += QStringLiteral("  %1 %2\n").arg(QString::fromUtf8(keys), -24).arg(QString::fromUtf8(action));
    help += QStringLiteral("\nSound and video files are looked for by name in, in this order:\n");
    for (const QString& place : TDataFiles().SearchPath()) help += QStringLiteral("  %1\n").arg(QDir::cleanPath(place));
    help += QStringLiteral(
        "\nExit status: 0 when done, 1 when this help or the version cannot be\n"
        "written (one line on standard error says why), 2 for a bad argument.\n");
    return help;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // A flag stays set once seen and the scan runs to the end, so order does not matter: given
        // both words, help wins because it is tested first.
        help = help || word == "--help" || word == "-h";
        version = version || word == "--version";
    }
    if (help) {
        const QCoreApplication application(argc, argv);  // for the program's own directory
        return PrintOut(Help().toLocal8Bit());
    }
    if (version) return PrintOut("zolvex " ZOLVEX_VERSION "\n");
    return std::nullopt;
}

TStartArguments ReadStartArguments(int argc, char** argv) {
    TStartArguments start;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // A lone "-" counts as a file name. With the arguments "a b", a becomes File and b ends
        // the scan as an unexpected argument with status 2.
        const bool option = word.starts_with('-') && word != "-";
        if (!option && !start.File) {
            start.File = QFile::decodeName(argv[i]);
            continue;
        }
        const char* what = option ? "unknown option" : "unexpected argument";
        std::fprintf(stderr, "zolvex: %s '%s' (see zolvex --help)\n", what, word.c_str());
        start.Status = 2;
        return start;
    }
    return start;
}
