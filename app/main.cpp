#include "Application.h"
#include "CommandLine.h"
#include "Program.h"

#include <QIcon>

int main(int argc, char** argv) {
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) return *status;
    platform::TApplication application(argc, argv);
    platform::TApplication::SetTitle(QStringLiteral("Zolvex"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Zolvex"));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/zolvex_%1.png").arg(size));
    QGuiApplication::setWindowIcon(icon);

    int status = 1;
    platform::Guarded([&] {
        TProgram program;
        program.ZolvForm.show();
        status = application.exec();
    });
    return status;
}
