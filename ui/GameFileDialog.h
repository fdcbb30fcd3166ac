#pragma once

#include <QFileDialog>

// The file dialog for game files, in the Documents folder, shown without
// waiting and gone once closed. A save offers a dated name.
QFileDialog* GameFileDialog(QWidget* parent, QFileDialog::AcceptMode mode);
