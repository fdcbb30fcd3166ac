#include "MediaNotice.h"

#include <QtGlobal>

#include <atomic>
#include <cstdio>

namespace {

QtMessageHandler previousHandler = nullptr;
std::atomic<bool> soundReported{false};
std::atomic<bool> videoReported{false};

enum class TKind { Other, Sound, Video };

// The sound server or device named, whoever speaks (the clip's player
// too, for its audio track), is a sound problem; so is anything from the
// audio sink's categories. The rest of Qt Multimedia comes from the clip's
// player and its decoders.
TKind KindOf(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtWarningMsg && type != QtCriticalMsg) return TKind::Other;
    const QLatin1String category(context.category ? context.category : "");
    if (!category.startsWith(QLatin1String("qt.multimedia")) && !text.startsWith(QLatin1String("PulseAudioService")))
        return TKind::Other;
    const bool device = text.contains(QLatin1String("PulseAudio")) || text.contains(QLatin1String("audio device")) ||
                        text.contains(QLatin1String("Failed to connect")) ||
                        text.contains(QLatin1String("Connection refused"));
    const bool sink = category.contains(QLatin1String("pulseaudio")) ||
                      category.contains(QLatin1String("audiooutput")) ||
                      category.contains(QLatin1String("audioRenderer"));
    return device || sink ? TKind::Sound : TKind::Video;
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
