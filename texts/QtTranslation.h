#pragma once

class QCoreApplication;

// Qt's own texts in Russian, as the rest of the interface: the file
// dialogs' columns and places, the standard buttons, the context menus of
// text fields. From Qt's translations folder; without it they stay in
// English, told once on the standard error.
void LoadQtTranslation(QCoreApplication& application);
