/*
 * Decodes PCM wave files to 16 bit mono at one fixed rate and plays one sound at a time through a
 * stream that stays open. The first Instance call starts a sound thread, whose worker owns the
 * audio sink and a feed timer. Play and Stop only change the shared state under its mutex; the
 * timer reads from that state and writes samples, or silence, to the sink. Starting a sound
 * therefore never waits for a device to open.
 */
#include "WaveOutput.h"

#include "AudioNotice.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

// Copies bytes because a field may lie unaligned. On a read past the end the value stays as it
// was, so missing format fields keep their zeros and the data branch rejects them.
template <typename T> bool ReadAt(const QByteArray& bytes, qsizetype at, T& value) {
    if (at < 0 || at + static_cast<qsizetype>(sizeof(T)) > bytes.size()) return false;
    std::memcpy(&value, bytes.constData() + at, sizeof(T));
    return true;
}

struct TFormat {
    std::uint16_t Channels = 0;
    std::uint32_t Rate = 0;
    std::uint16_t Bits = 0;
};

// One sample of a frame, mixed down to mono and scaled to 16 bit.
std::int16_t MonoSample(const char* frame, const TFormat& format) {
    int sum = 0;
    for (int channel = 0; channel < format.Channels; ++channel) {
        if (format.Bits == 16) {
            std::int16_t value;
            std::memcpy(&value, frame + channel * 2, 2);
            sum += value;
        } else {
            // 8 bit samples are unsigned around 128: 128 becomes 0, 0 becomes -32768 and 255
            // becomes 32512.
            sum += (static_cast<unsigned char>(frame[channel]) - 128) * 256;
        }
    }
    // The average of 16 bit values fits 16 bits again, so the cast loses nothing.
    return static_cast<std::int16_t>(sum / format.Channels);
}

}  // namespace

TWave DecodeWave(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return {};
    TFormat format;
    // The chunks follow the 12 byte RIFF header, each with a 4 byte id and a 4 byte size before
    // its body.
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        std::uint32_t size = 0;
        ReadAt(bytes, at + 4, size);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            std::uint16_t encoding = 0;
            if (!ReadAt(bytes, body, encoding) || encoding != 1) return {};  // PCM only
            ReadAt(bytes, body + 2, format.Channels);
            ReadAt(bytes, body + 4, format.Rate);
            ReadAt(bytes, body + 14, format.Bits);
        } else if (id == "data") {
            // The format chunk has to come before the data; otherwise these fields are still zero
            // and the result is null.
            if (format.Channels == 0 || format.Rate == 0 || (format.Bits != 8 && format.Bits != 16)) return {};
            const qsizetype frameBytes = format.Channels * format.Bits / 8;
            // A declared size beyond the end of the file is cut to the bytes present, and a
            // partial last frame is dropped: 10 bytes of 16 bit stereo make 2 frames.
            const qsizetype frames = std::min<qsizetype>(size, bytes.size() - body) / frameBytes;
            // Nearest-sample rate conversion: the effects are short and bright.
            const auto outFrames = static_cast<qsizetype>(frames * double(TWaveOutput::kRate) / format.Rate);
            auto samples = std::make_shared<std::vector<std::int16_t>>(static_cast<std::size_t>(outFrames));
            for (qsizetype n = 0; n < outFrames; ++n) {
                // At half the output rate, outputs 0, 1, 2, 3 read frames 0, 0, 1, 1; the min
                // keeps the index on the last frame.
                const qsizetype source = std::min(frames - 1, n * qsizetype(format.Rate) / TWaveOutput::kRate);
                (*samples)[static_cast<std::size_t>(n)] =
                    MonoSample(bytes.constData() + body + source * frameBytes, format);
            }
            return samples;
        }
        // Chunk bodies are padded to an even length: after a size of 5 the next chunk starts 6
        // bytes on.
        at = body + size + (size & 1);
    }
    return {};
}

// What the stream plays, shared between the window's thread, which starts
// and stops sounds, and the sound thread, which reads them out.
struct TWaveOutput::TState {
    std::mutex Mutex;
    TWave Playing;
    std::size_t Position = 0;

    // Fills the buffer with the sound playing, then silence.
    void Read(char* data, qint64 length) {
        auto* out = reinterpret_cast<std::int16_t*>(data);
        const auto count = static_cast<std::size_t>(length / 2);
        std::size_t filled = 0;
        {
            std::lock_guard lock(Mutex);
            if (Playing) {
                // Position never passes the end while a sound is set, so this unsigned difference
                // cannot wrap.
                filled = std::min(count, Playing->size() - Position);
                std::copy_n(Playing->data() + Position, filled, out);
                Position += filled;
                if (Position >= Playing->size()) Playing.reset();
            }
        }
        // Needs no lock, as it touches only the caller's buffer.
        std::fill(out + filled, out + count, std::int16_t{0});
    }
};

namespace {

constexpr int kBufferMs = 40;  // what the stream holds ahead: the latency of a sound
constexpr int kFeedMs = 5;

QThread* soundThread = nullptr;
QObject* soundWorker = nullptr;  // lives on the sound thread, owns the stream

// Runs as the application goes, while its objects still work.
void StopSoundThread() {
    // The sink and timer are the worker's children and must be destroyed on their own thread. The
    // blocking call makes sure that is done before the thread's loop is told to quit.
    QMetaObject::invokeMethod(
        soundWorker, [] { delete soundWorker; }, Qt::BlockingQueuedConnection);
    soundThread->quit();
    soundThread->wait();
    delete soundThread;
    soundThread = nullptr;
}

}  // namespace

TWaveOutput::TWaveOutput() : state_(std::make_shared<TState>()) {
    WatchAudioMessages();
    soundThread = new QThread;
    soundThread->setObjectName(QStringLiteral("sound"));
    soundWorker = new QObject;
    soundWorker->moveToThread(soundThread);
    soundThread->start();
    // Qt calls post routines from the application object's destructor.
    qAddPostRoutine(StopSoundThread);
    // The worker belongs to the sound thread, so this is queued and runs there. The captured state
    // is shared, which keeps it alive for the feed timer.
    QMetaObject::invokeMethod(soundWorker, [worker = soundWorker, state = state_] {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            // Without a device no timer is started; Play still stores its wave, but nothing reads
            // it.
            ReportAudioProblem(QStringLiteral("no audio output device"));
            return;
        }
        QAudioFormat format;
        format.setSampleRate(kRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        auto* sink = new QAudioSink(device, format, worker);
        // bytesForDuration takes microseconds, hence the factor 1000.
        sink->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
        QIODevice* stream = sink->start();
        if (!stream) {
            ReportAudioProblem(QStringLiteral("the audio output cannot be opened"));
            return;
        }
        // Keeps the stream's buffer full: what is written now is heard once
        // the buffer ahead of it has played.
        auto* feed = new QTimer(worker);
        QObject::connect(feed, &QTimer::timeout, worker, [sink, stream, state] {
            // Clearing the lowest bit keeps to whole 16 bit samples: 1765 free bytes become 1764.
            const qint64 free = sink->bytesFree() & ~qint64(1);
            if (free <= 0) return;
            QByteArray chunk(free, Qt::Uninitialized);
            state->Read(chunk.data(), free);
            stream->write(chunk);
        });
        // Far shorter than the 40 ms buffer, so a late tick or two does not let it run dry.
        feed->start(kFeedMs);
    });
}

// The first call starts the thread and stream; PreloadWaves makes it early so that the first sound
// need not.
TWaveOutput& TWaveOutput::Instance() {
    static TWaveOutput output;
    return output;
}

void TWaveOutput::Play(TWave wave) {
    std::lock_guard lock(state_->Mutex);
    // Replaces a sound still playing; both fields change under one lock, so the sound thread never
    // pairs the new wave with the old position.
    state_->Playing = std::move(wave);
    state_->Position = 0;
}

void TWaveOutput::Stop() {
    std::lock_guard lock(state_->Mutex);
    // Samples already written to the stream are still heard; silence follows them.
    state_->Playing.reset();
}

}  // namespace platform
