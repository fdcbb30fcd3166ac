#include "MediaNotice.h"

#include <QtGlobal>

#include <atomic>
#include <cstdio>

namespace {

QtMessageHandler previousHandler = nullptr;
std::atomic<bool> soundReported{false};
std::atomic<bool> videoReported{false};

enum class TKind { Other, Sound, Video };

// The audio sink and the device list speak of audio or the sound server;
// everything else of Qt Multimedia comes from the clip's player and its
// decoders (even about the clip's own audio track).
TKind KindOf(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtWarningMsg && type != QtCriticalMsg) return TKind::Other;
    const QLatin1String category(context.category ? context.category : "");
    const bool multimedia = category.startsWith(QLatin1String("qt.multimedia"));
    const bool player = category.contains(QLatin1String("player")) || category.contains(QLatin1String("video")) ||
                        category.contains(QLatin1String("gstreamer")) || text.contains(QLatin1String("decoder")) ||
                        text.contains(QLatin1String("demultiplex")) || text.contains(QLatin1String("Stream"));
    const bool sink = category.contains(QLatin1String("audio")) || category.contains(QLatin1String("pulse")) ||
                      text.startsWith(QLatin1String("PulseAudioService")) ||
                      text.contains(QLatin1String("No audio device"));
    if (sink && !player) return TKind::Sound;
    if (multimedia) return TKind::Video;
    return TKind::Other;
}

// May run on any thread: the audio backend and the decoders report from their own.
void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    switch (KindOf(type, context, text)) {
    case TKind::Sound: ReportSoundProblem(text); return;
    case TKind::Video: ReportVideoProblem(text); return;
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
    if (!videoReported.exchange(true))
        std::fprintf(stderr, "zolvex: the victory clip cannot play: %s (further clip warnings are not shown)\n",
                     qPrintable(text));
}

void WatchMediaMessages() {
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(Handle);
        return true;
    }();
    (void)installed;
}
