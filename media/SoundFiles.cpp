/*
 * A switch without a default picks the bare file name; a value outside the enumerators gives an
 * empty string.
 */
#include "SoundFiles.h"

QString SoundFileName(TSound sound) {
    switch (sound) {
    case TSound::Start: return QStringLiteral("Start.wav");
    case TSound::Move: return QStringLiteral("Move.wav");
    case TSound::Copy: return QStringLiteral("Copy.wav");
    case TSound::Capture: return QStringLiteral("eat.wav");
    case TSound::Win: return QStringLiteral("PlayerWin.wav");
    }
    return {};
}
