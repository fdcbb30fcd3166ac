#pragma once

#include <QByteArray>
#include <QColor>

// An AVI file of uncompressed 24-bit frames (BGR, bottom-up), all of one
// colour, made by hand as no encoder is at hand.
QByteArray RawBgrAvi(int width, int height, int frames, int framesPerSecond, QColor colour);
