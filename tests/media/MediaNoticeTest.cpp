#include "MediaNotice.h"

#include <QLoggingCategory>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cstdio>

#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(playerCategory, "qt.multimedia.player")
Q_LOGGING_CATEGORY(pulseCategory, "qt.multimedia.pulseaudio.output")
// As Qt 6.5 and later name the FFmpeg backend's audio renderer.
Q_LOGGING_CATEGORY(rendererCategory, "qt.multimedia.ffmpeg.audiorenderer")

// What the code writes to standard error while it runs.
QString StandardError(const std::function<void()>& code) {
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    code();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    file.seek(0);
    return QString::fromLocal8Bit(file.readAll());
}

// A decoder's warning is the clip's: it is told, as the reason, only once
// the clip fails, and leaves the sound's one line for a real sound
// problem. Each kind is told once per run, so this test needs a process
// in which no other has spoken yet: ctest gives each test its own, and run
// whole the binary has it before the sound and clip tests.
TEST(MediaNotice, TellsSoundAndClipProblemsApartOnceEach) {
    WatchMediaMessages();
    const QString warned = StandardError([] {
        qCWarning(playerCategory, "No decoder available for type 'video/x-h265'");
        qCWarning(playerCategory, "Could not demultiplex stream.");
        qCInfo(playerCategory, "Using a decoder");
        qCWarning(rendererCategory, "Stream error: Connection terminated");
        qCWarning(pulseCategory, "Stream error: Connection refused");
        qWarning("PulseAudioService: pa_context_connect() failed");
        qWarning("No audio device detected");
        ReportSoundProblem(QStringLiteral("no audio output device"));
    });
    EXPECT_EQ(warned.split('\n', Qt::SkipEmptyParts),
              (QStringList{"zolvex: no sound: Stream error: Connection terminated (further sound warnings are not "
                           "shown)"}));
    const QString failed = StandardError([] { ReportVideoProblem(QStringLiteral("no frame was decoded")); });
    EXPECT_EQ(failed.split('\n', Qt::SkipEmptyParts),
              (QStringList{"zolvex: the victory clip cannot play: No decoder available for type 'video/x-h265' "
                           "(further clip warnings are not shown)"}));
}

}  // namespace
