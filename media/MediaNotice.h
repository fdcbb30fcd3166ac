#pragma once

#include <QString>

// Without an audio device or a decoder, Qt warns at every sound or clip.
// Once WatchMediaMessages is called, the first such warning of each kind
// is told as one line of the program's own on standard error, the rest
// are dropped; a sound problem and a clip problem each have their line.
void WatchMediaMessages();
// "zolvex: no sound: …", once per run.
void ReportSoundProblem(const QString& text);
// "zolvex: the victory clip cannot play: …", once per run.
void ReportVideoProblem(const QString& text);
