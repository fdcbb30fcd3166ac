#include "MediaNotice.h"
#include "SoundOutput.h"
#include "SoundServer.h"

#include <QApplication>

#include <gtest/gtest.h>

TSoundServer* soundServer = nullptr;
TSoundOutput* soundOutput = nullptr;

// The server comes first, so the audio backend connects to it. One sound
// output for the run, as the program has.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TSoundServer server;
    soundServer = &server;
    QApplication application(argc, argv);
    WatchMediaMessages();
    TSoundOutput output;
    soundOutput = &output;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
