#include "SoundOutput.h"

#include <QApplication>
#include <QSocketNotifier>

#include <unistd.h>
#include <cmath>
#include <memory>
#include <vector>

// The program's end with its sound output, for a test that stalls the
// sound server: a long tone plays until standard input ends, which stands
// for the window closing; then the event loop ends and the output goes.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TSoundOutput output;
    std::vector<std::int16_t> tone(10 * kOutputRate);
    for (std::size_t n = 0; n < tone.size(); ++n)
        tone[n] = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * static_cast<double>(n) / kOutputRate));
    output.Play(std::make_shared<const std::vector<std::int16_t>>(std::move(tone)));
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [] {
        char byte = 0;
        if (read(STDIN_FILENO, &byte, 1) <= 0) QApplication::quit();
    });
    return application.exec();
}
