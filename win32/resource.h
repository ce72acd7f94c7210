#pragma once

// The program's icon, among the resources of its .exe.
#define ARDOISINE_ICON 1
