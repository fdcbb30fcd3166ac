#pragma once

namespace platform {

// Maps the font families the windows name to the nearest installed ones
// with Cyrillic glyphs.
void MapFonts();

}  // namespace platform
