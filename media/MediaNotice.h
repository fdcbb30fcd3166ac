#pragma once

#include <QString>

// Without an audio device or a decoder, Qt warns at every sound or clip.
// Once WatchMediaMessages is called, the first sound warning is told as
// one line of the program's own on standard error; the clip's first
// warning is kept as the reason its line gives, should the clip fail. The
// rest are dropped, and so is what Qt Multimedia says for information.
void WatchMediaMessages();
// "zolvex: no sound: …", once per run.
void ReportSoundProblem(const QString& text);
// "zolvex: the victory clip cannot play: …", once per run, with the clip's
// first warning as the reason when there was one.
void ReportVideoProblem(const QString& text);
