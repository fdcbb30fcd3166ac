#include "VideoView.h"

#include "MediaNotice.h"
#include "VideoFrames.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <malloc.h>

TVideoView::TVideoView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

TVideoView::~TVideoView() { Stop(); }

void TVideoView::Play(const QString& path) {
    Stop();
    if (path.isEmpty()) {
        Fail(QStringLiteral("the clip's file is not found"));
        return;
    }
    sink_ = std::make_unique<QVideoSink>();
    audio_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    connect(sink_.get(), &QVideoSink::videoFrameChanged, this, &TVideoView::Show);
    connect(player_.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& text) { Fail(text); });
    // A clip that opens but shows no picture is no failure: the view stays
    // black until the dialog's time is up.
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia) Fail(QStringLiteral("the clip's file is not a playable video"));
    });
    player_->setAudioOutput(audio_.get());
    player_->setVideoSink(sink_.get());
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
}

void TVideoView::Stop() {
    ++showing_;
    failing_ = false;
    if (player_) {
        player_->disconnect(this);
        sink_->disconnect(this);
        player_.reset();
        audio_.reset();
        sink_.reset();
        // A pipeline frees much memory at once: hand it back to the system.
        malloc_trim(0);
    }
    picture_ = {};
    update();
}

// The end of a clip leaves its last picture; only a frame that cannot be
// shown fails.
void TVideoView::Show(const QVideoFrame& frame) {
    if (!frame.isValid()) return;
    QImage picture = FramePicture(frame);
    if (picture.isNull()) {
        Fail(QStringLiteral("frames of pixel format %1 cannot be shown").arg(int(frame.pixelFormat())));
        return;
    }
    picture_ = std::move(picture);
    update();
}

// Later, from the event loop: the player may be the one calling.
void TVideoView::Fail(const QString& reason) {
    if (failing_) return;
    failing_ = true;
    ReportVideoProblem(reason);
    QTimer::singleShot(0, this, [this, showing = showing_] {
        if (showing != showing_) return;
        Stop();
        emit failed();
    });
}

void TVideoView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (picture_.isNull()) return;
    // A 640x480 picture in an 800x400 widget becomes 533x400 and starts at x = 133, with black on
    // both sides.
    const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted),
                      picture_);
}

#include "moc_VideoView.cpp"
