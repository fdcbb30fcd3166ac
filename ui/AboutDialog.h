/*
 * Declares the about box, whose contents are all built by its constructor.
 */
#pragma once

#include <QDialog>

#include "Zoom.h"

// The about box.
class TAboutDialog : public QDialog {
public:
    // The zoom is applied once, during construction.
    explicit TAboutDialog(QWidget* parent, TZoom zoom = TZoom());
};
