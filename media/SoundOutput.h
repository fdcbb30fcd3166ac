#pragma once

#include "WaveDecoder.h"

#include <QObject>
#include <QThread>

// The program's one sound stream, run on a thread of its own so that a
// sound starts whatever the window's thread is doing. One sound at a time:
// a new one cuts off the one playing. A sound connects to the sound
// server unless a connection is kept; it is kept three seconds after a
// sound, so the sounds of a game start on it, and then closed, so the
// program and the server rest between sounds. A server that went away and
// came back is found by the next sound (afresh when a kept connection has
// lost it), and a new default device is used from the first sound after a
// rest. Nothing retries while the server is away: the next sound tries.
class TSoundOutput : public QObject {
    Q_OBJECT
public:
    explicit TSoundOutput(QObject* parent = nullptr);
    // Waits a bounded time for the sound thread: the sound library's calls
    // have no timeout, and a stalled server would hold the program's exit.
    ~TSoundOutput() override;

    // Loads the sound library's setup ahead with a connection made and
    // closed, so the first sound starts as quickly as the others; call
    // once the window shows.
    void Prepare();
    void Play(TWave wave);  // cuts off what plays
    void Stop();

private:
    class TStream;

    // Deleted with the output unless a stalled server holds it past the
    // time the end waits for it; then it is left to the process's exit.
    QThread* thread_;
    TStream* stream_;  // lives on thread_, which deletes it as it ends
    bool prepared_ = false;
};
