// One modal dialog shown three times over a window, as the victory clip's
// dialog is shown once for every game won: under a Wayland compositor each
// showing is told modal anew, and no showing asks twice for one surface,
// which would end the client. Exits with 0 once the third has closed.
#include "CompositorModality.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(600, 400);
    window.show();
    QDialog dialog(&window);
    dialog.resize(200, 100);
    TellCompositorWhenModal(dialog);

    int showings = 0;
    QTimer step;
    QObject::connect(&step, &QTimer::timeout, &dialog, [&] {
        if (dialog.isVisible())
            dialog.hide();
        else if (showings++ < 3)
            dialog.open();
        else
            application.quit();
    });
    step.start(700);
    return application.exec();
}
