#pragma once
// The game's sounds; the sound code maps them to files.
enum class TSound { Start, Move, Copy, Capture, Win };
