#include "MediaPlayer.h"

#include "AudioNotice.h"
#include "WaveOutput.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMediaPlayer>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <malloc.h>

#include <optional>

#ifndef ZOLVEX_DATA_DIR
#define ZOLVEX_DATA_DIR ""
#endif

namespace platform {

namespace {
std::optional<QStringList> dataDirectories;
std::function<void(const QString&)> openObserver;

QStringList DefaultDataDirectories() {
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir, programDir + QStringLiteral("/../share/zolvex"), QStringLiteral(ZOLVEX_DATA_DIR)};
}

// Each wave file is decoded once per run and kept, so that a request only
// starts what is already in memory.
TWave Wave(const QString& path) {
    static QHash<QString, TWave> waves;
    TWave& wave = waves[path];
    if (!wave) wave = DecodeWave(path);
    return wave;
}

// A video pipeline frees much memory at once; hand it back to the system
// rather than keep it for the rest of the run.
void ReturnFreedMemory() { malloc_trim(0); }
}  // namespace

namespace {
int Clamp(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }

// The decoder's planar frames turned into a picture by hand: the library's
// own conversion opens a rendering context that stays for the whole run.
QImage FramePicture(QVideoFrame frame) {
    if (!frame.map(QVideoFrame::ReadOnly)) return {};
    QImage picture;
    const QImage::Format direct = QVideoFrameFormat::imageFormatFromPixelFormat(frame.pixelFormat());
    if (direct != QImage::Format_Invalid) {
        picture = QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), direct).copy();
    } else if (frame.pixelFormat() == QVideoFrameFormat::Format_YUV420P) {
        picture = QImage(frame.size(), QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); ++y) {
            const uchar* luma = frame.bits(0) + y * frame.bytesPerLine(0);
            const uchar* cb = frame.bits(1) + (y / 2) * frame.bytesPerLine(1);
            const uchar* cr = frame.bits(2) + (y / 2) * frame.bytesPerLine(2);
            auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < frame.width(); ++x) {  // BT.601, studio range
                const int c = 298 * (luma[x] - 16);
                const int d = cb[x / 2] - 128;
                const int e = cr[x / 2] - 128;
                out[x] = qRgb(Clamp((c + 409 * e + 128) >> 8), Clamp((c - 100 * d - 208 * e + 128) >> 8),
                              Clamp((c + 516 * d + 128) >> 8));
            }
        }
    }
    frame.unmap();
    return picture;
}
}  // namespace

// Shows the frames of a video as pictures, painted like any widget: no
// rendering context, so nothing of the video outlives its player.
class TVideoSurface : public QWidget {
public:
    explicit TVideoSurface(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            frame_ = FramePicture(frame);
            update();
        });
    }
    QVideoSink* Sink() { return &sink_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (frame_.isNull()) return;
        const QSize fitted = frame_.size().scaled(size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted),
                          frame_);
    }

private:
    QVideoSink sink_;
    QImage frame_;
};

void SetDataDirectories(const QStringList& directories) { dataDirectories = directories; }
void UseDefaultDataDirectories() { dataDirectories.reset(); }

void TMediaPlayer::SetOpenObserver(std::function<void(const QString&)> observer) { openObserver = std::move(observer); }

QStringList DataSearchPath() {
    QStringList places = QStringList{QDir::currentPath()} + dataDirectories.value_or(DefaultDataDirectories());
    places.removeAll(QString());
    return places;
}

QString FindDataFile(const QString& name) {
    for (const QString& place : DataSearchPath()) {
        const QFileInfo file(QDir(place), name);
        if (file.isFile() && file.isReadable()) return file.absoluteFilePath();
    }
    return {};
}

void TMediaPlayer::PreloadWaves(const QStringList& names) {
    TWaveOutput::Instance();
    for (const QString& name : names)
        if (const QString path = FindDataFile(name); !path.isEmpty()) Wave(path);
}

TMediaPlayer::TMediaPlayer() = default;

TMediaPlayer::~TMediaPlayer() { Close(); }

void TMediaPlayer::SetDisplay(QWidget* display) {
    display_ = display;
    auto* layout = new QVBoxLayout(display);
    layout->setContentsMargins(0, 0, 0, 0);
}

// The file is looked up at every request, so one that appears later plays.
void TMediaPlayer::Open() {
    Close();
    if (openObserver) openObserver(FileName);
    const QString path = FindDataFile(FileName);
    if (path.isEmpty())
        throw TDeviceError(QStringLiteral("Не удалось открыть файл «%1»: файл не найден.").arg(FileName).toStdString());
    if (display_)
        OpenVideo(path);
    else
        wave_ = Wave(path);
    open_ = true;
}

// A fresh player and video surface for every showing: the pipeline and the
// surface's rendering context, with their threads, are let go on Close.
void TMediaPlayer::OpenVideo(const QString& path) {
    video_ = std::make_unique<TVideoSurface>(display_);
    display_->layout()->addWidget(video_.get());
    video_->show();
    player_ = std::make_unique<QMediaPlayer>();
    output_ = std::make_unique<QAudioOutput>();
    player_->setAudioOutput(output_.get());
    player_->setVideoSink(video_->Sink());
    player_->setSource(QUrl::fromLocalFile(path));
}

void TMediaPlayer::Play() {
    if (!open_) return;
    if (player_) player_->play();
    if (wave_) TWaveOutput::Instance().Play(wave_);
}

void TMediaPlayer::Stop() {
    if (!open_) return;
    if (player_) player_->stop();
    if (wave_) TWaveOutput::Instance().Stop();
}

void TMediaPlayer::Close() {
    Stop();
    open_ = false;
    wave_.reset();
    if (!player_) return;
    player_.reset();
    output_.reset();
    video_.reset();
    ReturnFreedMemory();
}

}  // namespace platform
