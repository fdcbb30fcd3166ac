#include "Application.h"

#include "MessageBox.h"

namespace platform {
namespace {
QString applicationTitle;
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

// Kept apart from Qt's display name, which would be appended to every
// window's caption.
void TApplication::SetTitle(const QString& title) {
    applicationTitle = title;
    QCoreApplication::setApplicationName(title);
}

QString TApplication::Title() { return applicationTitle; }

void TApplication::ShowError(const QString& text) {
    MessageBox(nullptr, text, applicationTitle, TMsgIcon::Error, TMsgButtons::Ok);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    }
    return true;
}

}  // namespace platform
