#pragma once

#include <QSize>
#include <QWidget>

// Puts the window where it was designed, and, once the desktop has framed it, gives it the client
// area FittedClientSize says. Unframed (no window manager, or headless) it keeps the client area
// of its form. Where the display server places windows itself (Wayland), its choice of place
// stands.
void PlaceAsDesigned(QWidget& Window);

// The client area under a frame that takes Frame off the outer size: the designed outer size
// less the frame, so that a standard frame gives the designed outer size exactly, but never
// less than the designed client area, which a thicker frame, such as the one Qt draws itself
// on Wayland, would crop.
QSize FittedClientSize(QSize Frame);
