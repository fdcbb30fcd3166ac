/*
 * Looks file names up by enum value, so the table must follow TSound's order.
 */
#include "SoundFiles.h"

#include "MediaFileNames.h"

#include <iterator>

// Counts right only while Win is the last enumerator.
static_assert(std::size(kSoundFileNames) == static_cast<std::size_t>(TSound::Win) + 1, "a file for each sound");

QString SoundFileName(TSound sound) { return QString::fromLatin1(kSoundFileNames[static_cast<std::size_t>(sound)]); }

QString ClipFileName() { return QString::fromLatin1(kClipFileName); }
