#include "MediaNotice.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QtGlobal>

#include <atomic>
#include <cstdio>

namespace {

QtMessageHandler previousHandler = nullptr;
std::atomic<bool> soundReported{false};
std::atomic<bool> videoReported{false};
// The clip's first warning, kept as the reason should the clip fail: a
// decoder also warns of what it recovers from (an unknown stream length).
QMutex clipWarningLock;
QString clipWarning;

enum class TKind { Other, Sound, Video };

// The sound server or device named, whoever speaks (the clip's player
// too, for its audio track), is a sound problem; so is anything from the
// audio sink's categories. The rest of Qt Multimedia comes from the clip's
// player and its decoders.
TKind KindOf(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtWarningMsg && type != QtCriticalMsg) return TKind::Other;
    const QLatin1String category(context.category ? context.category : "");
    const bool device = text.contains(QLatin1String("PulseAudio")) || text.contains(QLatin1String("audio device")) ||
                        text.contains(QLatin1String("Failed to connect")) ||
                        text.contains(QLatin1String("Connection refused"));
    if (!category.startsWith(QLatin1String("qt.multimedia")))
        return text.startsWith(QLatin1String("PulseAudioService")) || text.startsWith(QLatin1String("No audio device"))
                   ? TKind::Sound
                   : TKind::Other;
    const bool sink = category.contains(QLatin1String("pulseaudio")) ||
                      category.contains(QLatin1String("audiooutput")) ||
                      category.contains(QLatin1String("audioRenderer"));
    return device || sink ? TKind::Sound : TKind::Video;
}

// May run on any thread: the audio backend and the decoders report from their own.
void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    switch (KindOf(type, context, text)) {
    case TKind::Sound: ReportSoundProblem(text); return;
    case TKind::Video: {
        const QMutexLocker locker(&clipWarningLock);
        if (clipWarning.isEmpty()) clipWarning = text;
        return;
    }
    case TKind::Other: break;
    }
    if (previousHandler)
        previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

}  // namespace

void ReportSoundProblem(const QString& text) {
    if (!soundReported.exchange(true))
        std::fprintf(stderr, "zolvex: no sound: %s (further sound warnings are not shown)\n", qPrintable(text));
}

void ReportVideoProblem(const QString& text) {
    if (videoReported.exchange(true)) return;
    QString reason = text;
    {
        const QMutexLocker locker(&clipWarningLock);
        if (!clipWarning.isEmpty()) reason = clipWarning;
    }
    std::fprintf(stderr, "zolvex: the victory clip cannot play: %s (further clip warnings are not shown)\n",
                 qPrintable(reason));
}

void WatchMediaMessages() {
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(Handle);
        // What the FFmpeg backend tells of itself at every start (its
        // version, the hardware decoders) is for Qt's developers;
        // QT_LOGGING_RULES still turns it on.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.*.info=false"));
        return true;
    }();
    (void)installed;
}
