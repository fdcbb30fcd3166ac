/*
 * Puts a filter before Qt's message handler: audio warnings become a single line on standard
 * error, and other messages go to the handler that was there before. Problems reported directly
 * share the same flag, so whichever comes first takes the line.
 */
#include "AudioNotice.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>

namespace platform {
namespace {
QtMessageHandler previousHandler = nullptr;
std::atomic<bool> reported{false};

bool IsAudioMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtWarningMsg && type != QtCriticalMsg) return false;
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    return category.startsWith(QLatin1String("qt.multimedia")) || text.startsWith(QLatin1String("PulseAudioService")) ||
           text.contains(QLatin1String("No audio device"));
}

// May run on any thread: the audio backend reports from its own.
void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!IsAudioMessage(type, context, text)) {
        if (previousHandler)
            previousHandler(type, context, text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
        return;
    }
    ReportAudioProblem(text);
}
}  // namespace

void ReportAudioProblem(const QString& text) {
    // The exchange tests and sets in one step, so of two threads reporting together just one
    // prints.
    if (!reported.exchange(true))
        std::fprintf(stderr, "zolvex: no sound: %s (further sound warnings are not shown)\n", qPrintable(text));
}

void WatchAudioMessages() {
    // A static initializer runs once, even with several threads. A second installation would save
    // Handle as its own previous handler, and an ordinary message would then recurse without end.
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(Handle);
        return true;
    }();
    (void)installed;
}

}  // namespace platform
