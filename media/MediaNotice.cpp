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

// Qt Multimedia's categories of sound output: its PulseAudio backend
// (qt.multimedia.pulseaudio.output, and .engine from Qt 6.5), the GStreamer
// backend's audio output (qt.multimedia.audiooutput) and the FFmpeg
// backend's audio renderer (qt.multimedia.ffmpeg.audioRenderer in Qt 6.4,
// all in lower case from 6.5). The rest of Qt Multimedia's categories are
// the clip's player and its decoders.
bool IsSoundCategory(QLatin1String category) {
    return category.startsWith(QLatin1String("qt.multimedia.pulseaudio.")) ||
           category == QLatin1String("qt.multimedia.audiooutput") ||
           category.compare(QLatin1String("qt.multimedia.ffmpeg.audiorenderer"), Qt::CaseInsensitive) == 0;
}

// Qt 6.4's PulseAudio engine and its audio sink warn in no category, each
// message with its fixed tag.
bool IsUncategorisedSound(const QString& text) {
    return text.startsWith(QLatin1String("PulseAudioService:")) ||
           text.startsWith(QLatin1String("No audio device detected"));
}

TKind KindOf(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtWarningMsg && type != QtCriticalMsg) return TKind::Other;
    const QLatin1String category(context.category ? context.category : "");
    if (category.startsWith(QLatin1String("qt.multimedia.")))
        return IsSoundCategory(category) ? TKind::Sound : TKind::Video;
    return category == QLatin1String("default") && IsUncategorisedSound(text) ? TKind::Sound : TKind::Other;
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
