#include "CommandLine.h"
#include "DataFiles.h"
#include "MainWindow.h"
#include "MediaNotice.h"
#include "SoundOutput.h"
#include "SoundPlayer.h"

#include <QApplication>
#include <QIcon>

#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zolvex"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Zolvex"));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/zolvex_%1.png").arg(size));
    QGuiApplication::setWindowIcon(icon);
    WatchMediaMessages();
    std::srand(static_cast<unsigned>(std::time(nullptr)));  // the computer players' ties

    const TDataFiles files;
    TSoundOutput output;
    TSoundPlayer sound(files, output);
    TMainWindow window(files, sound);
    QObject::connect(&sound, &TSoundPlayer::fileProblem, &window, &TMainWindow::ShowSoundProblem);
    window.show();
    return application.exec();
}
