#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

#include "Zoom.h"

// What the program's dialogs share: a dialog border with a close button
// only, a fixed client size, the button-face colour and the small dialog
// font; the dialog is centred by its frame on its parent's screen, and
// assistive technology reads the caption as its name. Places and sizes are
// the design's, shown at the main window's zoom.
void SetUpDialog(QDialog& dialog, const QString& caption, QSize client, TZoom zoom);

// A label at a fixed place, in the dialog's font unless it is given another.
QLabel* AddLabel(QWidget& parent, const QString& text, const QRect& place, TZoom zoom);

// A frame drawn around controls, styled as a QFrame shape and shadow.
QFrame* AddFrame(QWidget& parent, int frameStyle, const QRect& place, TZoom zoom);

// The default button, 75 x 25, which accepts the dialog.
QPushButton* AddAcceptButton(QDialog& dialog, const QString& caption, QPoint topLeft, TZoom zoom);
