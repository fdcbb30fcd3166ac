#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

// Shows a clip's frames as pictures, painted like any widget: no rendering
// context, so nothing of the clip outlives its player. Each Play builds a
// fresh pipeline and Stop lets it go.
class TVideoView : public QWidget {
    Q_OBJECT
public:
    explicit TVideoView(QWidget* parent = nullptr);
    ~TVideoView() override;

    void Play(const QString& path);  // an empty path fails at once
    void Stop();                     // and lets the decoding pipeline go with its memory

signals:
    // The clip cannot be opened: emitted once per Play, from the event loop.
    void failed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Show(const QVideoFrame& frame);
    void Fail(const QString& reason);

    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QAudioOutput> audio_;
    std::unique_ptr<QMediaPlayer> player_;
    QImage picture_;
    int showing_ = 0;  // counts the Plays and Stops, so a late failure of an old one is dropped
    bool failing_ = false;
};
