#include "Sleep.h"

#include "Platform.h"

#include <QThread>

namespace platform {

void Sleep(QWidget& window, int milliseconds) {
    if (window.isVisible()) window.repaint();
    const int scaled = Scaled(milliseconds);
    if (scaled > 0) QThread::msleep(static_cast<unsigned long>(scaled));
}

}  // namespace platform
