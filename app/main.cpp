#include "AboutDlg.h"
#include "Application.h"
#include "Fonts.h"
#include "ResultDialogs.h"
#include "RulesDlg.h"
#include "VideoDlg.h"
#include "ZolvForm.h"

#include <QIcon>

int main(int argc, char** argv) {
    platform::TApplication application(argc, argv);
    platform::TApplication::SetTitle(QStringLiteral("Zolvex"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Zolvex"));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/zolvex_%1.png").arg(size));
    QGuiApplication::setWindowIcon(icon);
    platform::MapFonts();

    int status = 1;
    platform::Guarded([&] {
        TZolvForm zolvForm;
        TVideoDlg videoDlg(&zolvForm);
        TRulesDlg rulesDlg;
        TAboutDlg aboutDlg;
        TRedF redF;
        TBlueF blueF;
        TBlueRed blueRed;
        zolvForm.Dialogs = {&videoDlg, &rulesDlg, &aboutDlg, &redF, &blueF, &blueRed};
        zolvForm.show();
        status = application.exec();
    });
    return status;
}
