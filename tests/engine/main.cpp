#include <gtest/gtest.h>

#include <csignal>

// The tool runs in this process: it ignores SIGPIPE as its own main does,
// so that an engine that has ended fails a write instead of ending the run.
int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
