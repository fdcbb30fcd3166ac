#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <stdexcept>

class QMediaPlayer;
class QAudioOutput;
class QSoundEffect;
class QVideoWidget;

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
    void Close();
    bool IsOpen() const { return open_; }

    // Tests follow which files are opened, in order.
    static void SetOpenObserver(std::function<void(const QString& fileName)> observer);

private:
    std::unique_ptr<QSoundEffect> wave_;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> output_;
    QVideoWidget* video_ = nullptr;
    bool open_ = false;
};

}  // namespace platform
