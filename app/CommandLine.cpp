#include "CommandLine.h"

#include "DataFiles.h"
#include "KeyTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Prints to standard output; a write that fails (a full disk, a closed
// pipe) is said on standard error and gives status 1.
int PrintOut(const QByteArray& text) {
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
    help += QStringLiteral("  %1 %2\n")
                .arg(QStringLiteral("Tab"), -24)
                .arg(QStringLiteral("between the board and the radio groups; Esc back"));
    help += QStringLiteral("\nSound and video files are looked for by name in, in this order:\n");
    for (const QString& place : TDataFiles().SearchPath()) help += QStringLiteral("  %1\n").arg(QDir::cleanPath(place));
    help += QStringLiteral(
        "\nExit status: 0 when done, 1 when this help or the version cannot be\n"
        "written (one line on standard error says why), 2 for a bad argument.\n");
    return help;
}

// Qt's own options, which QApplication takes out of the arguments once it
// exists; some also take the word after them as their value.
enum class TQtOption { None, Alone, WithValue };

TQtOption FindQtOption(std::string_view word) {
    constexpr std::string_view withValue[] = {"-platform",
                                              "-platformpluginpath",
                                              "-platformtheme",
                                              "-plugin",
                                              "-qwindowgeometry",
                                              "-geometry",
                                              "-qwindowtitle",
                                              "-title",
                                              "-qwindowicon",
                                              "-icon",
                                              "-session",
                                              "-display",
                                              "-name",
                                              "-visual",
                                              "-style",
                                              "-stylesheet"};
    constexpr std::string_view alone[] = {"-reverse", "-testability", "-widgetcount", "-nograb",
                                          "-dograb",  "-qdebug",      "-qdevel"};
    // Qt also takes the value in the word for these.
    constexpr std::string_view joined[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};
    if (word.starts_with("--")) word.remove_prefix(1);  // Qt takes either
    const auto is = [word](std::string_view name) { return word == name; };
    const auto joins = [word](std::string_view prefix) { return word.starts_with(prefix); };
    if (std::ranges::any_of(withValue, is)) return TQtOption::WithValue;
    if (std::ranges::any_of(alone, is) || std::ranges::any_of(joined, joins)) return TQtOption::Alone;
    return TQtOption::None;
}

bool IsOption(std::string_view word) { return word.starts_with('-') && word != "-"; }

// One line on standard error and status 2, as for every bad argument.
int Refuse(const char* what, const std::string& word) {
    std::fprintf(stderr, "zolvex: %s '%s' (see zolvex --help)\n", what, word.c_str());
    return 2;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    bool help = false;
    bool version = false;
    bool hasFile = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--help" || word == "-h") {
            help = true;
        } else if (word == "--version") {
            version = true;
        } else if (const TQtOption qtOption = FindQtOption(word); qtOption != TQtOption::None) {
            if (qtOption == TQtOption::WithValue) ++i;
        } else if (IsOption(word)) {
            return Refuse("unknown option", word);
        } else if (hasFile) {
            return Refuse("unexpected argument", word);
        } else {
            hasFile = true;
        }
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
        const bool option = IsOption(word);
        if (!option && !start.File) {
            start.File = QFile::decodeName(argv[i]);
            continue;
        }
        start.Status = Refuse(option ? "unknown option" : "unexpected argument", word);
        return start;
    }
    return start;
}
