#pragma once

// Bracket the application object's creation. In between, the toolkit's messages are held back;
// should it find no display to open the window on, the program says so in one line and ends
// with a failure status instead of aborting with the toolkit's own trace.
void WatchForMissingDisplay();
// The display is open: the messages held back are written out as the toolkit would have.
void DisplayOpened();
