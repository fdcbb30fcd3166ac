#include "SoundOutput.h"

#include "MediaNotice.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {
constexpr int kBufferMs = 40;  // what the stream holds ahead
constexpr int kFeedMs = 10;
// The stream stays open this long after a sound's end, so its last
// samples are heard before it closes.
constexpr int kTailMs = 150;
}  // namespace

// Plays one wave at a time; its objects live on the sound thread.
class TSoundOutput::TStream : public QObject {
public:
    // The timer is the stream's child, so it moves to the sound thread with it.
    TStream() : feed_(this) {
        feed_.setTimerType(Qt::PreciseTimer);
        connect(&feed_, &QTimer::timeout, this, &TStream::Feed);
    }
    ~TStream() override { Close(); }

    void Play(TWave wave) {
        Close();  // a fresh stream cuts off the old sound at once
        if (!wave || wave->empty() || !Open()) return;
        wave_ = std::move(wave);
        position_ = 0;
        clock_.start();
        Feed();
        feed_.start(kFeedMs);
    }

    // The stream goes with its connection to the sound server.
    void Close() {
        feed_.stop();
        wave_.reset();
        if (!sink_) return;
        sink_->disconnect(this);
        sink_->stop();
        sink_.release()->deleteLater();  // Close may run inside the sink's own signal
        device_ = nullptr;
    }

private:
    bool Open() {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            ReportSoundProblem(QStringLiteral("no audio output device"));
            return false;
        }
        QAudioFormat format;
        format.setSampleRate(kOutputRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
        device_ = sink_->start();
        if (!device_ || sink_->error() != QAudio::NoError) {
            ReportSoundProblem(QStringLiteral("the audio output cannot be opened"));
            sink_.reset();
            device_ = nullptr;
            return false;
        }
        connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State) {
            if (sink_ && (sink_->error() == QAudio::OpenError || sink_->error() == QAudio::FatalError)) {
                ReportSoundProblem(QStringLiteral("the audio output failed"));
                Close();
            }
        });
        return true;
    }

    // Writes what fits of the wave, then silence until the wave has been
    // heard: a short wave still fills what the stream waits for to start.
    void Feed() {
        const qint64 endMs = qint64(wave_->size()) * 1000 / kOutputRate + kTailMs;
        if (clock_.elapsed() >= endMs) {
            Close();
            return;
        }
        const std::size_t room = static_cast<std::size_t>(sink_->bytesFree() / 2);
        if (room == 0) return;
        std::vector<std::int16_t> chunk(room, 0);
        const std::size_t count = std::min(room, wave_->size() - position_);
        std::copy_n(wave_->data() + position_, count, chunk.data());
        position_ += count;
        device_->write(reinterpret_cast<const char*>(chunk.data()), qint64(room) * 2);
    }

    std::unique_ptr<QAudioSink> sink_;
    QIODevice* device_ = nullptr;  // the sink's
    QTimer feed_{this};            // a child, so it moves to the sound thread with the stream
    QElapsedTimer clock_;
    TWave wave_;
    std::size_t position_ = 0;
};

TSoundOutput::TSoundOutput(QObject* parent) : QObject(parent), stream_(new TStream) {
    thread_.setObjectName(QStringLiteral("sound"));
    stream_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, stream_, &QObject::deleteLater);
    thread_.start();
}

TSoundOutput::~TSoundOutput() {
    thread_.quit();
    thread_.wait();
}

void TSoundOutput::Prepare() {
    if (devices_) return;
    // A sound playing on a device that went stops; the next one opens the new default.
    devices_ = std::make_unique<QMediaDevices>();
    connect(devices_.get(), &QMediaDevices::audioOutputsChanged, this,
            [stream = stream_] { QMetaObject::invokeMethod(stream, [stream] { stream->Close(); }); });
    // The backend settles on the sound thread, as the first sound would have it.
    QMetaObject::invokeMethod(stream_, [] { QMediaDevices::defaultAudioOutput(); });
}

void TSoundOutput::Play(TWave wave) {
    Prepare();
    QMetaObject::invokeMethod(stream_, [stream = stream_, wave = std::move(wave)] { stream->Play(wave); });
}

void TSoundOutput::Stop() {
    QMetaObject::invokeMethod(stream_, [stream = stream_] { stream->Close(); });
}

#include "moc_SoundOutput.cpp"
