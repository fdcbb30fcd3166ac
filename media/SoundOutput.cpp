#include "SoundOutput.h"

#include "MediaNotice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

namespace {
constexpr int kBufferMs = 40;  // what the stream holds ahead
constexpr int kFeedMs = 10;
// Silence is written this long after a sound's end, so that its last
// samples are heard.
constexpr int kTailMs = 150;
// The connection stays this long after a sound for the next one: a fresh
// connection is several round trips to the server, which hold the next
// sound back.
constexpr int kLingerMs = 3000;
// How long the end waits for the sound thread, which closes the connection
// within milliseconds unless the server has stalled.
constexpr int kEndWaitMs = 500;

constexpr std::size_t SamplesFor(qint64 ms) { return static_cast<std::size_t>(ms * kOutputRate / 1000); }
constexpr std::uint32_t BytesFor(qint64 ms) { return static_cast<std::uint32_t>(SamplesFor(ms) * 2); }

QString PulseReason(int error) { return QString::fromLocal8Bit(pa_strerror(error)); }
}  // namespace

// Plays one wave at a time on a connection of its own, kept for the next
// wave a while; lives on the sound thread, where every call to the sound
// library is made.
class TSoundOutput::TStream : public QObject {
public:
    // The timers are the stream's children, so they move to the sound thread with it.
    TStream() : feed_(this), linger_(this) {
        feed_.setTimerType(Qt::PreciseTimer);
        connect(&feed_, &QTimer::timeout, this, &TStream::Feed);
        linger_.setSingleShot(true);
        linger_.setInterval(kLingerMs);
        connect(&linger_, &QTimer::timeout, this, &TStream::Close);
    }
    // A request the thread ended before taking goes under the same lock.
    ~TStream() override {
        Close();
        const std::lock_guard lock(mutex_);
        request_.reset();
    }

    void Prepare() {
        if (Open()) Close();
    }

    // From the window's thread: the newest request wins, and the sound
    // thread takes it under a lock of the standard library, which the
    // thread checker sees (Qt's own locks it does not).
    void Post(TWave wave) {
        {
            const std::lock_guard lock(mutex_);
            request_ = std::move(wave);
        }
        QMetaObject::invokeMethod(this, &TStream::TakeRequest, Qt::QueuedConnection);
    }

private:
    void TakeRequest() {
        std::optional<TWave> request;
        {
            const std::lock_guard lock(mutex_);
            request.swap(request_);
        }
        if (!request) return;
        Play(std::move(*request));
    }

    // A null or empty wave only stops what plays. A kept connection may
    // have lost its server since: the wave then goes to a fresh one.
    void Play(TWave wave) {
        linger_.stop();
        if (wave_) CutOff();
        if (!wave || wave->empty()) {
            Close();
            return;
        }
        if (server_ && Begin(wave)) return;
        Close();
        if (!Open()) return;
        if (!Begin(wave)) Failed();
    }

    // What the server still holds is dropped, and the sound with it.
    void CutOff() {
        feed_.stop();
        wave_.reset();
        int error = 0;
        if (server_ && pa_simple_flush(server_, &error) < 0) Close();
    }

    // What the server still holds is dropped with the connection.
    void Close() {
        feed_.stop();
        linger_.stop();
        wave_.reset();
        if (!server_) return;
        pa_simple_free(server_);
        server_ = nullptr;
    }

private:
    bool Open() {
        const pa_sample_spec format{PA_SAMPLE_S16LE, kOutputRate, 1};
        // Playback starts with the first write, which fills the buffer.
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.tlength = BytesFor(2 * kBufferMs);
        buffer.prebuf = BytesFor(kBufferMs);
        buffer.minreq = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        const QByteArray program = QCoreApplication::applicationName().toUtf8();
        int error = 0;
        server_ = pa_simple_new(nullptr, program.isEmpty() ? "zolvex" : program.constData(), PA_STREAM_PLAYBACK,
                                nullptr, "game sound", &format, nullptr, &buffer, &error);
        if (!server_) ReportSoundProblem(QStringLiteral("the audio output cannot be opened: ") + PulseReason(error));
        return server_ != nullptr;
    }

    // The wave's first samples on the open connection; false, with nothing
    // said yet, when the server is gone.
    bool Begin(const TWave& wave) {
        wave_ = wave;
        written_ = 0;
        clock_.start();
        if (!Write()) return false;
        feed_.start(kFeedMs);
        return true;
    }

    // Until the wave has been heard, then the connection waits for the next one.
    void Feed() {
        if (clock_.elapsed() >= qint64(wave_->size()) * 1000 / kOutputRate + kTailMs) {
            feed_.stop();
            wave_.reset();
            linger_.start();
        } else if (!Write()) {
            Failed();
        }
    }

    // Keeps the stream kBufferMs ahead of the clock: the wave, then
    // silence until the wave has been heard, so a short wave still fills
    // what the stream waits for to start.
    bool Write() {
        const std::size_t due = SamplesFor(clock_.elapsed() + kBufferMs);
        if (due <= written_) return true;
        std::vector<std::int16_t> chunk(due - written_, 0);
        if (written_ < wave_->size())
            std::copy_n(wave_->data() + written_, std::min(chunk.size(), wave_->size() - written_), chunk.data());
        if (pa_simple_write(server_, chunk.data(), chunk.size() * 2, &error_) < 0) return false;
        written_ = due;
        return true;
    }

    void Failed() {
        ReportSoundProblem(QStringLiteral("the audio output failed: ") + PulseReason(error_));
        Close();
    }

    std::mutex mutex_;
    std::optional<TWave> request_;  // under mutex_
    pa_simple* server_ = nullptr;
    QTimer feed_;
    QTimer linger_;  // closes the connection kept after a sound
    int error_ = 0;  // of the last write
    QElapsedTimer clock_;
    TWave wave_;
    std::size_t written_ = 0;  // samples of the wave and its tail
};

TSoundOutput::TSoundOutput(QObject* parent) : QObject(parent), thread_(new QThread), stream_(new TStream) {
    thread_->setObjectName(QStringLiteral("sound"));
    stream_->moveToThread(thread_);
    connect(thread_, &QThread::finished, stream_, &QObject::deleteLater);
    thread_->start();
}

TSoundOutput::~TSoundOutput() {
    thread_->quit();
    if (thread_->wait(QDeadlineTimer(kEndWaitMs))) {
        delete thread_;
        return;
    }
    // A running QThread must not be deleted; nothing is at risk in what
    // it holds (the sound, a connection), so it stays until the process
    // ends, kept where a leak checker sees it.
    static std::vector<QThread*> stalled;
    stalled.push_back(thread_);
}

void TSoundOutput::Prepare() {
    if (std::exchange(prepared_, true)) return;
    QMetaObject::invokeMethod(stream_, &TStream::Prepare, Qt::QueuedConnection);
}

void TSoundOutput::Play(TWave wave) {
    Prepare();
    stream_->Post(std::move(wave));  // a null wave stops, as Stop does
}

void TSoundOutput::Stop() { stream_->Post(nullptr); }

#include "moc_SoundOutput.cpp"
