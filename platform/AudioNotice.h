#pragma once

#include <QString>

namespace platform {

// Without an audio device or a multimedia backend, Qt warns at every sound.
// Once this is called, the first such warning of the run is shown as one
// line of the program's own on standard error and the rest are dropped.
void WatchAudioMessages();
// The same one line, for a problem the program finds itself.
void ReportAudioProblem(const QString& text);

}  // namespace platform
