#pragma once

class QWidget;

// While a modal dialog is up, the keyboard stays in it: a compositor that
// grants Qt's request to focus the main window, as a dialog closes and the
// next opens, would leave the keys where no key is taken.
void KeepKeysInModalDialogs(QWidget& window);
