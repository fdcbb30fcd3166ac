#pragma once

class TMainWindow;

// The window's zoom keys: Ctrl+Plus (also Ctrl+=) a step larger, Ctrl+Minus
// a step smaller, Ctrl+0 back to the design's size.
void AddZoomActions(TMainWindow& window);
