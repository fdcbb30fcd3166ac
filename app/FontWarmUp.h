#pragma once

#include <latch>
#include <thread>

// Reads the installed fonts on a thread of its own while Qt connects to the
// display: fontconfig's configuration at once, Qt's list of families once
// the application exists. The window's first text would otherwise wait for
// both, one after the other; now it waits, on the font database's lock,
// only for what is left.
class TFontWarmUp {
public:
    TFontWarmUp();
    ~TFontWarmUp();

    // The application object exists: Qt's font database may be filled.
    // skip: the program ends without a window, so the list is not needed.
    void ApplicationReady(bool skip = false);

private:
    std::latch ready_{1};
    bool skip_ = false;
    std::thread thread_;
};
