#pragma once

#include "Sound.h"

// Where the game's sounds go: the sound player, or a test's recorder.
class TGameSounds {
public:
    virtual ~TGameSounds() = default;
    virtual void Play(TSound sound) = 0;
    virtual void Stop() = 0;
    // Makes the sounds ready ahead; called once the window shows.
    virtual void Preload() = 0;
};
