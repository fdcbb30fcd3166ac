#include "Application.h"
#include "SoundServer.h"

#include <gtest/gtest.h>

TSoundServer* soundServer = nullptr;
TFeeder* feeder = nullptr;

// The server comes first, so the program's audio backend connects to it,
// and it is already playing, as a desktop's sound server is.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TSoundServer server;
    soundServer = &server;
    const auto running = server.Feed();
    feeder = running.get();
    platform::TApplication application(argc, argv);
    platform::TApplication::SetTitle(QStringLiteral("Zolvex"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
