#pragma once

#include "WaveDecoder.h"

#include <QObject>
#include <QThread>

// The program's one sound stream, run on a thread of its own so that a
// sound starts whatever the window's thread is doing. One sound at a time:
// a new one cuts off the one playing. Each sound connects to the sound
// server afresh and the connection closes with the sound, so the program
// and the server rest between sounds, a server that went away and came
// back is found by the next sound, and a new default device is used by
// it. Nothing retries while the server is away: the next sound tries.
class TSoundOutput : public QObject {
    Q_OBJECT
public:
    explicit TSoundOutput(QObject* parent = nullptr);
    ~TSoundOutput() override;

    // Loads the sound library's setup ahead with a connection made and
    // closed, so the first sound starts as quickly as the others; call
    // once the window shows.
    void Prepare();
    void Play(TWave wave);  // cuts off what plays
    void Stop();

private:
    class TStream;

    QThread thread_;
    TStream* stream_;  // lives on thread_, which deletes it as it ends
    bool prepared_ = false;
};
