#pragma once

#include <QFileDialog>

// The file dialog for game files, in the Documents folder, shown without
// waiting and gone once closed. A save offers a dated name.
QFileDialog* GameFileDialog(QWidget* parent, QFileDialog::AcceptMode mode);
// The dated name a save offers for a game played to its end.
QString FinishedGameFileName();
