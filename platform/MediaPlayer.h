#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QMediaPlayer;
class QAudioOutput;

namespace platform {

// Raised when a media file cannot be opened; carries the device's text.
class TDeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a file named by its bare name is found: the current directory
// first, then the program's own data directories.
QString FindDataFile(const QString& name);
// The directories FindDataFile searches, in its order.
QStringList DataSearchPath();
// Tests point the search at directories of their own, and back.
void SetDataDirectories(const QStringList& directories);
void UseDefaultDataDirectories();

class TVideoSurface;

// A media player for wave audio or, once it has a display, for video. It
// holds at most one open file; opening another closes the last and cuts it
// off.
class TMediaPlayer {
public:
    TMediaPlayer();
    ~TMediaPlayer();

    QString FileName;
    // Shows video on this control; without one, the player only sounds.
    void SetDisplay(QWidget* display);

    void Open();  // throws TDeviceError
    void Play();
    void Stop();
    // Stops, and lets a video's decoding pipeline go with all it holds.
    void Close();
    bool IsOpen() const { return open_; }

    // Decodes these waves ahead, so that the first request of each plays at
    // once; waves are decoded once per run and kept.
    static void PreloadWaves(const QStringList& names);

    // Tests follow which files are opened, in order.
    static void SetOpenObserver(std::function<void(const QString& fileName)> observer);

private:
    void OpenVideo(const QString& path);

    std::shared_ptr<const std::vector<std::int16_t>> wave_;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> output_;
    QWidget* display_ = nullptr;
    std::unique_ptr<TVideoSurface> video_;
    bool open_ = false;
};

}  // namespace platform
