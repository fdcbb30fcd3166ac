#pragma once

#include "WaveDecoder.h"

#include <QObject>
#include <QThread>

#include <memory>

class QMediaDevices;

// The program's one sound stream, run on a thread of its own so that a
// sound starts whatever the window's thread is doing. One sound at a time:
// a new one cuts off the one playing. The stream exists only while a sound
// plays, so the program and the sound server rest between sounds, and each
// sound opens it afresh on the default device of the moment: a restarted
// server or a new device is used by the next sound. Make one for the run:
// Qt's sound backend settles on the thread that first opens a stream and
// connects again to a returning server (3 s after losing it) from there.
class TSoundOutput : public QObject {
    Q_OBJECT
public:
    explicit TSoundOutput(QObject* parent = nullptr);
    ~TSoundOutput() override;

    // Connects to the sound server ahead, so the first sound starts as
    // quickly as the others; call once the window shows.
    void Prepare();
    void Play(TWave wave);  // cuts off what plays
    void Stop();

private:
    class TStream;

    QThread thread_;
    TStream* stream_;                         // lives on thread_, which deletes it as it ends
    std::unique_ptr<QMediaDevices> devices_;  // from Prepare or the first sound: it connects to the sound server
};
