#pragma once

#include "Sound.h"

#include <QString>

// The file each of the game's sounds is played from.
QString SoundFileName(TSound sound);
// The victory clip's file.
QString ClipFileName();
