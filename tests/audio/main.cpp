#include "Application.h"
#include "SoundServer.h"

#include <gtest/gtest.h>

TSoundServer* soundServer = nullptr;

// The server comes first, so the program's audio backend connects to it.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TSoundServer server;
    soundServer = &server;
    platform::TApplication application(argc, argv);
    platform::TApplication::SetTitle(QStringLiteral("Zolvex"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
