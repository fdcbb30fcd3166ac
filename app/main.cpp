#include "CommandLine.h"
#include "DataFiles.h"
#include "MainWindow.h"
#include "MediaNotice.h"
#include "SoundOutput.h"
#include "SoundPlayer.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <ctime>
#include <thread>

int main(int argc, char** argv) {
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;
    // Fontconfig reads its configuration and cache while Qt connects to the
    // display, instead of after it, when the window's first text needs it.
    std::thread fonts([] { FcInit(); });
    QApplication application(argc, argv);
    const TStartArguments start = ReadStartArguments(argc, argv);
    if (start.Status) {
        fonts.join();
        return *start.Status;
    }
    // Qt lists the installed fonts while the window loads its pictures;
    // its first text waits on the font database's lock until then.
    std::thread fontList([] { QFontDatabase::families(); });
    QApplication::setApplicationName(QStringLiteral("Zolvex"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Zolvex"));
    WatchMediaMessages();
    std::srand(static_cast<unsigned>(std::time(nullptr)));  // the computer players' ties

    const TDataFiles files;
    TSoundOutput output;
    TSoundPlayer sound(files, output);
    TMainWindow window(files, sound);
    QObject::connect(&sound, &TSoundPlayer::fileProblem, &window, &TMainWindow::ShowSoundProblem);
    window.show();
    if (start.File) window.OpenFrom(*start.File);
    fonts.join();
    fontList.join();
    // The icon once the window is up: its pictures are read then.
    QTimer::singleShot(100, &window, [&window] {
        QIcon icon;
        for (int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/zolvex_%1.png").arg(size));
        window.setWindowIcon(icon);
    });
    return application.exec();
}
