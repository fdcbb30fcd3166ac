#pragma once

#include <QApplication>
#include <QString>

namespace platform {

// The application object: its title, and the default error display that
// shows an error escaping any event handler and lets the program go on.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    static void SetTitle(const QString& title);
    static QString Title();
    static void ShowError(const QString& text);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs an action the way an event handler runs: an error it raises goes
// to the default error display.
template <typename Action> void Guarded(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        TApplication::ShowError(QString::fromUtf8(error.what()));
    }
}

}  // namespace platform
