#pragma once

class QDialog;

// GNOME's compositor before xdg-dialog (mutter 43) places a window with a
// parent by its own first-fit rule and centres it over the parent only when
// it knows it as a modal dialog, which it learns through its gtk_shell1
// extension. While the dialog is modal, each showing tells it so, where the
// compositor offers that extension and Qt does not tell it through
// xdg-dialog itself. Elsewhere, X11 included, nothing changes.
void TellCompositorWhenModal(QDialog& dialog);
