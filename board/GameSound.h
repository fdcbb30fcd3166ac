#pragma once

#include <string>

// The game's sounds, by file name.
class TGameSound {
public:
    virtual ~TGameSound() = default;

    virtual void PlaySound(const std::string& name) = 0;
    virtual void StopSound() = 0;
};
