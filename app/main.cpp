/*
 * Starts the program in a fixed order: arguments that need no display, the font thread,
 * QApplication, the remaining arguments, then the data files, sound and window, and last the event
 * loop. The window is built from the files and the sound player, and as a later local it is
 * destroyed before them.
 */
#include "CommandLine.h"
#include "DataFiles.h"
#include "FontWarmUp.h"
#include "MainWindow.h"
#include "MediaNotice.h"
#include "QtTranslation.h"
#include "SoundOutput.h"
#include "SoundPlayer.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;
    TFontWarmUp fonts;
    QApplication application(argc, argv);
    const TStartArguments start = ReadStartArguments(argc, argv);
    // Leaving here never reaches ApplicationReady below; the destructor of fonts releases the
    // waiting thread instead, with skip set, so it can be joined.
    if (start.Status) return *start.Status;
    fonts.ApplicationReady();
    LoadQtTranslation(application);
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
    // The icon once the window is up: its pictures are read then.
    QTimer::singleShot(100, &window, [&window] {
        QIcon icon;
        for (int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/zolvex_%1.png").arg(size));
        window.setWindowIcon(icon);
    });
    return application.exec();
}
