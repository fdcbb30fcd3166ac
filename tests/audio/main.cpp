#include "SoundOutput.h"
#include "SoundServer.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <csignal>

TSoundServer* soundServer = nullptr;
TSoundOutput* soundOutput = nullptr;
std::unique_ptr<TFeeder> feeder;

// The server comes first, so the program's audio backend connects to it,
// and it is already playing, as a desktop's sound server is. One sound
// output for the run, as the program has.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::signal(SIGPIPE, SIG_IGN);  // a stream whose server went fails its write instead
    TSoundServer server;
    soundServer = &server;
    feeder = server.Feed();
    int status = 0;
    {
        QApplication application(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Zolvex"));
        TSoundOutput output;
        soundOutput = &output;
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    feeder.reset();
    return status;
}
