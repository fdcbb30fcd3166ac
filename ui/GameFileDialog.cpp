#include "GameFileDialog.h"

#include "CompositorModality.h"

#include <QDateTime>
#include <QLineEdit>
#include <QStandardPaths>

QFileDialog* GameFileDialog(QWidget* parent, QFileDialog::AcceptMode mode) {
    const bool save = mode == QFileDialog::AcceptSave;
    auto* dialog = new QFileDialog(parent, save ? QStringLiteral("Сохранить игру") : QStringLiteral("Открыть игру"),
                                   QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);  // open() ties it to the parent; a sheet has no title bar
    TellCompositorWhenModal(*dialog);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilters({QStringLiteral("Игры Zolvex (*.zolvex)"), QStringLiteral("Все файлы (*)")});
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Тип файлов:"));
    dialog->setLabelText(QFileDialog::Accept, save ? QStringLiteral("Сохранить") : QStringLiteral("Открыть"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
    // The name's completion popup left the window without an active frame
    // for a screen reader once the dialog closed: the board read nothing.
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setCompleter(nullptr);
    if (!save) return dialog;
    // Only a new name gets the suffix: an open takes the name as typed.
    dialog->setDefaultSuffix(QStringLiteral("zolvex"));
    dialog->selectFile(QDateTime::currentDateTime().toString(QStringLiteral("'zolvex-'yyyy-MM-dd-HHmm'.zolvex'")));
    return dialog;
}

QString FinishedGameFileName() {
    return QDateTime::currentDateTime().toString(QStringLiteral("'zolvex-оконченная-'yyyy-MM-dd-HHmm'.zolvex'"));
}
