#pragma once

#include <QWidget>

// Puts the window where it was designed, and, once the window manager has framed it, gives it
// the designed outer size. Unframed (no window manager, or headless) it keeps the client area of
// its form. Where the display server places windows itself (Wayland), its choice stands.
void PlaceAsDesigned(QWidget& Window);
