#pragma once

// Teaches Qt how assistive technology sees the program's own widgets: the
// main window as a frame, the board's cells, the picture buttons as
// buttons with a press action and the announcer as a notification.
// Installs once; later calls do nothing.
void InstallAccessibility();
